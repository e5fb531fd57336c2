// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QImage>

namespace thumbnailer {

// File managers ask for 1024 pixels at most; a larger size asked is drawn at this one.
inline constexpr int largestSide = 1024;

// The level's board as the game paints it when the level starts: lit and dark cells in their
// colours on the background, a neutral cell in the face of a plain button, and a colour code
// the game cannot read in black, as the game's first level would show it. A square no larger
// than `size` pixels, nor than largestSide; a null image for a size of less than one pixel.
QImage boardPicture(const files::levelrecord &level, qint64 size);

} // namespace thumbnailer
