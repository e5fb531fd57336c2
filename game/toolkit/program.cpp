// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/program.h"

#include "game/toolkit/messagebox.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace tk {

void startProgram(const QString &title)
{
    setProgramTitle(title);
    // Captions were fitted to an 8-point dialog font; a larger one would be clipped
    // by the controls and their neighbours.
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

void endProgram()
{
    if (const auto &handler = detail::endProgramHandler()) {
        handler();
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // Leaving the event loop means nothing queued (ticks, clicks) is dispatched any more.
    QCoreApplication::exit(0);
}

} // namespace tk
