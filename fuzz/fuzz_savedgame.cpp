// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Each input is a saved game, chosen as if in the saved-game picker and then played.
#include "fuzz/headlessgame.h"
#include "game/frmquenchwick.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startHeadlessGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fileName = QStringLiteral("input.sav");
    fuzzing::putInput(fileName, data, size);
    game::frmquenchwick &game = fuzzing::openedGame();
    const bool loaded = game.loadgame(fileName);
    fuzzing::playOn(game);
    if (loaded)
        fuzzing::checkSaveLoadsBack(game);
    return 0;
}
