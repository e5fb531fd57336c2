// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "thumbnailer/boardpicture.h"

#include "board/words.h"
#include "colours/colourcodes.h"

#include <algorithm>

namespace thumbnailer {

namespace {

// What the game's colours start as, before a level's codes are put in them.
constexpr colours::ColorValue unreadColour = 0;
// A neutral cell is never painted, so it shows the face a push button has by itself.
constexpr IndexedPicture::Colour plainButtonFace{0xEF, 0xEF, 0xEF};

enum Entry : char { Background, Lit, Dark, Face };

IndexedPicture::Colour colourOf(const QString &code)
{
    const colours::ColorValue value = colours::valueOfCode(code).value_or(unreadColour);
    // 0x00BBGGRR.
    return {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
            static_cast<unsigned char>((value >> 16) & 0xFF)};
}

Entry entryOf(const QString &caption)
{
    switch (board::stateOf(caption)) {
    case board::CellState::Lit:
        return Lit;
    case board::CellState::Dark:
        return Dark;
    case board::CellState::Neutral:
        break;
    }
    return Face;
}

// A cell's square, from its first pixel to one past its last, each way: the side shared out
// evenly among the columns and rows, so that the cells of a picture differ by a pixel at
// most, less a gap on each side that shows the background.
struct Span {
    int from;
    int to;
};
Span cellSpan(int index, int side)
{
    const int gap = side / 40;
    return {index * side / board::columns + gap, (index + 1) * side / board::columns - gap};
}

} // namespace

IndexedPicture boardPicture(const files::levelrecord &level, qint64 size)
{
    const int side = int(std::min<qint64>(size, largestSide));
    if (side < 1)
        return {};
    IndexedPicture picture{side,
                           {colourOf(level.backstr), colourOf(level.litestr), colourOf(level.darkstr), plainButtonFace},
                           QByteArray(qsizetype(side) * side, Background)};
    for (int column = 0; column < board::columns; ++column) {
        for (int row = 0; row < board::rows; ++row) {
            const Entry entry = entryOf(level.captions[std::size_t(board::cellIndex(column, row))]);
            const Span across = cellSpan(column, side);
            const Span down = cellSpan(row, side);
            for (int y = down.from; y < down.to; ++y)
                std::fill(picture.pixels.begin() + qsizetype(y) * side + across.from,
                          picture.pixels.begin() + qsizetype(y) * side + across.to, char(entry));
        }
    }
    return picture;
}

} // namespace thumbnailer
