// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/testing/harness.h"

#include "translations/language.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tk::testing {

ScriptedAnswerer::ScriptedAnswerer()
    : m_previous(setMessageBoxAnswerer([this](const MessageBoxRequest &request) { return answer(request); }))
{}

ScriptedAnswerer::~ScriptedAnswerer()
{
    // The installed handler captures this object, so it must be replaced before the object is
    // gone. Nested answerers have to end in reverse order for the right one to come back.
    setMessageBoxAnswerer(std::move(m_previous));
}

void ScriptedAnswerer::queue(Answer answer)
{
    m_answers.append(answer);
}

MessageBoxRequest ScriptedAnswerer::takeShown()
{
    return m_shown.isEmpty() ? MessageBoxRequest{} : m_shown.takeFirst();
}

void ScriptedAnswerer::reset()
{
    m_answers.clear();
    m_shown.clear();
}

Answer ScriptedAnswerer::answer(const MessageBoxRequest &request)
{
    // Recorded before the queue is looked at, so an unexpected box also turns up in takeShown().
    m_shown.append(request);
    if (m_answers.isEmpty()) {
        const QByteArray what = "unexpected message box \"" + request.text.toUtf8() + '"';
        // qFail marks the test as failed but, unlike the QFAIL macro, does not return from here,
        // so the caller still needs an answer.
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        return request.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    return m_answers.takeFirst();
}

EndProgramObserver::EndProgramObserver() : m_previous(setEndProgramHandler([this] { m_ended = true; })) {}

EndProgramObserver::~EndProgramObserver()
{
    setEndProgramHandler(std::move(m_previous));
}

Harness::Harness()
{
    // The suites' expectations are in English, whatever the language of the machine.
    language::useEnglish();
    setManualClock(true);
}

Harness::~Harness()
{
    setManualClock(false);
}

void Harness::discardClosedWindows()
{
    // A null receiver means every object. Only deferred deletions are delivered; other posted
    // events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Harness::anyWindowVisible()
{
    // This list includes hidden windows too, hence the visibility test.
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
}

} // namespace tk::testing
