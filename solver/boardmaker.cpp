// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// A board is drawn as its presses: any set of n presses lights some board, and that
// board is one of n presses exactly when none of the sets that flip the same cells is
// smaller. The hardest boards are the rarest, about one draw in a hundred at 15.
#include "solver/boardmaker.h"

#include <array>
#include <bit>
#include <numeric>

namespace solver {

BoardMaker::BoardMaker() : m_random(std::random_device{}()) {}

BoardMaker::BoardMaker(std::uint64_t seed) : m_random(seed) {}

std::optional<Cells> BoardMaker::make(int presses)
{
    if (presses < 1 || presses > hardestPresses)
        return std::nullopt;
    for (;;) {
        const Cells drawn = drawPresses(presses);
        if (!keep(drawn))
            continue;
        const Cells lit = flips(drawn);
        if (lit == m_last)
            continue;
        m_last = lit;
        return lit;
    }
}

Cells BoardMaker::drawPresses(int count)
{
    // The first `count` cells of a shuffle.
    std::array<int, board::cellCount> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    Cells presses = 0;
    for (int i = 0; i < count; ++i) {
        std::uniform_int_distribution<int> pick(i, board::cellCount - 1);
        std::swap(cells[std::size_t(i)], cells[std::size_t(pick(m_random))]);
        presses |= Cells(1) << cells[std::size_t(i)];
    }
    return presses;
}

bool BoardMaker::keep(Cells presses)
{
    const int count = std::popcount(presses);
    bool shortest = true;
    int ties = 0;
    forEachEquivalent(presses, [&](Cells equivalent) {
        const int size = std::popcount(equivalent);
        shortest = shortest && size >= count;
        ties += size == count ? 1 : 0;
    });
    if (!shortest)
        return false;
    return ties == 1 || std::uniform_int_distribution<int>(1, ties)(m_random) == 1;
}

} // namespace solver
