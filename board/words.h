// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The board's vocabulary, shared by the level files, the rules of play, the solver and
// both programs' windows.
namespace board {

// Cells are numbered in cell order: column by column (a … e), each column from row 1 at
// the top to row 5 at the bottom, so a1 is 0, a2 is 1 and e5 is 24. Files list them so.
inline constexpr int columns = 5;
inline constexpr int rows = 5;
inline constexpr int cellCount = columns * rows;

constexpr int cellIndex(int column, int row)
{
    return column * rows + row;
}

// A cell's name: its column's letter and its row's digit, "a1" … "e5".
QString cellName(int cell);
// The cell of an exact name; none for any other text, such as "A1", "f1" or "a1 ".
std::optional<int> cellNamed(QStringView name);

// The captions of a lit and of a dark cell; any other caption is a neutral cell.
inline const QString lit = QStringLiteral("ON");
inline const QString dark = QStringLiteral("OFF");

// What a caption makes a cell: "ON" lit, "OFF" dark, compared exactly; any other text is a
// neutral cell, which is never flipped, painted or counted.
enum class CellState { Lit, Dark, Neutral };
CellState stateOf(const QString &caption);

// "ON" and "OFF" swap; any other caption is a neutral cell and stays as it is.
QString flipped(const QString &caption);

// The largest moves or seconds whose doubling still fits 32 bits; counting stops there.
inline constexpr qint32 counterLimit = 1'073'741'823;

} // namespace board
