// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace files {

// The position of the cell at that place of cell order: "a1" … "a5", "b1" … "e5".
QString cellPosition(int cell);

// What a screen reader says for a cell: its position and its state, "a3, lit" or
// "a3, dark"; a neutral cell's own caption, or the position alone while it is blank.
QString spokenCell(const QString &position, const QString &caption);

} // namespace files
