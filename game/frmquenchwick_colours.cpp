// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// What a level file or saved game puts on the board: its colour codes, made colours through
// converstr, and its captions; and the colours made codes again, for a save.
#include "game/frmquenchwick.h"

#include "colours/colourcodes.h"

namespace game {

void frmquenchwick::applylevel(const files::levelrecord &record)
{
    putColours({record.litestr, record.darkstr, record.backstr});
    m_coloursread = true;
    putCaptions(record.captions);
}

void frmquenchwick::putColours(const std::array<QString, 3> &codes)
{
    for (qint16 slot = 1; slot <= 3; ++slot) {
        colorstr = codes[std::size_t(slot - 1)];
        Flag = slot;
        converstr();
    }
}

void frmquenchwick::converstr()
{
    const auto value = colours::valueOfCode(colorstr);
    if (!value)
        return;
    switch (Flag) {
    case 1:
        litecolor = *value;
        break;
    case 2:
        darkcolor = *value;
        break;
    case 3:
        backcolor = *value;
        break;
    default:
        break;
    }
}

void frmquenchwick::convertostr()
{
    colorstr = colours::codeOfValue(colorvalue);
}

void frmquenchwick::putCaptions(std::span<const QString, board::cellCount> captions)
{
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell)
        m_cells[cell]->setCaption(captions[cell]);
}

void frmquenchwick::setAllCaptions(const QString &caption)
{
    for (tk::CommandButton *cell : m_cells)
        cell->setCaption(caption);
}

} // namespace game
