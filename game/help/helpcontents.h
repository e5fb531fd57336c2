// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/window.h"

#include <QString>

namespace help {

// Opens the contents page of the program's help file for the owner window. Without
// a help file name it says that the project has no help, under the owner's caption;
// a help call that fails is reported in the words of its error. A part, the title of
// one of the file's headings, is where the help window then opens.
void openContents(tk::Window &owner, const QString &helpFile, const QString &part = {});

} // namespace help
