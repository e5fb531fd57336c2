// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The solver where players and designers meet it: judging one board, as the editor's
// verdict line does on every press and the game's hint on every H, which must fit well
// inside a frame (16.7 ms at 60 Hz); making a board of a chosen difficulty, as the editor's
// Make and the game's Random Board do; and checking a pack of 10,000 level files, against reading them alone.
#include "bench/support/benchmain.h"
#include "checker/levelcheck.h"
#include "files/levelfile.h"
#include "solver/boardbits.h"
#include "solver/boardmaker.h"
#include "solver/verdict.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int packSize = 10'000;

// Boards as the editor holds them: any of the 2^25, most of which cannot be won.
const std::vector<std::array<QString, board::cellCount>> &sampleBoards()
{
    static const auto boards = [] {
        std::mt19937 draw(14);
        std::vector<std::array<QString, board::cellCount>> drawn;
        for (int i = 0; i < 1024; ++i)
            drawn.push_back(solver::captionsWithLit(solver::Cells(draw()) & solver::allCells));
        return drawn;
    }();
    return boards;
}

// The editor's verdict line: the board's captions judged and put in words.
void judgeBoard(benchmark::State &state)
{
    const auto &boards = sampleBoards();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver::describe(solver::judge(boards[next])));
        next = (next + 1) % boards.size();
    }
}
BENCHMARK(judgeBoard)->Unit(benchmark::kMicrosecond);

// The search alone, on the lit cells.
void shortestSolution(benchmark::State &state)
{
    std::mt19937 draw(14);
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::shortestSolution(solver::Cells(draw()) & solver::allCells));
}
BENCHMARK(shortestSolution)->Unit(benchmark::kMicrosecond);

// Boards of one difficulty, each timed alone, so that the slowest of many shows beside their
// median: the hardest boards take the most draws. The very slowest of 100,000 also holds
// whatever else the machine did in that microsecond, so the 99.9th percentile is given too.
void makeBoard(benchmark::State &state)
{
    const int presses = int(state.range(0));
    solver::BoardMaker maker(15);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(maker.make(presses));
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p999_us"] = times[times.size() * 999 / 1000];
    state.counters["worst_us"] = times.back();
}
BENCHMARK(makeBoard)->DenseRange(1, solver::hardestPresses)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

// A pack of 10,000 level files, each with a board of its own, named as the game names them.
const QString &packFolder()
{
    static const QTemporaryDir folder;
    static const QString path = [] {
        std::mt19937 draw(16);
        for (int i = 1; i <= packSize; ++i) {
            const files::levelrecord level{QStringLiteral("Level %1").arg(i), QStringLiteral("yl2"),
                                           QStringLiteral("bl4"), QStringLiteral("wl1"),
                                           solver::captionsWithLit(solver::Cells(draw()) & solver::allCells)};
            if (!files::writeLevelFile(folder.filePath(QStringLiteral("level%1.lev").arg(i)), level, nullptr))
                return QString();
        }
        return folder.path();
    }();
    return path;
}

const QStringList &packFiles()
{
    static const QStringList names = [] {
        QStringList listed;
        for (int i = 1; i <= packSize; ++i)
            listed << QStringLiteral("level%1.lev").arg(i);
        return listed;
    }();
    return names;
}

bool enterPack(benchmark::State &state)
{
    if (packFolder().isEmpty() || !QDir::setCurrent(packFolder())) {
        state.SkipWithError("the pack cannot be written");
        return false;
    }
    return true;
}

// What the checker does for each file: read it as the game does, judge it, put it in words.
void checkPack(benchmark::State &state)
{
    if (!enterPack(state))
        return;
    for (auto _ : state)
        for (const QString &file : packFiles())
            benchmark::DoNotOptimize(checker::checkLevelFile(QFile::encodeName(file)));
}
BENCHMARK(checkPack)->Unit(benchmark::kMillisecond);

// The floor: reading the same files alone.
void readPack(benchmark::State &state)
{
    if (!enterPack(state))
        return;
    QString error;
    for (auto _ : state)
        for (const QString &file : packFiles())
            benchmark::DoNotOptimize(files::readLevelFile(file, &error));
}
BENCHMARK(readPack)->Unit(benchmark::kMillisecond);

// The installed command as a pack's CI runs it, start and output included.
void checkerProgram(benchmark::State &state)
{
    if (!enterPack(state))
        return;
    for (auto _ : state) {
        QProcess checker;
        checker.setStandardOutputFile(QProcess::nullDevice());
        checker.start(QStringLiteral(QUENCHWICK_CHECK), packFiles());
        // Random boards: three in four cannot be won, so the status is 1.
        if (!checker.waitForFinished(-1) || checker.exitStatus() != QProcess::NormalExit || checker.exitCode() != 1) {
            state.SkipWithError("the checker did not run through");
            return;
        }
    }
}
BENCHMARK(checkerProgram)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::Floors floors{
        // Of the hardest boards, the last difficulty run.
        {"makeBoard", "shortestSolution"},
        {"checkPack", "readPack"},
        {"checkerProgram", "readPack"},
    };
    return bench::runBenchmarks(argc, argv, floors);
}
