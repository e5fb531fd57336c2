// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/levelname.h"

namespace files {

levelname::levelname(GameHost &game)
    : NamePrompt({levelname::tr("Save Game"), levelname::tr("Please enter a name")}, game.mainWindow()), m_game(game),
      m_clockHold(game.clockHold())
{
    Command2.onClick = [this] { Command2_Click(); };
}

void levelname::Form_Load()
{
    NamePrompt::Form_Load();
    m_clockHold.hold(paused);
}

void levelname::accept(const QString &typed)
{
    m_game.setSavename(typed);
    m_owner.setEnabled(true);
    close();
    // The clock is still held while the game is written, so the time saved is the time asked.
    m_game.savegame();
    m_owner.setFocus();
    m_clockHold.release(paused);
}

void levelname::Command2_Click()
{
    m_clockHold.release(paused);
    tk::handBack(m_owner, *this);
}

} // namespace files
