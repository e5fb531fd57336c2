// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Each input is a level file, chosen as if in the level picker and then played.
#include "fuzz/headlessgame.h"
#include "game/frmquenchwick.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startHeadlessGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fileName = QStringLiteral("input.lev");
    fuzzing::putInput(fileName, data, size);
    game::frmquenchwick &game = fuzzing::openedGame();
    const bool started = game.LoadLevel2(fileName);
    fuzzing::playOn(game);
    if (started)
        fuzzing::checkSaveLoadsBack(game);
    return 0;
}
