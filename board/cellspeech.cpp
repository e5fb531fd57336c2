// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/cellspeech.h"

#include "board/words.h"

#include <QCoreApplication>

namespace board {

// Turns a cell's number and caption into the words and the checked state for a screen reader, both
// resting on stateOf().
QString spokenCell(int cell, const QString &caption)
{
    const QString name = cellName(cell);
    switch (stateOf(caption)) {
    case CellState::Lit:
        return QCoreApplication::translate("board", "%1, lit").arg(name);
    case CellState::Dark:
        return QCoreApplication::translate("board", "%1, dark").arg(name);
    case CellState::Neutral:
        break;
    }
    // A blank caption adds no dangling comma; cell 0 captioned "X" gives "a1, X".
    if (caption.trimmed().isEmpty())
        return name;
    return name + QStringLiteral(", ") + caption;
}

bool spokenChecked(const QString &caption)
{
    return stateOf(caption) == CellState::Lit;
}

} // namespace board
