// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "solver/solver.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace solver {

// The most presses that any board's shortest solution takes.
inline constexpr int hardestPresses = 15;

// Makes boards of a chosen difficulty: every cell lit or dark, won in no fewer presses
// than asked.
class BoardMaker {
public:
    // Draws differently in every run.
    BoardMaker();
    // Draws the same boards in the same order for the same seed.
    explicit BoardMaker(std::uint64_t seed);

    // The lit cells of a board whose shortest solution takes exactly `presses`, drawn
    // evenly among all such boards, and never the board this maker made last; none when
    // no board takes `presses` (outside 1 … hardestPresses).
    std::optional<Cells> make(int presses);

private:
    // So many presses in each group of cells, each choice within a group as likely as any other.
    Cells drawPresses(const std::vector<int> &counts);

    std::mt19937_64 m_random;
    Cells m_last = 0;
};

} // namespace solver
