// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace board {

// What a screen reader says for a cell: its name and its state, "a3, lit" or "a3, dark";
// a neutral cell's own caption, or the name alone while the caption is blank.
QString spokenCell(int cell, const QString &caption);
// Whether a screen reader reads the cell as checked: while it is lit.
bool spokenChecked(const QString &caption);

} // namespace board
