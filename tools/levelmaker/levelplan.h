// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "tools/levelmaker/colourscheme.h"

#include <span>

namespace levelmaking {

// What one numbered level is to be: the board itself is left to the level maker.
struct LevelPlan {
    QString name;
    ColourScheme colours;
    // The presses its shortest solution takes, which is how hard the level is.
    int presses;
};

// The levels in the order they are played, from level 1 on.
std::span<const LevelPlan> levelPlan();

} // namespace levelmaking
