// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace solver {

// A set of cells as bits: bit i is cell i in cell order, so a1 is bit 0 and e5 bit 24.
using Cells = std::uint32_t;

inline constexpr Cells allCells = (Cells(1) << board::cellCount) - 1;

// The cells that end up flipped when each cell of `presses` is pressed once.
// Presses commute and a second press undoes the first, so a set says it all.
Cells flips(Cells presses);

// Whether some presses turn exactly the `lit` cells dark.
bool canWin(Cells lit);

// A set of presses with as few cells as any that wins the board, or none when it cannot be won.
std::optional<Cells> shortestSolution(Cells lit);

// Press sets that flip nothing, as a basis: every sum of some of them flips nothing too.
std::span<const Cells> quietPresses();

// Calls `visit` with each set of presses that flips what `presses` flips, `presses` first:
// it plus every sum of quiet presses.
template <typename Visit>
void forEachEquivalent(Cells presses, Visit &&visit)
{
    const std::span<const Cells> quiet = quietPresses();
    const std::size_t combinations = std::size_t(1) << quiet.size();
    for (std::size_t combination = 0; combination < combinations; ++combination) {
        Cells equivalent = presses;
        for (std::size_t i = 0; i < quiet.size(); ++i)
            if (combination & (std::size_t(1) << i))
                equivalent ^= quiet[i];
        visit(equivalent);
    }
}

} // namespace solver
