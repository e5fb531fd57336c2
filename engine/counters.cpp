// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "engine/counters.h"

#include "board/words.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// Works out the counters of a play from values alone: no function here keeps state or changes its
// arguments, so a caller has to store what comes back.
Counters countersAt(Start start, const Counters &now)
{
    switch (start) {
    case Start::Level: {
        Counters kept = now;
        kept.seconds = 0;
        return kept;
    }
    case Start::NewGame:
        return {};
    case Start::Load:
        return {.score = 0, .seconds = 1, .darkcount = 0, .moves = 0};
    }
    return now;
}

qint32 countOne(qint32 counter)
{
    // Comparing before adding means the sum cannot pass the limit, and a counter already above it
    // comes back as the limit.
    return counter < board::counterLimit ? counter + 1 : board::counterLimit;
}

qint32 scoreFor(qint16 darkcount, qint32 moves, qint32 seconds)
{
    // With 10 dark cells, 20 moves and 30 seconds this is 1000 - 40 - 60 = 900; many moves can
    // make it negative.
    const std::int64_t score = 100 * std::int64_t(darkcount) - 2 * std::int64_t(moves) - 2 * std::int64_t(seconds);
    return qint32(
        std::clamp<std::int64_t>(score, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint16 nextLevel(qint16 level)
{
    return level < std::numeric_limits<qint16>::max() ? qint16(level + 1) : level;
}

} // namespace engine
