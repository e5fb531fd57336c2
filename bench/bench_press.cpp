// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// How long a press takes on the game's board: the flips, the refresh pass and the repaint.
#include "game/frmquenchwick.h"
#include "game/toolkit/seams.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A press that flips five cells, and then the event loop paints what changed.
void pressAndPaint(benchmark::State &state)
{
    QTemporaryDir folder; // no level files: the board is all lit
    QDir::setCurrent(folder.path());
    tk::testing::setManualClock(true);
    frmquenchwick game;
    game.show();
    game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
    QApplication::processEvents();
    for (auto _ : state) {
        game.c3_Click();
        QApplication::processEvents();
    }
}
BENCHMARK(pressAndPaint)->Unit(benchmark::kMicrosecond);

// The refresh pass alone, with nothing changed to repaint.
void refreshPass(benchmark::State &state)
{
    tk::testing::setManualClock(true);
    frmquenchwick game;
    game.show();
    game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
    for (auto _ : state)
        game.colorize();
}
BENCHMARK(refreshPass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
