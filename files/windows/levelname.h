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

    tk::Label name{*this, {120, 130, 1455, 255}, QStringLiteral("Name:")};
    tk::TextBox Text1{*this, {600, 120, 4455, 285}};
    tk::CommandButton Command1{*this, {5160, 120, 855, 255}, QStringLiteral("Ok")};
    tk::CommandButton Command2{*this, {6120, 120, 855, 255}, QStringLiteral("Cancel")};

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
