// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/verdict.h"

#include "solver/boardbits.h"

#include <QCoreApplication>

#include <bit>

namespace solver {

// Splits the captions into lit and neutral cells, asks the solver for a shortest press set only
// when no cell is neutral, and turns the resulting verdict into one translated sentence. A neutral
// cell leaves the press set empty too, so the wording tests for neutral cells first.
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
        const int count = std::popcount(verdict.neutral);
        // The count only selects the plural form; the text itself shows the names.
        return QCoreApplication::translate("solver",
                                           "Cannot be won: cells %1 are neither ON nor OFF, so they never turn dark",
                                           nullptr, count)
            .arg(cells);
    }
    if (!verdict.presses)
        return QCoreApplication::translate("solver", "Cannot be won: no set of presses turns every cell dark");
    const int count = std::popcount(*verdict.presses);
    // An empty press set is still a solution, unlike nullopt.
    if (count == 0)
        return QCoreApplication::translate("solver", "Won as soon as it starts: every cell is already dark");
    return QCoreApplication::translate("solver", "Can be won in %n presses", nullptr, count);
}

} // namespace solver
