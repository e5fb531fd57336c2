// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Reading a level file and a saved game, and filling the level picker from a folder
// of 10,000 files; each set against bare Qt doing the same reading or listing. Recording
// a win in a results file of the most records any may hold, against the lock's wait.
#include "bench/support/benchmain.h"
#include "bench/support/samplelevel.h"
#include "files/folderlisting.h"
#include "files/levelfile.h"
#include "files/savedgame.h"
#include "game/frmquenchwick.h"
#include "game/toolkit/program.h"
#include "game/toolkit/seams.h"
#include "results/resultsformat.h"
#include "results/resultsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int folderSize = 10'000;

void paintPending()
{
    QApplication::processEvents();
}

// The sample level and a saved game, made once and kept until the end.
const QString &smallFolder()
{
    static const QTemporaryDir folder;
    static const bool written = bench::writeSampleLevel(folder.filePath(QStringLiteral("level1.lev")))
                                && bench::writeSampleSavedGame(folder.filePath(QStringLiteral("game.sav")));
    static const QString path = written ? folder.path() : QString();
    return path;
}

// 10,000 level files, named as the game names them; only their names are read.
const QString &bigFolder()
{
    static const QTemporaryDir folder;
    static const QString path = [] {
        for (int i = 1; i <= folderSize; ++i) {
            QFile file(folder.filePath(QStringLiteral("level%1.lev").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
        }
        return folder.path();
    }();
    return path;
}

// A results file of as many records as any still takes wins in, one short of the most any
// may hold, boards numbered from 0.
const QString &fullResultsFolder()
{
    static const QTemporaryDir folder;
    static const QString path = [] {
        results::Records records;
        for (int board = 0; board < results::mostResults - 1; ++board)
            records[QString::number(board, 2).rightJustified(board::cellCount, u'0')] = {9, 1000, 60};
        QFile file(folder.filePath(results::resultsFileName));
        if (!file.open(QIODevice::WriteOnly) || !results::writeResults(file, records))
            return QString();
        return folder.path();
    }();
    return path;
}

bool enter(benchmark::State &state, const QString &folder)
{
    if (folder.isEmpty() || !QDir::setCurrent(folder)) {
        state.SkipWithError("the folder cannot be prepared");
        return false;
    }
    return true;
}

void readLevelFile(benchmark::State &state)
{
    if (!enter(state, smallFolder()))
        return;
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(files::readLevelFile(QStringLiteral("level1.lev"), &error));
}
BENCHMARK(readLevelFile)->Unit(benchmark::kMicrosecond);

void readSavedGame(benchmark::State &state)
{
    if (!enter(state, smallFolder()))
        return;
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(files::readSavedGameFile(QStringLiteral("game.sav"), &error));
}
BENCHMARK(readSavedGame)->Unit(benchmark::kMicrosecond);

// The floor of both readers: opening the file and taking its bytes.
void bareFileRead(benchmark::State &state)
{
    if (!enter(state, smallFolder()))
        return;
    for (auto _ : state) {
        QFile file(QStringLiteral("game.sav"));
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(bareFileRead)->Unit(benchmark::kMicrosecond);

void listFolder(benchmark::State &state)
{
    if (!enter(state, bigFolder()))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(files::listWorkingFolder(QStringLiteral("*.lev")));
}
BENCHMARK(listFolder)->Unit(benchmark::kMillisecond);

// The floor of the listing: Qt's own, in its own order.
void bareListing(benchmark::State &state)
{
    if (!enter(state, bigFolder()))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QDir::current().entryList({QStringLiteral("*.lev")}, QDir::Files));
}
BENCHMARK(bareListing)->Unit(benchmark::kMillisecond);

// From "Load Level" to the picker shown, filled and painted; closing it is not timed.
void levelPickerOpening(benchmark::State &state)
{
    if (!enter(state, bigFolder()))
        return;
    tk::testing::setManualClock(true);
    game::frmquenchwick game;
    game.show();
    paintPending();
    for (auto _ : state) {
        game.loadlevel();
        paintPending();
        state.PauseTiming();
        game.frmLoadLevel.get()->cancel_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        paintPending();
        state.ResumeTiming();
    }
}
BENCHMARK(levelPickerOpening)->Unit(benchmark::kMillisecond);

// The open picker's Refresh: the list emptied, read again and painted.
void levelPickerRefresh(benchmark::State &state)
{
    if (!enter(state, bigFolder()))
        return;
    tk::testing::setManualClock(true);
    game::frmquenchwick game;
    game.show();
    game.loadlevel();
    paintPending();
    for (auto _ : state) {
        game.frmLoadLevel.get()->Refresh_Click();
        paintPending();
    }
}
BENCHMARK(levelPickerRefresh)->Unit(benchmark::kMillisecond);

// The floor of the picker: a bare list widget filled with Qt's listing and painted.
void bareListFill(benchmark::State &state)
{
    if (!enter(state, bigFolder()))
        return;
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(297, 199);
    list.show();
    paintPending();
    for (auto _ : state) {
        list.clear();
        list.addItems(QDir::current().entryList({QStringLiteral("*.lev")}, QDir::Files));
        paintPending();
    }
}
BENCHMARK(bareListFill)->Unit(benchmark::kMillisecond);

// A win of a board already recorded, so the file keeps its size: the lock, reading the
// records, merging the win, writing, syncing and renaming the file. Well under the two
// seconds another game waits for the lock.
void recordWinInFullestResults(benchmark::State &state)
{
    if (!enter(state, fullResultsFolder()))
        return;
    results::ResultsStore store;
    QStringList reports;
    const QString board = QString::number(7, 2).rightJustified(board::cellCount, u'0');
    for (auto _ : state) {
        if (!store.record(board, {10, 900, 70}, reports)) {
            state.SkipWithError("the win could not be recorded");
            return;
        }
    }
}
BENCHMARK(recordWinInFullestResults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::Floors floors{
        {"readLevelFile", "bareFileRead"},      {"readSavedGame", "bareFileRead"},      {"listFolder", "bareListing"},
        {"levelPickerOpening", "bareListFill"}, {"levelPickerRefresh", "bareListFill"},
    };
    return bench::runBenchmarks(argc, argv, floors, [] { tk::startProgram(QStringLiteral("quenchwick")); });
}
