// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "results/bestrecord.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace results {

// The fewest presses that win a board given as its captions; none when it cannot be won.
std::optional<int> par(std::span<const QString, board::cellCount> captions);

// The board a saved game continues: the level's, when no more presses than the game's
// `moves` lead from it to the board the game was saved with; else none, for then the saved
// game is of some other board. Moves count every press since the level's start, and more.
std::optional<QString> continuedBoard(std::span<const QString, board::cellCount> level,
                                      std::span<const QString, board::cellCount> saved, qint32 moves);

// One level file as the Best Results window shows it; the player's figures are empty for
// a level never won.
struct ResultsRow {
    QString level;
    QString name;
    QString par;
    QString fewest;
    QString score;
    QString fastest;
    bool atPar = false;
    // Whether the player has a win on record for it.
    bool won = false;
};

// A row for each of the working folder's level files `levels`, in their order.
std::vector<ResultsRow> resultsRows(const QStringList &levels, const Records &records);

// The row to open on: that of the level file in play, `inPlay`, when there is one; else that
// of the lowest numbered level with no win on record; else the first.
std::size_t openingRow(const std::vector<ResultsRow> &rows, const std::optional<QString> &inPlay);

} // namespace results
