// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <QString>

#include <span>

namespace board {

// What a screen reader says after a press, short enough to hear between two presses: the
// pressed cell and its state, the other cells it flipped by their new state, and how many
// cells are lit now, "a1 lit; a2, b1 lit; 8 lit". `flipped` is the press's cells, the
// pressed one first; `captions` the board after it. A neutral cell, which no press
// changes, is not among those it flipped.
QString spokenPress(std::span<const int> flipped, std::span<const QString, cellCount> captions);

} // namespace board
