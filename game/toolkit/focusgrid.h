// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <span>

namespace tk {

// Lets the keyboard walk a grid of controls: Tab in reading order (row by row),
// the arrow keys to the neighbour in that direction. `rowMajor` lists the grid row by row.
void arrangeFocusGrid(std::span<Control *const> rowMajor, int columns);

} // namespace tk
