// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/cellspeech.h"

#include "files/boardwords.h"

namespace board {

// Builds the spoken text from the cell's name and an exact comparison of its caption with the lit
// and dark words.
QString spokenCell(int cell, const QString &caption)
{
    const QString name = cellName(cell);
    if (caption == lit)
        return name + QStringLiteral(", lit");
    if (caption == dark)
        return name + QStringLiteral(", dark");
    // Trimmed for this test only; other captions are spoken unchanged.
    if (caption.trimmed().isEmpty())
        return name;
    return name + QStringLiteral(", ") + caption;
}

bool spokenChecked(const QString &caption)
{
    return caption == lit;
}

} // namespace board
