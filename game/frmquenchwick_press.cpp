// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// A press on the board and the refresh pass after it, which may end in a win; and the
// clock's tick, with the score it shows.
#include "game/frmquenchwick.h"

#include "board/pressspeech.h"
#include "board/words.h"
#include "engine/board.h"
#include "engine/counters.h"
#include "engine/refresh.h"

#include <QLocale>

namespace game {

void frmquenchwick::press(int cell)
{
    for (const int flippedCell : engine::flipSet(cell)) {
        tk::CommandButton &button = *m_cells[std::size_t(flippedCell)];
        button.setCaption(board::flipped(button.caption()));
    }
    if (m_presses)
        m_presses = engine::countOne(*m_presses);
    // Before the refresh pass, whose win empties the history.
    if (!m_pressingagain)
        m_presshistory.add(cell);
    showUndoEntries();
    // Said before the refresh pass, whose win may start the next board; the win box tells a win.
    const auto captions = tk::captionsOf(m_cells);
    if (!engine::isWon(engine::darkCount(captions)))
        pressnotice.say(board::spokenPress(engine::flipSet(cell), captions));
    colorize();
}

void frmquenchwick::colorize()
{
    darkcount = engine::darkCount(tk::captionsOf(m_cells));
    for (tk::CommandButton *cell : m_cells) {
        // A hint speaks of the board before this change.
        cell->setMarked(false);
        switch (board::stateOf(cell->caption())) {
        case board::CellState::Lit:
            cell->setBackColor(litecolor);
            break;
        case board::CellState::Dark:
            cell->setBackColor(darkcolor);
            break;
        case board::CellState::Neutral:
            break;
        }
    }
    setBackColor(backcolor);
    moves = engine::countOne(moves);
    if (engine::isWon(darkcount))
        win();
}

void frmquenchwick::getscore()
{
    score = engine::scoreFor(darkcount, moves, seconds);
}

void frmquenchwick::tmr_Timer()
{
    seconds = engine::countOne(seconds);
    Sb.setPanelText(4, QLocale().toString(seconds));
    getscore();
    Sb.setPanelText(2, QLocale().toString(score));
}

} // namespace game
