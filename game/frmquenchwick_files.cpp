// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Saved games, and the windows that choose and name files.
#include "game/frmquenchwick.h"

#include "colours/boardwords.h"
#include "files/savedgame.h"
#include "game/toolkit/messagebox.h"

#include <QFileInfo>

// Writes the running game to a file named after savename and reads one back; a failed write or
// read shows its error and returns false. A load replaces board and counters between beginload and
// endload. The level picker opens with this window disabled, which cancelload reverses.
bool frmquenchwick::savegame()
{
    files::savedgame game;
    game.level.name = savename;
    QString *codes[] = {&game.level.litestr, &game.level.darkstr, &game.level.backstr};
    const tk::ColorValue values[] = {litecolor, darkcolor, backcolor};
    for (int slot = 0; slot < 3; ++slot) {
        // convertostr turns colorvalue into colorstr, so each code is copied out before the next
        // slot overwrites it.
        colorvalue = values[slot];
        convertostr();
        *codes[slot] = colorstr;
    }
    game.level.captions = tk::captionsOf(m_cells);
    game.seconds = seconds;
    game.moves = moves;
    game.darkcount = darkcount;
    game.loads = loads;

    QString error;
    if (files::writesavedgamefile(savename + QStringLiteral(".sav"), game, &error))
        return true;
    tk::MsgBox(error);
    return false;
}

bool frmquenchwick::loadgame(const QString &level)
{
    // The whole file is checked before anything of the running game changes.
    std::optional<files::savedgame> saved;
    // A missing file is no failure: saved stays empty and the board starts all lit.
    if (QFileInfo(level).isFile()) {
        QString error;
        saved = files::readsavedgamefile(level, &error);
        if (!saved) {
            tk::MsgBox(error);
            return false;
        }
    }

    beginload();
    if (saved) {
        applylevel(saved->level);
        seconds = saved->seconds;
        moves = saved->moves;
        darkcount = saved->darkcount;
        loads = saved->loads;
        // The tick counts the second again, 40 to 39 and back to 40, and needs moves and darkcount
        // already restored for its score.
        seconds -= 1;
        tmr_Timer();
    } else {
        setAllCaptions(board::lit);
    }
    endload();
    return true;
}

void frmquenchwick::loadlevel()
{
    setEnabled(false);
    frmLoadLevel.show();
}

void frmquenchwick::cancelload()
{
    setEnabled(true);
    if (auto *picker = frmLoadLevel.get())
        picker->close();
    setFocus();
}
