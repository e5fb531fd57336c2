// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/window.h"

// For the suites of the windows that leave their owner usable and open beside it.
namespace fixtures {

// An int column "side": the owner at the top left of its screen's work area, or at the top right.
void addOwnerSides();
void moveToSide(tk::Window &owner, int side);

// Fails the test unless the window opened where the toolkit puts a window beside its owner,
// on the owner's screen, and covers none of the owner.
void verifyBesideOwner(const tk::Window &window, const tk::Window &owner);

} // namespace fixtures
