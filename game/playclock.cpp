// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/playclock.h"

#include "game/toolkit/timer.h"

namespace game {

PlayClock::PlayClock(tk::Timer &clock, std::function<bool()> inPlay) : m_clock(clock), m_inPlay(std::move(inPlay)) {}

void PlayClock::hold(Reason reason)
{
    m_reasons |= reason;
    if (!m_clock.enabled())
        return;
    m_clock.setEnabled(false);
    m_owed = true;
    m_owedInPlay = m_inPlay();
}

void PlayClock::release(Reason reason)
{
    m_reasons &= ~reason;
    if (m_reasons || !m_owed)
        return;
    m_owed = false;
    // Before the first level the clock is enabled without ticking; it goes back to that.
    if (!m_owedInPlay || m_inPlay())
        m_clock.setEnabled(true);
}

void PlayClock::releaseDialogHold()
{
    if (!m_reasons) {
        m_clock.setEnabled(true);
        return;
    }
    m_owed = true;
    m_owedInPlay = m_inPlay();
}

void PlayClock::releasePauseForNewBoard()
{
    m_reasons &= ~Pause;
    if (!m_reasons)
        m_owed = false;
}

} // namespace game
