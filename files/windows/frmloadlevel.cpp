// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/frmloadlevel.h"

#include "game/toolkit/clockhold.h"

namespace files {

frmLoadLevel::frmLoadLevel(GameHost &game)
    : filepicker(game, {QStringLiteral("Choose Level"), QStringLiteral("*.lev"), QStringLiteral("Load Level"),
                        QStringLiteral("Level: ")})
{
}

void frmLoadLevel::Ok_Click()
{
    const QString entry = selectedEntry();
    if (entry.isEmpty())
        return;
    // A file that cannot be played was reported; the picker stays for another choice.
    if (!m_game.LoadLevel2(entry))
        return;
    resumeClock();
    close();
}

void frmLoadLevel::cancel_Click()
{
    resumeClock();
    m_game.cancelload();
}

frmloadgame::frmloadgame(GameHost &game)
    : filepicker(game, {QStringLiteral("Choose Save Game"), QStringLiteral("*.sav"),
                        QStringLiteral("Load Saved Game"), QStringLiteral("Load Saved Game: ")})
{
}

void frmloadgame::Ok_Click()
{
    const QString entry = selectedEntry();
    if (entry.isEmpty())
        return;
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
