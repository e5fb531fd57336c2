// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "thumbnailer/boardpicture.h"

#include "board/words.h"
#include "colours/colourcodes.h"

#include <QColor>
#include <QRect>

#include <algorithm>

namespace thumbnailer {

namespace {

// What the game's colours start as, before a level's codes are put in them.
constexpr colours::ColorValue unreadColour = 0;
// A neutral cell is never painted, so it shows the face a push button has by itself.
const QColor plainButtonFace(0xEF, 0xEF, 0xEF);

QColor colourOf(const QString &code)
{
    const colours::ColorValue value = colours::valueOfCode(code).value_or(unreadColour);
    // 0x00BBGGRR.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A cell's square: the side shared out evenly among the columns and rows, so that the cells
// of a picture differ by a pixel at most, less a gap on each side that shows the background.
QRect cellRect(int column, int row, int side)
{
    const int gap = side / 40;
    const auto edge = [side](int i) { return i * side / board::columns; };
    return QRect(QPoint(edge(column) + gap, edge(row) + gap),
                 QPoint(edge(column + 1) - 1 - gap, edge(row + 1) - 1 - gap));
}

} // namespace

QImage boardPicture(const files::levelrecord &level, qint64 size)
{
    const int side = int(std::min<qint64>(size, largestSide));
    if (side < 1)
        return {};
    // Four colours at most: a picture of palette entries is written as a small indexed
    // PNG, several times quicker to encode than one of full colour.
    enum Entry : uchar { Background, Lit, Dark, Face };
    QImage picture(side, side, QImage::Format_Indexed8);
    picture.setColorTable({colourOf(level.backstr).rgb(), colourOf(level.litestr).rgb(), colourOf(level.darkstr).rgb(),
                           plainButtonFace.rgb()});
    picture.fill(Background);
    for (int column = 0; column < board::columns; ++column) {
        for (int row = 0; row < board::rows; ++row) {
            const QString &caption = level.captions[std::size_t(board::cellIndex(column, row))];
            const board::CellState state = board::stateOf(caption);
            const uchar entry = state == board::CellState::Lit ? Lit : state == board::CellState::Dark ? Dark : Face;
            const QRect cell = cellRect(column, row, side);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                std::fill_n(picture.scanLine(y) + cell.left(), cell.width(), entry);
        }
    }
    return picture;
}

} // namespace thumbnailer
