// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include "game/toolkit/clockhold.h"

namespace tk {
class Window;
} // namespace tk

namespace files {

// What the file pickers and the name prompt use of the game's main window, which
// opens them; through this they need not know the window itself.
class GameHost {
public:
    virtual tk::Window &mainWindow() = 0;
    // The game clock, held still while a window of the game waits for the player.
    virtual tk::ClockHold clockHold() = 0;

    virtual bool LoadLevel2(const QString &level) = 0;
    virtual bool loadgame(const QString &level) = 0;
    virtual void cancelload() = 0;

    // Sets the name the next saved game is written under; savegame writes it.
    virtual void setSavename(const QString &name) = 0;
    virtual bool savegame() = 0;

protected:
    ~GameHost() = default;
};

} // namespace files
