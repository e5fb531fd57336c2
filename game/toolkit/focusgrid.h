// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"

#include <span>

namespace tk {

// Makes a grid of buttons one Tab stop: Tab enters it on the button that had the focus
// last (at first the top left one) and leaves it for the next control; inside it the
// arrow keys go to the neighbour in that direction. `columnMajor` lists the grid column
// by column, as the windows' button tables do, each column `rows` long.
void arrangeFocusGrid(std::span<CommandButton *const> columnMajor, int rows);

} // namespace tk
