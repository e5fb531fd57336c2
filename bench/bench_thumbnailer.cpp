// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The thumbnailer as a file manager runs it, once for every level file it shows: from the
// program's start to its picture written, against bare Qt starting and writing a PNG alike.
#include "bench/support/benchmain.h"
#include "bench/support/samplelevel.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The size of a file manager's large thumbnails.
const QString side = QStringLiteral("256");

// Runs `program` with `arguments` once per iteration; false, after an error, when it fails.
void runEach(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess run;
        run.start(program, arguments);
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            state.SkipWithError("the program did not write its picture");
            return;
        }
    }
}

void thumbnailerProgram(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString level = folder.filePath(QStringLiteral("sample.lev"));
    if (!bench::writeSampleLevel(level)) {
        state.SkipWithError("the sample level cannot be written");
        return;
    }
    runEach(state, QStringLiteral(QUENCHWICK_THUMBNAILER),
            {level, folder.filePath(QStringLiteral("sample.png")), side});
}
BENCHMARK(thumbnailerProgram)->UseRealTime()->Unit(benchmark::kMillisecond);

void barePictureProgram(benchmark::State &state)
{
    QTemporaryDir folder;
    runEach(state, QStringLiteral(QUENCHWICK_BARE_PICTURE), {folder.filePath(QStringLiteral("bare.png")), side});
}
BENCHMARK(barePictureProgram)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv, {{"thumbnailerProgram", "barePictureProgram"}});
}
