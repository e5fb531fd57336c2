// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Start-up time and peak resident memory of the game, the editor and the bare Qt
// program, measured from outside on their unchanged executables: needs an X server
// (bench/run starts Xvfb) and xdotool for the presses.
#include "bench/startup/clicks.h"
#include "bench/startup/probedprocess.h"
#include "bench/support/samplelevel.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int timeoutMs = 20'000;

struct Program {
    const char *name;
    QString path;
    // Pressed once before the presses: the game's cells answer only once a level runs.
    std::optional<QPoint> startClick;
    QPoint press; // in window pixels: the game's c3, the editor's a3, anywhere on the bare window
};

struct Figures {
    QList<double> startupMs;
    QList<double> startupCpuMs;
    QList<double> peakAfterStartMiB;
    QList<double> peakAfterPressesMiB;
};

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double mebibytes(qint64 kibibytes)
{
    return double(kibibytes) / 1024;
}

bool measureStartup(const Program &program, Figures &figures)
{
    bench::ProbedProcess run(program.path, QStringLiteral(QUENCHWICK_PROBE));
    if (!run.started() || !run.waitPainted(timeoutMs))
        return false;
    figures.startupMs << double(run.startupNanoseconds()) / 1e6;
    figures.startupCpuMs << double(run.startupCpuNanoseconds()) / 1e6;
    figures.peakAfterStartMiB << mebibytes(run.peakResidentKiB());
    return true;
}

bool measurePresses(const Program &program, int presses, Figures &figures)
{
    bench::ProbedProcess run(program.path, QStringLiteral(QUENCHWICK_PROBE));
    if (!run.started() || !run.waitPainted(timeoutMs))
        return false;
    int expected = 0;
    if (program.startClick) {
        if (!bench::click(run.window(), *program.startClick, 1) || !run.waitReleases(++expected, timeoutMs))
            return false;
    }
    expected += presses;
    if (!bench::click(run.window(), program.press, presses) || !run.waitReleases(expected, timeoutMs))
        return false;
    figures.peakAfterPressesMiB << mebibytes(run.peakResidentKiB());
    return true;
}

void printRow(const char *name, const QList<double> &values, double floor, const char *unit)
{
    const double value = median(values);
    std::printf("  %-18s %8.2f %s  %5.2fx\n", name, value, unit, floor > 0 ? value / floor : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    const int pressRuns = 3;

    // Every program runs in a folder with a first level, as a player's would.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())
        || !bench::writeSampleLevel(QStringLiteral("level1.lev"))) {
        std::fprintf(stderr, "cannot prepare a working folder\n");
        return 1;
    }

    const QList<Program> programs{
        {"bare Qt window", QStringLiteral(QUENCHWICK_BARE), std::nullopt, {20, 20}},
        {"bare, one label", QStringLiteral(QUENCHWICK_BARE_TEXT), std::nullopt, {20, 20}},
        {"Quenchwick", QStringLiteral(QUENCHWICK_GAME), QPoint(12, 12), {144, 148}},
        {"QuenchwickEditor", QStringLiteral(QUENCHWICK_EDITOR), std::nullopt, {41, 133}},
    };
    QList<Figures> figures(programs.size());

    // One unmeasured run each fills the caches; then the programs take turns, so a
    // slow moment of the machine does not fall on one program only.
    for (const Program &program : programs) {
        Figures ignored;
        if (!measureStartup(program, ignored)) {
            std::fprintf(stderr, "%s did not show a painted window\n", program.name);
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (qsizetype i = 0; i < programs.size(); ++i) {
            if (!measureStartup(programs[i], figures[i]))
                return 1;
        }
    }
    for (int run = 0; run < pressRuns; ++run) {
        for (qsizetype i = 0; i < programs.size(); ++i) {
            if (!measurePresses(programs[i], presses, figures[i])) {
                std::fprintf(stderr, "%s: the presses did not all arrive\n", programs[i].name);
                return 1;
            }
        }
    }

    std::printf("Start-up, process start to main window shown and painted (median of %d runs):\n", runs);
    for (qsizetype i = 0; i < programs.size(); ++i)
        printRow(programs[i].name, figures[i].startupMs, median(figures[0].startupMs), "ms ");
    std::printf("Processor time used by then (median of %d runs):\n", runs);
    for (qsizetype i = 0; i < programs.size(); ++i)
        printRow(programs[i].name, figures[i].startupCpuMs, median(figures[0].startupCpuMs), "ms ");
    std::printf("Peak resident memory after start-up (median of %d runs):\n", runs);
    for (qsizetype i = 0; i < programs.size(); ++i)
        printRow(programs[i].name, figures[i].peakAfterStartMiB, median(figures[0].peakAfterStartMiB), "MiB");
    std::printf("Peak resident memory after %d presses (median of %d runs):\n", presses, pressRuns);
    for (qsizetype i = 0; i < programs.size(); ++i)
        printRow(programs[i].name, figures[i].peakAfterPressesMiB, median(figures[0].peakAfterPressesMiB), "MiB");
    return 0;
}
