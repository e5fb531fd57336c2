// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "bench/support/benchmain.h"

#include "bench/support/quietmessages.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace bench {

namespace {

// Runs the benchmarks with a reporter that adds a closing table of times and their ratios to a
// floor. ReportRuns stores one figure per benchmark name, brought to nanoseconds so that different
// units compare; Finalize does the division only after all runs, so a floor may run before or
// after the benchmarks that refer to it.
double nanoseconds(const benchmark::BenchmarkReporter::Run &run)
{
    switch (run.time_unit) {
    case benchmark::kSecond:
        return run.GetAdjustedRealTime() * 1e9;
    case benchmark::kMillisecond:
        return run.GetAdjustedRealTime() * 1e6;
    case benchmark::kMicrosecond:
        return run.GetAdjustedRealTime() * 1e3;
    case benchmark::kNanosecond:
        break;
    }
    return run.GetAdjustedRealTime();
}

// The console's usual report, then a summary of medians against their floors.
class FloorReporter : public benchmark::ConsoleReporter {
public:
    explicit FloorReporter(const Floors &floors) : m_floors(floors) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            // With repetitions the median stands for the benchmark; without, its only run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single))
                continue;
            // The name is looked up before the assignment below creates it. m_order keeps the
            // order of first report, which the map, sorted by name, would lose.
            if (!m_medians.count(name))
                m_order.push_back(name);
            m_medians[name] = nanoseconds(run);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %12s   %-24s %s\n", "benchmark", "median", "floor", "ratio");
        for (const std::string &name : m_order) {
            const double time = m_medians[name];
            const auto floor = m_floors.find(name);
            // A floor may have been left out on the command line. Without the count check, the
            // lookup below would insert a zero and divide by it.
            if (floor == m_floors.end() || !m_medians.count(floor->second)) {
                std::printf("%-26s %9.1f us\n", name.c_str(), time / 1e3);
                continue;
            }
            // 30 us against a floor of 20 us prints as 1.50x.
            std::printf("%-26s %9.1f us   %-24s %5.2fx\n", name.c_str(), time / 1e3, floor->second.c_str(),
                        time / m_medians[floor->second]);
        }
    }

private:
    // Only a reference, so the caller's map must outlive the reporter.
    const Floors &m_floors;
    std::vector<std::string> m_order;
    std::map<std::string, double> m_medians;
};

} // namespace

int runBenchmarks(int argc, char **argv, const Floors &floors, const std::function<void()> &prepare)
{
    // Must come before QApplication, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietOffscreenWarnings();
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    // QApplication has by now taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    FloorReporter reporter(floors);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
