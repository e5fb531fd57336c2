// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Winning a board means solving "flips(presses) == lit" over GF(2): 25 equations, one
// per cell, in 25 unknowns, one per press. Gauss-Jordan elimination is done once, on
// the move rule alone, so that each board then costs a few parity tests.
#include "solver/solver.h"

#include "engine/board.h"

#include <array>
#include <bit>
#include <vector>

namespace solver {

namespace {

constexpr Cells cellBit(int cell)
{
    return Cells(1) << cell;
}

bool parity(Cells cells)
{
    return std::popcount(cells) % 2 == 1;
}

const std::array<Cells, board::cellCount> &flipsOfEachPress()
{
    static const std::array<Cells, board::cellCount> table = [] {
        std::array<Cells, board::cellCount> flipped{};
        for (int press = 0; press < board::cellCount; ++press)
            for (const int cell : engine::flipSet(press))
                flipped[std::size_t(press)] |= cellBit(cell);
        return flipped;
    }();
    return table;
}

struct Reduction {
    // Rows below `rank` settle the press `pivot[row]`; the rows from `rank` on have no
    // unknowns left and only say which boards cannot be won.
    int rank = 0;
    std::array<int, board::cellCount> pivot{};
    // Which cells' equations were added up to make each row: the row's right-hand
    // side is the parity of the lit cells among them.
    std::array<Cells, board::cellCount> sources{};
    // Press sets that flip nothing; adding any of them to a solution gives another one.
    std::vector<Cells> nullSpace;
};

Reduction reduce()
{
    // Equation of cell i: the presses that flip it.
    std::array<Cells, board::cellCount> unknowns{};
    for (int press = 0; press < board::cellCount; ++press)
        for (int cell = 0; cell < board::cellCount; ++cell)
            if (flipsOfEachPress()[std::size_t(press)] & cellBit(cell))
                unknowns[std::size_t(cell)] |= cellBit(press);

    Reduction reduction;
    for (int cell = 0; cell < board::cellCount; ++cell)
        reduction.sources[std::size_t(cell)] = cellBit(cell);

    std::vector<int> freePresses;
    for (int press = 0; press < board::cellCount; ++press) {
        std::size_t row = std::size_t(reduction.rank);
        while (row < unknowns.size() && !(unknowns[row] & cellBit(press)))
            ++row;
        if (row == unknowns.size()) {
            freePresses.push_back(press);
            continue;
        }
        const std::size_t top = std::size_t(reduction.rank);
        std::swap(unknowns[row], unknowns[top]);
        std::swap(reduction.sources[row], reduction.sources[top]);
        for (std::size_t other = 0; other < unknowns.size(); ++other) {
            if (other != top && (unknowns[other] & cellBit(press))) {
                unknowns[other] ^= unknowns[top];
                reduction.sources[other] ^= reduction.sources[top];
            }
        }
        reduction.pivot[top] = press;
        ++reduction.rank;
    }

    // Pressing a free cell is undone by pressing the pivots whose rows contain it.
    for (const int press : freePresses) {
        Cells nothing = cellBit(press);
        for (int row = 0; row < reduction.rank; ++row)
            if (unknowns[std::size_t(row)] & cellBit(press))
                nothing |= cellBit(reduction.pivot[std::size_t(row)]);
        reduction.nullSpace.push_back(nothing);
    }
    return reduction;
}

const Reduction &reduction()
{
    static const Reduction reduced = reduce();
    return reduced;
}

} // namespace

Cells flips(Cells presses)
{
    Cells flipped = 0;
    for (int press = 0; press < board::cellCount; ++press)
        if (presses & cellBit(press))
            flipped ^= flipsOfEachPress()[std::size_t(press)];
    return flipped;
}

bool canWin(Cells lit)
{
    const Reduction &r = reduction();
    for (int row = r.rank; row < board::cellCount; ++row)
        if (parity(lit & r.sources[std::size_t(row)]))
            return false;
    return true;
}

std::optional<Cells> shortestSolution(Cells lit)
{
    if (!canWin(lit))
        return std::nullopt;
    const Reduction &r = reduction();
    Cells solution = 0;
    for (int row = 0; row < r.rank; ++row)
        if (parity(lit & r.sources[std::size_t(row)]))
            solution |= cellBit(r.pivot[std::size_t(row)]);

    // Every solution is this one plus some press sets that flip nothing: try them all.
    Cells shortest = solution;
    forEachEquivalent(solution, [&shortest](Cells candidate) {
        if (std::popcount(candidate) < std::popcount(shortest))
            shortest = candidate;
    });
    return shortest;
}

std::span<const Cells> quietPresses()
{
    return reduction().nullSpace;
}

} // namespace solver
