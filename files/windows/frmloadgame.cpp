// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/frmloadgame.h"

#include "game/toolkit/window.h"

namespace files {

frmloadgame::frmloadgame(GameHost &game)
    : FilePicker(game,
                 {frmloadgame::tr("Choose Save Game"), QStringLiteral("*.sav"), frmloadgame::tr("Load Saved Game"),
                  frmloadgame::tr("Load Saved Game: "), frmloadgame::tr("Saved games")})
{
    // The board can still be pressed while the picker is open, so it stays in view.
    setPlacement(tk::Placement::BesideOwner);
}

void frmloadgame::choose(const QString &entry)
{
    if (!m_game.loadgame(entry))
        return;
    // Only an opening that held the clock closes here; otherwise the picker stays open.
    if (paused == 1) {
        resumeClock();
        close();
    }
}

void frmloadgame::cancel_Click()
{
    resumeClock();
    tk::handBack(m_game.mainWindow(), *this);
}

} // namespace files
