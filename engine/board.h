// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <QString>

#include <span>

namespace engine {

// The cells a press on `cell` flips: the cell itself first, then its neighbours
// above, below, left and right that exist on the board.
std::span<const int> flipSet(int cell);

// What a caption makes a cell: "ON" lit, "OFF" dark, compared exactly; any other text is a
// neutral cell, which is never flipped, painted or counted.
enum class CellState { Lit, Dark, Neutral };
CellState stateOf(const QString &caption);

// "ON" and "OFF" swap; any other caption is a neutral cell and stays as it is.
QString flipped(const QString &caption);

} // namespace engine
