// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <functional>

namespace tk {

class Timer;

// What holds a game's clock still for its whole window rather than for one dialog: the
// player's pause, the window minimised. Each stands on its own and the clock goes on only
// when none stands; a dialog that lets go of the clock meanwhile leaves it to them.
class ClockStand {
public:
    enum Reason { Pause = 1, Minimised = 2 };

    // `inPlay` tells whether a level is being played.
    ClockStand(Timer &clock, std::function<bool()> inPlay);

    bool standing(Reason reason) const { return m_reasons & reason; }
    // Stops the clock if it runs.
    void begin(Reason reason);
    // Once no reason is left, starts the clock again if one of them stopped it, unless
    // the level then in play has ended meanwhile.
    void end(Reason reason);
    // A dialog's release: the clock goes on now, or once no reason is left.
    void restart();
    // A new board brings its own clock: the pause ends, and nothing is owed to the old one.
    void endPauseForNewBoard();

private:
    Timer &m_clock;
    std::function<bool()> m_inPlay;
    int m_reasons = 0;
    // The clock was running when stopped here, or a dialog let go of it since.
    bool m_owed = false;
    bool m_owedInPlay = false;
};

} // namespace tk
