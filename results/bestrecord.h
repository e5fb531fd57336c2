// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <span>

namespace results {

// The player's best on one board. Presses are unknown for a win that began in a saved
// game, which does not hold them.
struct BestRecord {
    std::optional<qint32> presses;
    qint32 score = 0;
    qint32 seconds = 0;

    friend bool operator==(const BestRecord &, const BestRecord &) = default;
};

// Each field at its best of the two: fewer presses, a higher score, fewer seconds.
BestRecord improved(const BestRecord &kept, const BestRecord &won);

// Records by board key.
using Records = std::map<QString, BestRecord>;

// Adds `won` to the board's record, improving what is kept field by field.
void addWin(Records &records, const QString &board, const BestRecord &won);

// The key of a board given as its captions in cell order: a 25-character word, "1" for a
// lit cell and "0" for a dark one. None for a board with a neutral cell, which is never won.
std::optional<QString> boardKey(std::span<const QString, board::cellCount> captions);

} // namespace results
