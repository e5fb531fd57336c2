// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "engine/refresh.h"

#include "board/words.h"

#include <algorithm>

namespace engine {

// Counts the captions that stand for a dark cell and tests that count against the full board; 25
// at most, it fits 16 bits.
qint16 darkCount(std::span<const QString, board::cellCount> captions)
{
    return qint16(std::ranges::count_if(captions, [](const QString &caption) {
        return board::stateOf(caption) == board::CellState::Dark;
    }));
}

bool isWon(qint16 darkcount)
{
    return darkcount == board::cellCount;
}

} // namespace engine
