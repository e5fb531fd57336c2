// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/gamewindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QByteArray>

// What each test of the keys starts in and leaves behind.
namespace fixtures {

// The first level, and a help file longer than the help window, so that the editor's part
// has to be scrolled to.
inline void enterKeyboardFolder(TestBench &harness)
{
    fixtures::enterFolderWithFirstLevel(harness);
    fixtures::writeBytes("help.hlp", "# Quenchwick\n\n" + QByteArray("The game.\n\n").repeated(80)
                                         + "# The level editor\n\n" + QByteArray("The editor.\n\n").repeated(80));
}

// Closes the help window a test opened, then checks what else the test left.
inline void leaveKeyboardTest(TestBench &harness)
{
    if (help::HelpWindow *window = help::helpWindow())
        window->close();
    harness.checkLeftClean();
}

} // namespace fixtures
