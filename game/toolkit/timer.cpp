// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/timer.h"

#include "game/toolkit/seams.h"

namespace tk {

// Drives a QTimer from the enabled flag and the interval: the setters go through restart(), and
// each timeout through tick(), which checks both again before it calls onTimer.
Timer::Timer()
{
    QObject::connect(&m_clock, &QTimer::timeout, &m_clock, [this] { tick(); });
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void Timer::restart()
{
    // Starting a running clock begins its interval anew.
    if (ticks() && !detail::clockIsManual())
        m_clock.start(m_interval);
    else
        m_clock.stop();
}

void Timer::tick()
{
    if (ticks() && onTimer)
        onTimer();
}

} // namespace tk
