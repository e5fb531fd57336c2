// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <functional>

namespace tk {
class Timer;
}

namespace game {

// The game's clock as the main window holds it still for the whole window, not for one
// dialog: the player's pause and the window minimised. Each hold is kept on its own and
// the clock goes on only when none is left; a dialog that releases its hold (tk::ClockHold)
// meanwhile leaves the clock to them.
class PlayClock {
public:
    enum Reason { Pause = 1, Minimised = 2 };

    // `inPlay` tells whether a level is being played.
    PlayClock(tk::Timer &clock, std::function<bool()> inPlay);

    bool held(Reason reason) const { return m_reasons & reason; }
    // Stops the clock if it runs.
    void hold(Reason reason);
    // Once no reason is left, starts the clock again if one of them stopped it, unless
    // the level then in play has ended meanwhile.
    void release(Reason reason);
    // A dialog's release: the clock goes on now, or once no reason is left.
    void releaseDialogHold();
    // A new board brings its own clock: the pause ends, and nothing is owed to the old one.
    void releasePauseForNewBoard();

private:
    tk::Timer &m_clock;
    std::function<bool()> m_inPlay;
    int m_reasons = 0;
    // The clock was running when stopped here, or a dialog let go of it since.
    bool m_owed = false;
    bool m_owedInPlay = false;
};

} // namespace game
