// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/clockhold.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/window.h"

#include <functional>

namespace makeboard {

// Asks how many presses the board to be made takes. Its owner waits meanwhile, and a
// game's clock stands still.
class MakeBoardPrompt : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(MakeBoardPrompt)
public:
    // `accepted` gets the number once OK finds it good, after the prompt has closed.
    MakeBoardPrompt(tk::Window &owner, tk::ClockHold clockHold, int presses, std::function<void(int)> accepted);

    tk::Label pressesLabel{*this, {120, 165, 855, 255}, QCoreApplication::translate("MakeBoardPrompt", "Presses:")};
    tk::TextBox number{*this, {1020, 120, 1095, 315}};
    tk::CommandButton OK{*this, {2280, 105, 1215, 375}, QCoreApplication::translate("MakeBoardPrompt", "OK")};
    tk::CommandButton Cancel{*this, {2280, 600, 1215, 375}, QCoreApplication::translate("MakeBoardPrompt", "Cancel")};

    qint16 paused = 0;

    void OK_Click();
    void Cancel_Click();

protected:
    void Form_Load() override;

private:
    tk::Window &m_owner;
    tk::ClockHold m_clockHold;
    std::function<void(int)> m_accepted;
};

} // namespace makeboard
