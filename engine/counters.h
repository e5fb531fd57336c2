// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QtGlobal>

namespace engine {

// The counters of a play, as the main window holds them.
struct Counters {
    qint32 score = 0;
    qint32 seconds = 0;
    qint16 darkcount = 0;
    qint32 moves = 0;
};

// The ways play starts, each with its own share of the counters to reset.
enum class Start {
    // A numbered level, also through "New": the seconds alone start afresh, so the moves of
    // earlier plays still count against the score.
    Level,
    // The "Game" button: all four at 0.
    NewGame,
    // A level or saved game chosen in a picker: all four at 0, but the clock at 1.
    Load,
};

// The counters as starting play that way leaves them; what it does not reset is kept.
Counters countersAt(Start start, const Counters &now);

// Counts one more, up to board::counterLimit.
qint32 countOne(qint32 counter);

// 100 × dark cells − 2 × moves − 2 × seconds, computed wide and kept within 32 bits,
// so no stored counter can make it wrap to the wrong sign.
qint32 scoreFor(qint16 darkcount, qint32 moves, qint32 seconds);

// The level after `level`; the last level number that fits 16 bits is never passed.
qint16 nextLevel(qint16 level);

} // namespace engine
