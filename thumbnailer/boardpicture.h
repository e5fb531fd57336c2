// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QByteArray>

#include <array>

namespace thumbnailer {

// File managers ask for 1024 pixels at most; a larger size asked is drawn at this one.
inline constexpr int largestSide = 1024;

// A square picture of a few colours: each pixel is the index of its colour in the palette.
struct IndexedPicture {
    struct Colour {
        unsigned char red = 0, green = 0, blue = 0;
    };
    int side = 0;
    std::array<Colour, 4> palette{};
    // side × side indices, row by row from the top.
    QByteArray pixels;
};

// The level's board as the game paints it when the level starts: lit and dark cells in their
// colours on the background, a neutral cell in the face of a plain button, and a colour code
// the game cannot read in black, as the game's first level would show it. A square no larger
// than `size` pixels, nor than largestSide; of no side for a size of less than one pixel.
IndexedPicture boardPicture(const files::levelrecord &level, qint64 size);

} // namespace thumbnailer
