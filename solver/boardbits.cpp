// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/boardbits.h"

#include "engine/board.h"

#include <QStringList>

namespace solver {

namespace {

QString cellName(int cell)
{
    return QChar(u'a' + cell / engine::boardRows) + QString::number(cell % engine::boardRows + 1);
}

} // namespace

std::optional<Cells> litCells(std::span<const QString, engine::cellCount> captions)
{
    Cells lit = 0;
    for (int cell = 0; cell < engine::cellCount; ++cell) {
        const QString &caption = captions[std::size_t(cell)];
        if (caption == engine::lit)
            lit |= Cells(1) << cell;
        else if (caption != engine::dark)
            return std::nullopt;
    }
    return lit;
}

std::array<QString, engine::cellCount> captionsOf(Cells lit)
{
    std::array<QString, engine::cellCount> captions;
    for (int cell = 0; cell < engine::cellCount; ++cell)
        captions[std::size_t(cell)] = (lit >> cell) & 1 ? engine::lit : engine::dark;
    return captions;
}

QString cellNames(Cells cells)
{
    QStringList names;
    for (int cell = 0; cell < engine::cellCount; ++cell)
        if ((cells >> cell) & 1)
            names << cellName(cell);
    return names.join(u' ');
}

std::optional<Cells> cellsNamed(QStringView names)
{
    Cells cells = 0;
    for (const QStringView name : names.split(u' ', Qt::SkipEmptyParts)) {
        int cell = 0;
        while (cell < engine::cellCount && cellName(cell) != name)
            ++cell;
        const Cells bit = Cells(1) << cell;
        if (cell == engine::cellCount || (cells & bit))
            return std::nullopt;
        cells |= bit;
    }
    return cells;
}

} // namespace solver
