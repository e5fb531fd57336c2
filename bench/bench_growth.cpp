// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Whether memory grows with use: presses, level starts, and opening and closing every
// secondary window of both programs, twice a hundred rounds (or as many as the first
// argument says) after a few unmeasured ones. Run under valgrind for the leak check.
#include "bench/support/quietmessages.h"
#include "bench/support/samplelevel.h"
#include "editor/frmtilewright.h"
#include "game/frmquenchwick.h"
#include "game/toolkit/program.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

// Rounds played before the first reading, so that what is allocated once on first use is not taken
// for growth.
constexpr int warmUpRounds = 5;
// Even, because a second press of c3 undoes the first: after ten, the board is as it was and the
// next round starts from the same state.
constexpr int pressesPerRound = 10;

// One reading of memory; residentKiB stays 0 when the status file cannot be opened.
struct Usage {
    qint64 heapBytes = 0;
    qint64 residentKiB = 0;
};

Usage usage()
{
    Usage now;
    // Counts allocated chunks only, so freed memory that the allocator keeps for reuse does not
    // show as growth.
    now.heapBytes = qint64(mallinfo2().uordblks);
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // From "VmRSS:   51234 kB", mid(6) drops the label, trimmed() the padding, and the
            // first word left is 51234.
            if (line.startsWith("VmRSS:"))
                now.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return now;
}

// Brings the program to rest between steps. processEvents() alone leaves deferred deletions
// pending, so closed windows waiting for deleteLater() would pile up and look like a leak.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Presses the button of that caption in the open window of that title, as the player would.
bool press(const QString &title, const QString &caption)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowTitle() != title)
            continue;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == caption) {
                button->click();
                // The click may close the window, and settling may then delete it together with
                // the button, so neither pointer, nor the rest of either list, is used after this.
                settle();
                return true;
            }
        }
    }
    std::fprintf(stderr, "no \"%s\" in a window \"%s\"\n", qPrintable(caption), qPrintable(title));
    return false;
}

// Closes the open window of that title from its close box.
bool closeBox(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            window->close();
            settle();
            return true;
        }
    }
    std::fprintf(stderr, "no window \"%s\" open\n", qPrintable(title));
    return false;
}

// One round of the game; false when an expected window or button was missing. Each press() stands
// before "&& ok", so a later window is still closed after an earlier step has failed.
bool gameRound(game::frmquenchwick &game)
{
    game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
    game.Toolbar1_ButtonMenuClick({QStringLiteral("New")});
    for (int i = 0; i < pressesPerRound; ++i) {
        game.c3_Click();
        settle();
    }
    game.Toolbar1_ButtonMenuClick({QStringLiteral("Load Level")});
    settle();
    bool ok = press(QStringLiteral("Load Level"), QStringLiteral("Cancel"));
    game.Toolbar1_ButtonMenuClick({QStringLiteral("Load Game")});
    settle();
    ok = press(QStringLiteral("Load Saved Game"), QStringLiteral("Cancel")) && ok;
    game.Toolbar1_ButtonMenuClick({QStringLiteral("Save Game")});
    settle();
    ok = press(QStringLiteral("Save Game"), QStringLiteral("Cancel")) && ok;
    game.Toolbar1_ButtonMenuClick({QStringLiteral("About")});
    settle();
    ok = press(QStringLiteral("About Quenchwick"), QStringLiteral("Ok")) && ok;
    game.Toolbar1_ButtonMenuClick({QStringLiteral("Contents")});
    settle();
    return closeBox(QStringLiteral("Quenchwick Help")) && ok;
}

// The chooser is left by "OK" and the about window by "Ok": press() compares captions exactly,
// case included.
bool editorRound(editor::frmtilewright &editor)
{
    for (int i = 0; i < pressesPerRound; ++i) {
        editor.c3_Click();
        settle();
    }
    editor.colourlite_Click();
    settle();
    bool ok = press(QStringLiteral("Choose Color"), QStringLiteral("OK"));
    editor.save_Click();
    settle();
    ok = press(QStringLiteral("Save Level"), QStringLiteral("Cancel")) && ok;
    editor.About_Click();
    settle();
    return press(QStringLiteral("About Quenchwick"), QStringLiteral("Ok")) && ok;
}

void printGrowth(const char *span, const Usage &from, const Usage &to)
{
    std::printf("  %-16s heap in use %+8lld bytes, resident %+6lld KiB\n", span,
                static_cast<long long>(to.heapBytes - from.heapBytes),
                static_cast<long long>(to.residentKiB - from.residentKiB));
}

// Two spans of the same number of rounds: a leak grows in both alike, while a cache
// that fills once grows in the first only.
template <typename Round>
bool measure(const char *name, int rounds, Round round)
{
    // Stops at the first failed round, and measure() then returns false without printing any
    // growth.
    const auto play = [&round](int count) {
        for (int i = 0; i < count; ++i) {
            if (!round())
                return false;
        }
        return true;
    };
    if (!play(warmUpRounds))
        return false;
    // With 100 rounds the readings fall after rounds 5, 105 and 205; the middle one ends the first
    // span and starts the second. Printing waits until all three are taken, so its own allocations
    // stay out of them.
    const Usage start = usage();
    if (!play(rounds))
        return false;
    const Usage middle = usage();
    if (!play(rounds))
        return false;
    const Usage end = usage();
    std::printf("%s, %d rounds of %d presses and every window opened and closed, twice over:\n", name, rounds,
                pressesPerRound);
    printGrowth("first rounds", start, middle);
    printGrowth("second rounds", middle, end);
    // True means that every round ran through; the growth is only printed, for the reader to
    // judge.
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before QApplication is constructed, which picks the platform then; a platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::quietOffscreenWarnings();
    QApplication app(argc, argv);
    // atoi() gives 0 for text that is no number, so "abc" and "-3" both become one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    tk::startProgram(QStringLiteral("quenchwick"));
    // No clock ticks meanwhile, and any message box is counted instead of waited on.
    tk::testing::setManualClock(true);
    int boxes = 0;
    tk::testing::setMessageBoxAnswerer([&boxes](const tk::MessageBoxRequest &) {
        ++boxes;
        return tk::Answer::Ok;
    });

    QTemporaryDir folder;
    // The names that follow are relative, so entering the folder comes first: if that fails,
    // nothing is written to the caller's own directory.
    if (!QDir::setCurrent(folder.path()) || !bench::writeSampleLevel(QStringLiteral("level1.lev"))
        || !bench::writeSampleSavedGame(QStringLiteral("game.sav"))
        || !bench::writeSampleHelp(QStringLiteral("help.hlp"))
        || !QFile::copy(QStringLiteral(QUENCHWICK_LICENCE), QStringLiteral("gnu.txt"))) {
        std::fprintf(stderr, "cannot prepare a working folder\n");
        return 1;
    }

    // Each program has its own scope, so the game's window is destroyed before the editor's
    // readings begin. The editor is measured even if the game failed.
    bool ok = false;
    {
        game::frmquenchwick game;
        game.show();
        settle();
        ok = measure("game", rounds, [&game] { return gameRound(game); });
    }
    {
        editor::frmtilewright editor;
        editor.show();
        settle();
        ok = measure("editor", rounds, [&editor] { return editorRound(editor); }) && ok;
    }
    settle();
    std::printf("message boxes shown: %d\n", boxes);
    // A single message box fails the run, even though it was answered and the rounds went on.
    return ok && boxes == 0 ? 0 : 1;
}
