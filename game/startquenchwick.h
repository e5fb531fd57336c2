// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

namespace game {

// Sets the game up as a program of the desktop: the title of its message boxes, its
// dialog font, the desktop entry it is and the icon of its windows.
void startQuenchwick();

} // namespace game
