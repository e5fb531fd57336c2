// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// A board is drawn as its presses. A set of n presses lights a board of n presses exactly
// when adding no quiet press set to it makes it smaller, and whether it does depends only
// on how many of the n cells lie in each group of cells that the quiet sets share (on the
// 5 x 5 board, four groups). So a draw first picks how many presses fall in each group,
// weighted so that every board comes as often as any other, and then the cells within the
// groups: a fixed, small cost for the hardest boards as for the easiest, with no retries.
#include "solver/boardmaker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <numeric>
#include <vector>

namespace solver {

namespace {

// How many presses of a draw fall in each group of cells.
using Counts = std::vector<int>;

struct Plan {
    std::vector<Counts> counts;
    // Running sums of the weights of the counts, in the same order.
    std::vector<std::uint64_t> reach;
};

struct Groups {
    // The cells of each group; a cell's group is the set of quiet presses, as bits, that hold it.
    std::vector<std::vector<int>> cells;
    std::vector<Plan> plans; // by presses
};

std::uint64_t choose(int n, int k)
{
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * std::uint64_t(n - k + i) / std::uint64_t(i);
    return result;
}

// Calls `visit` with every way of sharing `left` presses among the groups from `group` on.
template <typename Visit>
void forEachCounts(const std::vector<std::vector<int>> &cells, Counts &counts, std::size_t group, int left,
                   Visit &visit)
{
    if (group == cells.size()) {
        if (left == 0)
            visit(counts);
        return;
    }
    for (int count = 0; count <= std::min(left, int(cells[group].size())); ++count) {
        counts[group] = count;
        forEachCounts(cells, counts, group + 1, left - count, visit);
    }
}

Groups makeGroups()
{
    const std::span<const Cells> quiet = quietPresses();
    const std::size_t combinations = std::size_t(1) << quiet.size();
    Groups groups;
    groups.cells.resize(combinations);
    for (int cell = 0; cell < board::cellCount; ++cell) {
        std::size_t group = 0;
        for (std::size_t i = 0; i < quiet.size(); ++i)
            if (quiet[i] & (Cells(1) << cell))
                group |= std::size_t(1) << i;
        groups.cells[group].push_back(cell);
    }

    // A board of n presses has as many shortest solutions of n as ties: each of them is a
    // draw, so a draw is kept in proportion to 1 / ties, as a whole multiple of this.
    std::uint64_t scale = 1;
    for (std::uint64_t ties = 2; ties <= combinations; ++ties)
        scale = std::lcm(scale, ties);

    groups.plans.resize(board::cellCount + 1);
    for (int presses = 1; presses <= board::cellCount; ++presses) {
        Plan &plan = groups.plans[std::size_t(presses)];
        Counts counts(combinations, 0);
        auto weigh = [&](const Counts &shared) {
            // Adding a combination of quiet sets flips the presses in the groups it holds an
            // odd number of, which takes away as many presses there as it adds elsewhere.
            std::uint64_t ties = 1;
            for (std::size_t combination = 1; combination < combinations; ++combination) {
                int inside = 0, size = 0;
                for (std::size_t group = 0; group < combinations; ++group) {
                    if (std::popcount(group & combination) % 2 == 1) {
                        inside += shared[group];
                        size += int(groups.cells[group].size());
                    }
                }
                const int change = size - 2 * inside;
                if (change < 0)
                    return;
                ties += change == 0 ? 1 : 0;
            }
            std::uint64_t ways = scale / ties;
            for (std::size_t group = 0; group < combinations; ++group)
                ways *= choose(int(groups.cells[group].size()), shared[group]);
            plan.counts.push_back(shared);
            plan.reach.push_back((plan.reach.empty() ? 0 : plan.reach.back()) + ways);
        };
        forEachCounts(groups.cells, counts, 0, presses, weigh);
    }
    return groups;
}

const Groups &groups()
{
    static const Groups made = makeGroups();
    return made;
}

} // namespace

BoardMaker::BoardMaker() : m_random(std::random_device{}()) {}

BoardMaker::BoardMaker(std::uint64_t seed) : m_random(seed) {}

std::optional<Cells> BoardMaker::make(int presses)
{
    if (presses < 1 || presses > hardestPresses)
        return std::nullopt;
    const Plan &plan = groups().plans[std::size_t(presses)];
    if (plan.reach.empty())
        return std::nullopt;
    for (;;) {
        const std::uint64_t at = std::uniform_int_distribution<std::uint64_t>(0, plan.reach.back() - 1)(m_random);
        const auto drawn = std::upper_bound(plan.reach.begin(), plan.reach.end(), at) - plan.reach.begin();
        const Cells lit = flips(drawPresses(plan.counts[std::size_t(drawn)]));
        // Only the 25 boards of one press come round often enough to repeat.
        if (lit == m_last)
            continue;
        m_last = lit;
        return lit;
    }
}

Cells BoardMaker::drawPresses(const std::vector<int> &counts)
{
    Cells presses = 0;
    const std::vector<std::vector<int>> &cells = groups().cells;
    for (std::size_t group = 0; group < cells.size(); ++group) {
        // The first `counts[group]` cells of a shuffle of the group.
        std::array<int, board::cellCount> shuffled{};
        const int size = int(cells[group].size());
        std::copy(cells[group].begin(), cells[group].end(), shuffled.begin());
        for (int i = 0; i < counts[group]; ++i) {
            std::uniform_int_distribution<int> pick(i, size - 1);
            std::swap(shuffled[std::size_t(i)], shuffled[std::size_t(pick(m_random))]);
            presses |= Cells(1) << shuffled[std::size_t(i)];
        }
    }
    return presses;
}

} // namespace solver
