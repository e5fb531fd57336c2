// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "engine/board.h"

#include "board/words.h"

#include <array>

namespace engine {

namespace {

// Looks up which cells a press changes, from a constant table with one entry per cell. The array
// in an entry has room for five cells, but a corner flips three and an edge cell four. The unused
// tail is zero, which is also the number of a1, so flipSet cuts its view at count to keep a1 from
// being flipped by mistake.
struct FlipSet {
    std::array<int, 5> cells;
    int count;
};

// Numbers run column by column, five to a letter: c4 is 2 * 5 + 3 = 13. The table's entries must
// stand in this same order.
constexpr int a1 = 0, a2 = 1, a3 = 2, a4 = 3, a5 = 4;
constexpr int b1 = 5, b2 = 6, b3 = 7, b4 = 8, b5 = 9;
constexpr int c1 = 10, c2 = 11, c3 = 12, c4 = 13, c5 = 14;
constexpr int d1 = 15, d2 = 16, d3 = 17, d4 = 18, d5 = 19;
constexpr int e1 = 20, e2 = 21, e3 = 22, e4 = 23, e5 = 24;

// In the order each cell's handler flips them.
constexpr std::array<FlipSet, board::cellCount> flipTable{{
    {{a1, a2, b1}, 3},         {{a2, b2, a1, a3}, 4},     {{a3, a2, a4, b3}, 4},     {{a4, a3, a5, b4}, 4},
    {{a5, a4, b5}, 3},         {{b1, a1, b2, c1}, 4},     {{b2, b1, b3, a2, c2}, 5}, {{b3, b2, b4, a3, c3}, 5},
    {{b4, b3, b5, a4, c4}, 5}, {{b5, b4, a5, c5}, 4},     {{c1, b1, c2, d1}, 4},     {{c2, c1, c3, b2, d2}, 5},
    {{c3, c2, c4, b3, d3}, 5}, {{c4, c3, c5, b4, d4}, 5}, {{c5, c4, b5, d5}, 4},     {{d1, c1, d2, e1}, 4},
    {{d2, d1, d3, c2, e2}, 5}, {{d3, d2, d4, c3, e3}, 5}, {{d4, d3, d5, c4, e4}, 5}, {{d5, d4, c5, e5}, 4},
    {{e1, d1, e2}, 3},         {{e2, e1, e3, d2}, 4},     {{e3, e2, e4, d3}, 4},     {{e4, e3, e5, d4}, 4},
    {{e5, e4, d5}, 3},
}};

} // namespace

std::span<const int> flipSet(int cell)
{
    // A number outside the board makes at() throw; a negative one turns into a huge index and
    // throws too.
    const FlipSet &set = flipTable.at(std::size_t(cell));
    // The view points into the constant table, so it stays valid for the whole run.
    return std::span<const int>(set.cells).first(std::size_t(set.count));
}

} // namespace engine
