// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/boardbits.h"

#include <QStringList>

namespace solver {

// Converts boards between captions, bit sets and cell names. Cell n is bit n throughout, so cell 3
// alone is the value 8, and sets from different functions here can be combined directly. A dark
// cell is in neither the lit nor the neutral set.
CellStates cellStates(std::span<const QString, board::cellCount> captions)
{
    CellStates states;
    for (int cell = 0; cell < board::cellCount; ++cell) {
        switch (board::stateOf(captions[std::size_t(cell)])) {
        case board::CellState::Lit:
            states.lit |= Cells(1) << cell;
            break;
        case board::CellState::Dark:
            break;
        case board::CellState::Neutral:
            states.neutral |= Cells(1) << cell;
            break;
        }
    }
    return states;
}

std::optional<Cells> litCells(std::span<const QString, board::cellCount> captions)
{
    const CellStates states = cellStates(captions);
    // The lit bits alone would show a neutral cell as dark, so one such cell rules out the whole
    // board.
    if (states.neutral != 0)
        return std::nullopt;
    return states.lit;
}

std::array<QString, board::cellCount> captionsWithLit(Cells lit)
{
    std::array<QString, board::cellCount> captions;
    // Bits beyond the last cell are ignored.
    for (int cell = 0; cell < board::cellCount; ++cell)
        captions[std::size_t(cell)] = (lit >> cell) & 1 ? board::lit : board::dark;
    return captions;
}

QString cellNames(Cells cells)
{
    QStringList names;
    for (int cell = 0; cell < board::cellCount; ++cell)
        if ((cells >> cell) & 1)
            names << board::cellName(cell);
    return names.join(u' ');
}

std::optional<Cells> cellsNamed(QStringView names)
{
    Cells cells = 0;
    // Extra blanks are skipped, and text without names gives the empty set, not a failure.
    for (const QStringView name : names.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<int> cell = board::cellNamed(name);
        if (!cell)
            return std::nullopt;
        const Cells bit = Cells(1) << *cell;
        // A repeated name is refused, so a result holds as many cells as there were names.
        if (cells & bit)
            return std::nullopt;
        cells |= bit;
    }
    return cells;
}

} // namespace solver
