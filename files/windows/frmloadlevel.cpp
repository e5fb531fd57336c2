// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/frmloadlevel.h"

namespace files {

frmLoadLevel::frmLoadLevel(GameHost &game)
    : FilePicker(game, {frmLoadLevel::tr("Choose Level"), QStringLiteral("*.lev"), frmLoadLevel::tr("Load Level"),
                        frmLoadLevel::tr("Level: "), frmLoadLevel::tr("Level files")})
{}

void frmLoadLevel::choose(const QString &entry)
{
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

} // namespace files
