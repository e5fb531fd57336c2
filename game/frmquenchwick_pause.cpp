// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// What holds the clock: the player's pause, a minimised window and an open dialog; none
// counts time the player is away.
#include "game/frmquenchwick.h"

namespace game {

void frmquenchwick::pauseGame()
{
    if (gamePaused()) {
        coverBoard(false);
        m_playclock.release(PlayClock::Pause);
        showUndoEntries();
        return;
    }
    if (!levelInPlay())
        return;
    m_playclock.hold(PlayClock::Pause);
    coverBoard(true);
    showUndoEntries();
}

void frmquenchwick::endPause()
{
    if (!gamePaused())
        return;
    m_playclock.releasePauseForNewBoard();
    coverBoard(false);
}

void frmquenchwick::coverBoard(bool covered)
{
    if (covered)
        m_focusbeforepause = widget()->focusWidget();
    // Hidden, the cells take neither a click nor a key, and their states are not shown;
    // their captions stay as they are.
    for (tk::CommandButton *cell : m_cells)
        cell->setVisible(!covered);
    pausecover.setVisible(covered);
    // The focus rests on the cover, where Space presses nothing, not on the next button;
    // going on gives it back where it was.
    if (covered)
        pausecover.setFocus();
    else if (m_focusbeforepause)
        m_focusbeforepause->setFocus();
}

void frmquenchwick::Form_WindowStateChange(bool minimised)
{
    if (minimised)
        m_playclock.hold(PlayClock::Minimised);
    else
        m_playclock.release(PlayClock::Minimised);
}

tk::ClockHold frmquenchwick::clockHold()
{
    return {tmr, [this] { return levelInPlay(); }, [this] { m_playclock.releaseDialogHold(); }};
}

} // namespace game
