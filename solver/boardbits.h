// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "solver/solver.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace solver {

// A board given as its captions in cell order, cell by cell: "ON" is lit, "OFF" dark, and
// any other caption a neutral cell, which never turns dark.
struct CellStates {
    Cells lit = 0;
    Cells neutral = 0;
};
CellStates cellStates(std::span<const QString, board::cellCount> captions);

// The lit cells of a board given as its captions in cell order; none when it has a neutral cell.
std::optional<Cells> litCells(std::span<const QString, board::cellCount> captions);

// The captions of a board whose `lit` cells are "ON" and all others "OFF".
std::array<QString, board::cellCount> captionsWithLit(Cells lit);

// The cells' names in cell order, one blank between them: "a1 c3 e5".
QString cellNames(Cells cells);

// The reverse of cellNames; none when a word names no cell or names one twice.
std::optional<Cells> cellsNamed(QStringView names);

} // namespace solver
