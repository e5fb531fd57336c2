// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/bestrecord.h"

#include <algorithm>

namespace results {

// Merges wins into the records and turns a board's captions into the key they are filed under. A
// win never replaces a record outright: addWin passes both through improved, so one board's best
// presses, score and seconds may come from different wins.
BestRecord improved(const BestRecord &kept, const BestRecord &won)
{
    BestRecord best;
    // An unknown count must not hide a known one: 12 and none give 12, and only two unknowns stay
    // unknown.
    if (kept.presses && won.presses)
        best.presses = std::min(*kept.presses, *won.presses);
    else
        best.presses = kept.presses ? kept.presses : won.presses;
    best.score = std::max(kept.score, won.score);
    best.seconds = std::min(kept.seconds, won.seconds);
    return best;
}

void addWin(Records &records, const QString &board, const BestRecord &won)
{
    // Leaves a record already there untouched, so it can still be merged below.
    const auto [at, added] = records.try_emplace(board, won);
    if (!added)
        at->second = improved(at->second, won);
}

std::optional<QString> boardKey(std::span<const QString, board::cellCount> captions)
{
    QString key;
    key.reserve(board::cellCount);
    for (const QString &caption : captions) {
        switch (board::stateOf(caption)) {
        case board::CellState::Lit:
            key += u'1';
            break;
        case board::CellState::Dark:
            key += u'0';
            break;
        case board::CellState::Neutral:
            return std::nullopt;
        }
    }
    return key;
}

} // namespace results
