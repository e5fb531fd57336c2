// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace tk {

// Sets up a program of windows laid out in twips: its title for message boxes, and
// the dialog font that the layouts were measured for.
void startProgram(const QString &title);

// Ends the program at once: every window goes and no further handler runs.
void endProgram();

} // namespace tk
