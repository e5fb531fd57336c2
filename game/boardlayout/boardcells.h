// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/cellspeech.h"
#include "board/words.h"
#include "game/toolkit/buttontable.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/twips.h"

#include <array>
#include <span>

namespace boardlayout {

// The board both programs' windows show: the cells a1 … e5, each a button of the window
// with the handler named after it, in cell order (column by column, each column from the
// top), which the files and the refresh passes use too.
template <typename Form>
constexpr auto boardCells()
{
    return std::to_array<tk::TableButton<Form>>({
        {&Form::a1, &Form::a1_Click}, {&Form::a2, &Form::a2_Click}, {&Form::a3, &Form::a3_Click},
        {&Form::a4, &Form::a4_Click}, {&Form::a5, &Form::a5_Click}, {&Form::b1, &Form::b1_Click},
        {&Form::b2, &Form::b2_Click}, {&Form::b3, &Form::b3_Click}, {&Form::b4, &Form::b4_Click},
        {&Form::b5, &Form::b5_Click}, {&Form::c1, &Form::c1_Click}, {&Form::c2, &Form::c2_Click},
        {&Form::c3, &Form::c3_Click}, {&Form::c4, &Form::c4_Click}, {&Form::c5, &Form::c5_Click},
        {&Form::d1, &Form::d1_Click}, {&Form::d2, &Form::d2_Click}, {&Form::d3, &Form::d3_Click},
        {&Form::d4, &Form::d4_Click}, {&Form::d5, &Form::d5_Click}, {&Form::e1, &Form::e1_Click},
        {&Form::e2, &Form::e2_Click}, {&Form::e3, &Form::e3_Click}, {&Form::e4, &Form::e4_Click},
        {&Form::e5, &Form::e5_Click},
    });
}

// Every cell of either board is 735 × 615 twips; columns stand 840 twips apart and rows
// 720, which leaves 105 between neighbours both ways.
inline constexpr tk::Size cellSize{735, 615};
inline constexpr tk::Size cellPitch{840, 720};

// Where the cell of `column` and `row`, both counted from 0, stands on a board whose first
// cell, a1, has its top left corner at `left`, `top`.
constexpr tk::Rect cellRect(int left, int top, int column, int row)
{
    return {left + cellPitch.width * column, top + cellPitch.height * row, cellSize.width, cellSize.height};
}

// A screen reader reads each cell, given in cell order, by its place and its state, and
// again when it changes.
inline void nameCellsForScreenReader(std::span<tk::CommandButton *const, board::cellCount> cells)
{
    for (int cell = 0; cell < board::cellCount; ++cell) {
        cells[std::size_t(cell)]->setSpokenName(
            [cell](const QString &caption) { return board::spokenCell(cell, caption); });
        cells[std::size_t(cell)]->setSpokenState(board::spokenChecked);
    }
}

} // namespace boardlayout
