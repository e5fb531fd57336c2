// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace game {
class frmquenchwick;
} // namespace game

// What both fuzz targets do around the one step that differs: how the input is loaded.
namespace fuzzing {

// Once per run, from LLVMFuzzerInitialize: a headless application, the clock ticking only
// when told, message boxes answered without a player, and a working folder of the run's own.
// The paths among the fuzzer's arguments are made absolute first, so that they keep naming
// what they named in the folder the run was started from.
void startHeadlessGame(int *argc, char ***argv);

// Writes the input under `fileName` in the working folder, where the game looks for it;
// the answers to this input's message boxes are taken from it too.
void putInput(const QString &fileName, const std::uint8_t *data, std::size_t size);

// The run's one game window, put back as it stands when the program has just opened it.
// Building a window for every input would cost fifteen times the rest of the input's run;
// putting it back instead keeps each input's outcome independent of the inputs before it.
game::frmquenchwick &openedGame();

// What follows a load in play: a refresh pass with its win test, a press on one cell and
// one clock tick. Nothing is painted: painting would make the run ten times slower, and
// the test suites paint hostile boards themselves.
void playOn(game::frmquenchwick &game);

// A game that was loaded can be saved, and the game loads what it saved with the same
// board, colours and numbers. Stops the run when it cannot.
void checkSaveLoadsBack(game::frmquenchwick &game);

} // namespace fuzzing
