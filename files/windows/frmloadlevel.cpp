// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/frmloadlevel.h"

namespace files {

frmLoadLevel::frmLoadLevel(GameHost &game)
    : FilePicker(game, {QStringLiteral("Choose Level"), QStringLiteral("*.lev"), QStringLiteral("Load Level"),
                        QStringLiteral("Level: "), QStringLiteral("Level files")})
{
}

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
