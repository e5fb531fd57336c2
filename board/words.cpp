// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/words.h"

namespace board {

// Converts between cell numbers and names, and sorts captions into the states that flipping relies
// on. Cell 7 is "b3": 7 / 5 gives column 1, 7 % 5 gives row 2, counted from 0.
QString cellName(int cell)
{
    return QChar(u'a' + cell / rows) + QString::number(cell % rows + 1);
}

std::optional<int> cellNamed(QStringView name)
{
    if (name.size() != 2)
        return std::nullopt;
    // Characters below 'a' or '1' give negative numbers, so the range check catches both sides:
    // "A1" gives column -32.
    const int column = name[0].unicode() - u'a';
    const int row = name[1].unicode() - u'1';
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return std::nullopt;
    return cellIndex(column, row);
}

CellState stateOf(const QString &caption)
{
    if (caption == lit)
        return CellState::Lit;
    if (caption == dark)
        return CellState::Dark;
    return CellState::Neutral;
}

QString flipped(const QString &caption)
{
    switch (stateOf(caption)) {
    case CellState::Lit:
        return dark;
    case CellState::Dark:
        return lit;
    case CellState::Neutral:
        break;
    }
    return caption;
}

} // namespace board
