// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/messagebox.h"

#include "game/toolkit/clockhold.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace tk {

namespace {

// Built on the first call, so a title can be set or read at any point of start-up; until one is
// set it is empty.
QString &storedProgramTitle()
{
    static QString title;
    return title;
}

ClockHold &storedClock()
{
    static ClockHold clock;
    return clock;
}

Answer showModal(const MessageBoxRequest &request)
{
    QMessageBox box(request.icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, request.title,
                    request.text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    if (request.buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        // However the box was closed, a box with one button has one answer.
        return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the window counts as No, while Enter takes the default Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

void setProgramTitle(const QString &title)
{
    storedProgramTitle() = title;
}

QString programTitle()
{
    return storedProgramTitle();
}

// Hands back the clock it replaces, so a caller can restore it later.
ClockHold setMessageBoxClock(ClockHold clock)
{
    return std::exchange(storedClock(), std::move(clock));
}

Answer MsgBox(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    const MessageBoxRequest request{text, title.isEmpty() ? programTitle() : title, buttons, icon};
    // A copy, because the box runs an event loop in which the stored clock may be replaced; hold
    // and release must reach the same one, with the same `paused`.
    ClockHold clock = storedClock();
    qint16 paused = 0;
    clock.hold(paused);
    const auto &answerer = detail::messageBoxAnswerer();
    const Answer answer = answerer ? answerer(request) : showModal(request);
    clock.release(paused);
    return answer;
}

} // namespace tk
