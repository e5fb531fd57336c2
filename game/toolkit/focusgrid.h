// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"

#include <span>

namespace tk {

// Lets the keyboard walk a grid of buttons: Tab in reading order (row by row), the arrow
// keys to the neighbour in that direction. `columnMajor` lists the grid column by column,
// as the windows' button tables do, each column `rows` long.
void arrangeFocusGrid(std::span<CommandButton *const> columnMajor, int rows);

} // namespace tk
