// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace engine {

// Cells are numbered in cell order: column by column (a … e), each column from
// row 1 at the top to row 5 at the bottom, so a1 is 0, a2 is 1 and e5 is 24.
inline constexpr int boardColumns = 5;
inline constexpr int boardRows = 5;
inline constexpr int cellCount = boardColumns * boardRows;

constexpr int cellIndex(int column, int row)
{
    return column * boardRows + row;
}

inline const QString lit = QStringLiteral("ON");
inline const QString dark = QStringLiteral("OFF");

// The cells a press on `cell` flips: the cell itself first, then its neighbours
// above, below, left and right that exist on the board.
std::span<const int> flipSet(int cell);

// "ON" and "OFF" swap; any other caption is a neutral cell and stays as it is.
QString flipped(const QString &caption);

} // namespace engine
