// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// Counts one more, up to board::counterLimit.
qint32 countOne(qint32 counter);

// 100 × dark cells − 2 × moves − 2 × seconds, computed wide and kept within 32 bits,
// so no stored counter can make it wrap to the wrong sign.
qint32 scoreFor(qint16 darkcount, qint32 moves, qint32 seconds);

// The level after `level`; the last level number that fits 16 bits is never passed.
qint16 nextLevel(qint16 level);

// "level" + the level number + ".lev".
QString levelFileName(qint16 level);

} // namespace engine
