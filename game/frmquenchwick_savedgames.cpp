// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Saved games: the save, and the load, which goes on with the level the game was saved in.
#include "game/frmquenchwick.h"

#include "board/levelfilename.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/savedgame.h"
#include "game/toolkit/messagebox.h"
#include "results/resultsrows.h"

namespace game {

bool frmquenchwick::savegame()
{
    files::SavedGame game;
    game.level.name = savename;
    QString *codes[] = {&game.level.litestr, &game.level.darkstr, &game.level.backstr};
    const tk::ColorValue values[] = {litecolor, darkcolor, backcolor};
    for (int slot = 0; slot < 3; ++slot) {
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
    if (files::writeSavedGameFile(files::inWorkingFolder(savename + QStringLiteral(".sav")), game, &error))
        return true;
    tk::MsgBox(error);
    return false;
}

bool frmquenchwick::loadgame(const QString &level)
{
    // The whole file is checked before anything of the running game changes.
    std::optional<files::SavedGame> saved;
    if (!readForStart(level, Entry::Chosen, [&saved](const QString &path, QString *error) {
            saved = files::readSavedGameFile(path, error);
            return saved.has_value();
        }))
        return false;

    beginLoad();
    putOnBoard(saved ? &saved->level : nullptr);
    if (saved) {
        seconds = saved->seconds;
        moves = saved->moves;
        darkcount = saved->darkcount;
        loads = saved->loads;
        // One second taken back and counted again by a tick run now: the status bar shows
        // the saved time and the score it gives at once, through the clock's own path.
        seconds -= 1;
        tmr_Timer();
        continueRecord(*saved);
    }
    // A saved game carries on the numbered level it was saved in.
    m_levelfile = board::levelFileName(loads);
    endLoad();
    showBoard(level);
    return true;
}

void frmquenchwick::continueRecord(const files::SavedGame &saved)
{
    const auto level = files::readLevelFile(files::inWorkingFolder(board::levelFileName(loads)), nullptr);
    m_recordboard = level ? results::continuedBoard(level->captions, saved.level.captions, saved.moves) : std::nullopt;
    m_presses = std::nullopt;
}

} // namespace game
