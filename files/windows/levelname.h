// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/gamehost.h"
#include "files/windows/nameprompt.h"

namespace files {

// Asks for the name of a saved game and writes it; the clock stands still meanwhile.
class levelname : public NamePrompt {
    Q_DECLARE_TR_FUNCTIONS(levelname)
public:
    explicit levelname(GameHost &game);

    tk::CommandButton &Command2 = m_cancel;

    qint16 paused = 0;

    void Command2_Click();

protected:
    void Form_Load() override;
    void accept(const QString &typed) override;

private:
    GameHost &m_game;
    tk::ClockHold m_clockHold;
};

} // namespace files
