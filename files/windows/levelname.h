// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/gamehost.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/window.h"

namespace files {

// Asks for the name of a saved game and writes it; the clock stands still meanwhile.
class levelname : public tk::Window {
public:
    explicit levelname(GameHost &game);

    tk::TextBox Text1;
    tk::Label name;
    tk::CommandButton Command1;
    tk::CommandButton Command2;

    qint16 paused = 0;

    void Text1_Change();
    void command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    GameHost &m_game;
    tk::ClockHold m_clockHold;
};

} // namespace files
