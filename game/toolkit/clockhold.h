// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QtGlobal>

#include <functional>

namespace tk {

class Timer;

// What a window that holds the game still does to its clock: stops it on opening
// and starts it again on closing. The window keeps the flag, `paused`: 1 while the
// clock stands still because this opening stopped it, else 0.
class ClockHold {
public:
    // Holds nothing, for a program without a clock.
    ClockHold() = default;
    // `inPlay` tells whether a level is being played. `restart` starts the clock again
    // where a release would, for a window whose clock something else may still hold;
    // without it the release starts the clock itself.
    ClockHold(Timer &clock, std::function<bool()> inPlay, std::function<void()> restart = {});

    // Stops the clock if it runs, and then sets `paused` to 1.
    void hold(qint16 &paused);
    // When `paused` is 1, sets it to 0 and starts the clock again, unless the level in
    // play when it stopped has ended meanwhile: a finished game's clock stays still.
    void release(qint16 &paused);

private:
    Timer *m_clock = nullptr;
    std::function<bool()> m_inPlay;
    std::function<void()> m_restart;
    bool m_heldInPlay = false;
};

} // namespace tk
