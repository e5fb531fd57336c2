// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "solver/solver.h"

#include <QString>

#include <optional>
#include <span>

namespace solver {

// Whether the game can win a board given as its captions in cell order, and how.
struct Verdict {
    // The cells that are neither "ON" nor "OFF": the game never flips them, so they
    // never turn dark.
    Cells neutral = 0;
    // A set of presses with as few cells as any that wins the board; none when it cannot be won.
    std::optional<Cells> presses;
};

Verdict judge(std::span<const QString, board::cellCount> captions);

// One line for the designer, the player and the pack author alike:
// "Can be won in 15 presses", "Cannot be won: …".
QString describe(const Verdict &verdict);

} // namespace solver
