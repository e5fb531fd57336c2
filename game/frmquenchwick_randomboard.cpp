// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Boards made to a chosen difficulty, played beside the level files.
#include "game/frmquenchwick.h"

#include "solver/boardbits.h"

namespace game {

namespace {

// The colours of the first shipped level, First Light: lit, dark, background.
const std::array<QString, 3> firstLevelColours{QStringLiteral("yl1"), QStringLiteral("bl4"), QStringLiteral("wl2")};

} // namespace

void frmquenchwick::playBoard(solver::Cells lit, int presses)
{
    beginLoad();
    m_levelfile.reset();
    // Before any level the colours are black on black; the first level's greet a new player
    // on this board alone.
    if (!m_coloursread) {
        if (!m_colourskept)
            m_colourskept = {litecolor, darkcolor, backcolor};
        putColours(firstLevelColours);
    }
    putCaptions(solver::captionsWithLit(lit));
    endLoad();
    showBoardAs(tr("Random board, %n presses", nullptr, presses));
}

} // namespace game
