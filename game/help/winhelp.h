// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/window.h"

#include <QString>

#include <optional>

namespace help {

class HelpWindow;

inline constexpr int HELP_CONTENTS = 3;

// Our own help engine, in the platform's place. HELP_CONTENTS opens the contents of
// the help file, looked up in the working directory without regard to case, in the
// program's one help window, or brings that window to the front when it shows the
// file already; other commands are not served. A help file that cannot be found or
// read is the engine's own message, not a failed call. The result is the description
// of the error when the engine cannot be reached, else nullopt.
std::optional<QString> WinHelp(tk::Window &owner, const QString &helpFile, int command, int data);

// The program's help window, once a call has made it; it lives as long as the
// window that first asked for it.
HelpWindow *helpWindow();

} // namespace help
