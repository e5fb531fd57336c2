// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <span>

namespace engine {

// The cells a press on `cell` flips: the cell itself first, then its neighbours
// above, below, left and right that exist on the board.
std::span<const int> flipSet(int cell);

} // namespace engine
