// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/verdict.h"

#include "solver/boardbits.h"

#include <bit>

namespace solver {

// Turns a board's captions into a verdict, and a verdict into one line of text. A neutral cell
// settles the matter before the solver is asked, which leaves presses empty just as an unwinnable
// board does, so describe has to look at neutral first to tell the two apart.
Verdict judge(std::span<const QString, board::cellCount> captions)
{
    const CellStates states = cellStates(captions);
    Verdict verdict;
    verdict.neutral = states.neutral;
    if (verdict.neutral == 0)
        verdict.presses = shortestSolution(states.lit);
    return verdict;
}

QString describe(const Verdict &verdict)
{
    if (verdict.neutral != 0) {
        const QString cells = cellNames(verdict.neutral);
        if (std::has_single_bit(verdict.neutral))
            return QStringLiteral("Cannot be won: cell %1 is neither ON nor OFF, so it never turns dark").arg(cells);
        return QStringLiteral("Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark").arg(cells);
    }
    if (!verdict.presses)
        return QStringLiteral("Cannot be won: no set of presses turns every cell dark");
    const int count = std::popcount(*verdict.presses);
    // A set with no cells in it is still an answer: with nothing lit, the shortest solution is 0.
    if (count == 0)
        return QStringLiteral("Won as soon as it starts: every cell is already dark");
    if (count == 1)
        return QStringLiteral("Can be won in 1 press");
    return QStringLiteral("Can be won in %1 presses").arg(count);
}

} // namespace solver
