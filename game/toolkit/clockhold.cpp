// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/clockhold.h"

#include "game/toolkit/timer.h"

namespace tk {

ClockHold::ClockHold(Timer &clock, std::function<bool()> inPlay, std::function<void()> restart)
    : m_clock(&clock), m_inPlay(std::move(inPlay)), m_restart(std::move(restart))
{}

void ClockHold::hold(qint16 &paused)
{
    if (!m_clock || !m_clock->enabled())
        return;
    m_clock->setEnabled(false);
    m_heldInPlay = m_inPlay();
    paused = 1;
}

void ClockHold::release(qint16 &paused)
{
    if (paused != 1)
        return;
    paused = 0;
    // Before the first level the clock is enabled without ticking; it goes back to that.
    if (m_heldInPlay && !m_inPlay())
        return;
    if (m_restart)
        m_restart();
    else
        m_clock->setEnabled(true);
}

} // namespace tk
