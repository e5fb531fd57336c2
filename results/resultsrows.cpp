// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/resultsrows.h"

#include "board/levelfilename.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "solver/boardbits.h"
#include "solver/verdict.h"

#include <QCoreApplication>
#include <QLocale>

#include <bit>

namespace results {

std::optional<int> par(std::span<const QString, board::cellCount> captions)
{
    const solver::Verdict verdict = solver::judge(captions);
    if (!verdict.presses)
        return std::nullopt;
    return std::popcount(*verdict.presses);
}

std::optional<QString> continuedBoard(std::span<const QString, board::cellCount> level,
                                      std::span<const QString, board::cellCount> saved, qint32 moves)
{
    const auto from = solver::litCells(level);
    const auto to = solver::litCells(saved);
    if (!from || !to)
        return std::nullopt;
    // Presses lead from one board to the other when they can put out the cells that differ;
    // as any two winnable boards are so linked, only a way no longer than the moves made counts.
    const auto way = solver::shortestSolution(*from ^ *to);
    if (!way || std::popcount(*way) > moves)
        return std::nullopt;
    return boardKey(level);
}

std::vector<ResultsRow> resultsRows(const QStringList &levels, const Records &records)
{
    std::vector<ResultsRow> rows;
    rows.reserve(std::size_t(levels.size()));
    for (const QString &file : levels) {
        ResultsRow &row = rows.emplace_back();
        row.level = file;
        const auto level = files::readLevelFile(files::inWorkingFolder(file), nullptr);
        if (!level) {
            row.par = QCoreApplication::translate("results", "cannot be read");
            continue;
        }
        row.name = level->name;
        const auto fewest = par(level->captions);
        row.par = fewest ? QLocale().toString(*fewest) : QCoreApplication::translate("results", "cannot be won");
        const auto key = boardKey(level->captions);
        const auto found = key ? records.find(*key) : records.end();
        if (found == records.end())
            continue;
        const BestRecord &best = found->second;
        if (best.presses)
            row.fewest = QLocale().toString(*best.presses);
        row.score = QLocale().toString(best.score);
        row.fastest = QLocale().toString(best.seconds);
        row.atPar = best.presses && fewest && *best.presses == *fewest;
        row.won = true;
    }
    return rows;
}

std::size_t openingRow(const std::vector<ResultsRow> &rows, const std::optional<QString> &inPlay)
{
    std::optional<std::size_t> opening;
    std::optional<qint16> lowest;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (inPlay && rows[row].level == *inPlay)
            return row;
        const auto number = board::levelNumberOf(rows[row].level);
        if (number && !rows[row].won && (!lowest || *number < *lowest)) {
            lowest = number;
            opening = row;
        }
    }
    return opening.value_or(0);
}

} // namespace results
