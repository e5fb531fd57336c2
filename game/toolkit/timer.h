// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QTimer>

#include <functional>

namespace tk {

class Timer;
namespace testing {
bool fireTimer(Timer &timer);
}

// A timer of the classic kind: created enabled with interval 0, and silent while the
// interval is 0. The first tick comes one interval after it is enabled or given a new
// interval; the enabled flag reads back what was set, ticking or not.
class Timer {
public:
    Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

private:
    friend bool testing::fireTimer(Timer &timer);
    bool ticks() const { return m_enabled && m_interval > 0; }
    void restart();
    void tick();

    QTimer m_clock;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace tk
