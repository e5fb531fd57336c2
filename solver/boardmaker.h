// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "solver/solver.h"

#include <cstdint>
#include <optional>
#include <random>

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
    // A set of `count` presses, each set of that size as likely as any other.
    Cells drawPresses(int count);
    // Whether a board drawn as `presses` is kept: so that each board is as likely as any
    // other, one is kept only when no fewer presses win it, and then only once among its
    // shortest solutions of that size.
    bool keep(Cells presses);

    std::mt19937_64 m_random;
    Cells m_last = 0;
};

} // namespace solver
