// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tools/levelmaker/levelmaker.h"

#include "board/levelfilename.h"
#include "solver/boardbits.h"

#include <algorithm>
#include <bit>
#include <random>

namespace levelmaking {

namespace {

// Any fixed number will do; changing it changes every shipped board.
constexpr std::mt19937::result_type seed = 20260101;

// Every board that can be won, listed by the presses its shortest solution takes.
std::vector<std::vector<solver::Cells>> boardsByPresses()
{
    // One list per press count from 0 to cellCount. A solution is a set of bits, one per cell to
    // press, so a board solved by three presses goes into boards[3].
    std::vector<std::vector<solver::Cells>> boards(board::cellCount + 1);
    for (solver::Cells board = 0; board <= solver::allCells; ++board)
        if (const auto solution = solver::shortestSolution(board))
            boards[std::size_t(std::popcount(*solution))].push_back(board);
    return boards;
}

QString planProblem(std::span<const LevelPlan> plan, int hardest)
{
    // Has to come first, since plan.back() below needs at least one entry.
    if (plan.empty())
        return QStringLiteral("the plan has no levels");
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const LevelPlan &level = plan[i];
        const QString problem = schemeProblem(level.colours);
        if (!problem.isEmpty())
            return level.name + QStringLiteral(": ") + problem;
        const auto earlier = plan.first(i);
        if (std::ranges::find(earlier, level.colours, &LevelPlan::colours) != earlier.end())
            return level.name + QStringLiteral(": its colours are an earlier level's");
        // Also keeps presses a valid index into the lists of makeLevels().
        if (level.presses < 1 || level.presses > hardest)
            return level.name + QStringLiteral(": no board takes %1 presses").arg(level.presses);
        if (i > 0 && level.presses < plan[i - 1].presses)
            return level.name + QStringLiteral(": easier than the level before it");
    }
    // The loop has shown that presses never drop and never pass hardest, so the last entry alone
    // tells whether the plan gets there.
    if (plan.back().presses != hardest)
        return QStringLiteral("the last level is not one of the hardest boards, which take %1 presses").arg(hardest);
    return {};
}

} // namespace

std::optional<std::vector<MadeLevel>> makeLevels(std::span<const LevelPlan> plan, QString *error)
{
    std::vector<std::vector<solver::Cells>> boards = boardsByPresses();
    // Searched from the back for the last list that holds a board. With 10 lists of which
    // boards[7] is the last filled, rend() - hardest is 8 and the count passed on is 7.
    const auto hardest = std::find_if(boards.rbegin(), boards.rend(), [](const auto &b) { return !b.empty(); });
    const QString problem = planProblem(plan, int(boards.rend() - hardest) - 1);
    if (!problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }

    // One generator serves all levels, so each draw depends on those before it, and an entry added
    // early in the plan can change the boards after it. The standard fixes the numbers mt19937
    // yields but not what its distributions make of them; the plain remainder below gives the same
    // draw with every library.
    std::mt19937 random(seed);
    std::vector<MadeLevel> levels;
    for (const LevelPlan &level : plan) {
        std::vector<solver::Cells> &candidates = boards[std::size_t(level.presses)];
        // planProblem() checks only the range, so a list can still run out: three levels of equal
        // presses use up a list of two boards. The remainder below would then divide by zero.
        if (candidates.empty()) {
            *error = level.name + QStringLiteral(": no board is left that takes %1 presses").arg(level.presses);
            return std::nullopt;
        }
        // Taken out, so that two levels of the same difficulty never share a board.
        const std::size_t drawn = random() % candidates.size();
        const solver::Cells board = candidates[drawn];
        candidates.erase(candidates.begin() + std::ptrdiff_t(drawn));

        const auto number = qint16(levels.size() + 1);
        // The solution can be dereferenced unchecked, because boardsByPresses() lists only boards
        // that have one.
        levels.push_back(
            {board::levelFileName(number),
             {level.name, level.colours.lit, level.colours.dark, level.colours.back, solver::captionsWithLit(board)},
             *solver::shortestSolution(board)});
    }
    return levels;
}

QByteArray solutionsText(const std::vector<MadeLevel> &levels)
{
    QByteArray text = "# Made by levelmaker with the levels in data/: each level file, then the cells to press.\n";
    for (const MadeLevel &level : levels)
        text += (level.fileName + u' ' + solver::cellNames(level.solution)).toUtf8() + '\n';
    return text;
}

} // namespace levelmaking
