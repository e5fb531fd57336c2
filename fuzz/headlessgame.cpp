// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "fuzz/headlessgame.h"

#include "board/words.h"
#include "colours/colourcodes.h"
#include "engine/counters.h"
#include "engine/refresh.h"
#include "files/savedgame.h"
#include "fuzz/arguments.h"
#include "game/frmquenchwick.h"
#include "game/toolkit/program.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace fuzzing {

namespace {

// The answers to the Yes/No questions of one input, one bit each, lowest first; once
// they run out every question is answered No, so no input can replay a won level forever.
struct Answers {
    unsigned bits = 0;
    int left = 0;
};
Answers answers;

tk::Answer nextAnswer(const tk::MessageBoxRequest &request)
{
    if (request.buttons == tk::Buttons::Ok)
        return tk::Answer::Ok;
    if (answers.left == 0)
        return tk::Answer::No;
    --answers.left;
    const bool yes = answers.bits & 1u;
    answers.bits >>= 1;
    return yes ? tk::Answer::Yes : tk::Answer::No;
}

std::array<QString, board::cellCount> captionsOf(const game::frmquenchwick &game)
{
    return tk::captionsOf(tk::buttonsOf(game, game::frmquenchwick::cellTable));
}

[[noreturn]] void fail(const char *what)
{
    qFatal("%s", what);
}

} // namespace

void startHeadlessGame(int *argc, char ***argv)
{
    anchorPaths(argc, argv);
    // A fuzz run never opens a window on a desktop, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of the fuzzer's arguments.
    static int qtArgc = 1;
    static char name[] = "quenchwick-fuzz";
    static char *qtArgv[] = {name, nullptr};
    // Never deleted: Qt's own globals are gone by the time a static would be destroyed.
    new QApplication(qtArgc, qtArgv);
    tk::startProgram(QStringLiteral("quenchwick"));

    tk::testing::setManualClock(true);
    tk::testing::setMessageBoxAnswerer(nextAnswer);
    tk::testing::setEndProgramHandler([] {});

    // Every save is synced to disk before it replaces a file; in a folder held in memory,
    // where the system has one, that costs nothing, and the run goes three times as fast.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString parent = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    static QTemporaryDir folder(parent + QStringLiteral("/quenchwick-fuzz-XXXXXX"));
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        fail("no working folder for the fuzz run");
}

void putInput(const QString &fileName, const std::uint8_t *data, std::size_t size)
{
    QFile file(fileName);
    const auto length = qint64(size);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(data), length) != length)
        fail("the input cannot be written to the working folder");
    answers = {size > 0 ? data[size - 1] : 0u, 8};
}

game::frmquenchwick &openedGame()
{
    // Never deleted: like the program's main window, it lasts as long as the run.
    static game::frmquenchwick *game = [] {
        auto *opened = new game::frmquenchwick;
        opened->show();
        return opened;
    }();

    // What the window holds when its load step has run: every member as constructed,
    // then level 1 and a disabled board.
    game->Flag = 0;
    game->colorstr.clear();
    game->savename.clear();
    game->score = game->seconds = game->moves = 0;
    game->darkcount = 0;
    game->litecolor = game->darkcolor = game->backcolor = game->colorvalue = 0;
    for (tk::CommandButton *cell : tk::buttonsOf(*game, game::frmquenchwick::cellTable)) {
        cell->setCaption(QStringLiteral(" "));
        cell->setBackColor(tk::buttonFace);
    }
    game->tmr.setInterval(0);
    game->tmr.setEnabled(true);
    game->Sb.setPanelText(2, QStringLiteral("score"));
    game->Sb.setPanelText(4, QStringLiteral("Time"));
    game->setEnabled(true);
    game->loads = 1;
    game->disable();
    return *game;
}

void playOn(game::frmquenchwick &game)
{
    game.colorize();
    const std::size_t pressed = (std::size_t(game.seconds) + std::size_t(game.moves))
                                % game::frmquenchwick::cellTable.size();
    // Through the button itself, so a disabled board ignores the press as it would a player's.
    static_cast<QPushButton *>((game.*game::frmquenchwick::cellTable[pressed].button).widget())->click();
    tk::testing::fireTimer(game.tmr);
}

void checkSaveLoadsBack(game::frmquenchwick &game)
{
    game.savename = QStringLiteral("again");
    if (!game.savegame())
        fail("a loaded game could not be saved");

    QString error;
    const auto saved = files::readSavedGameFile(QStringLiteral("again.sav"), &error);
    if (!saved)
        qFatal("the game wrote a saved game that it cannot read: %s", qPrintable(error));
    if (saved->level.captions != captionsOf(game) || saved->seconds != game.seconds || saved->moves != game.moves
        || saved->darkcount != game.darkcount || saved->loads != game.loads)
        fail("the saved game differs from the game that was saved");
    const tk::ColorValue colours[] = {game.litecolor, game.darkcolor, game.backcolor};
    const QString *codes[] = {&saved->level.litestr, &saved->level.darkstr, &saved->level.backstr};
    for (int slot = 0; slot < 3; ++slot) {
        if (colours::valueOfCode(*codes[slot]) != colours[slot])
            fail("a saved colour code differs from the colour it was saved from");
    }

    if (!game.loadgame(QStringLiteral("again.sav")))
        fail("the game refused a saved game that it wrote itself");
    // A board of 25 dark cells is won during the load, and the win moves on from it.
    if (engine::isWon(saved->darkcount))
        return;
    if (captionsOf(game) != saved->level.captions || game.seconds != saved->seconds
        || game.moves != engine::countOne(saved->moves) || game.loads != saved->loads || game.litecolor != colours[0]
        || game.darkcolor != colours[1] || game.backcolor != colours[2])
        fail("loading a saved game did not give back the game that was saved");
}

} // namespace fuzzing
