// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/gamehost.h"
#include "files/windows/listpicker.h"

namespace files {

// What the level picker and the saved-game picker add to the list of files: the game
// they hand the choice to, and holding the game clock while open.
class FilePicker : public ListPicker {
public:
    FilePicker(GameHost &game, const Texts &texts);

    // 1 when this opening switched the game clock off.
    qint16 paused = 0;

protected:
    void Form_Load() override;
    // Switches the game clock back on if this opening switched it off.
    void resumeClock() { m_clockHold.release(paused); }

    GameHost &m_game;

private:
    tk::ClockHold m_clockHold;
};

} // namespace files
