// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace tk {

// Sets up a program of windows laid out in twips: the system's language, its title for message boxes, and
// the dialog font that the layouts were measured for, in a narrow sans when one is
// installed (Liberation Sans Narrow, else Liberation Sans), else in the system's family.
void startProgram(const QString &title);

// Tells the desktop which desktop entry the program is, so docks and task switchers
// group and label its windows, and gives every window the program's icon, made of the
// PNGs in `iconFolder`, one for each size.
void identifyProgram(const QString &desktopFileName, const QString &iconFolder);

// Ends the program at once: every window goes and no further handler runs.
void endProgram();

} // namespace tk
