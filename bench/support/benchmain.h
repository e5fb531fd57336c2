// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

// For each benchmark, the one that does the same with bare Qt: its floor.
using Floors = std::map<std::string, std::string>;

// Runs the registered benchmarks as Google Benchmark's command line chooses, on the
// offscreen platform unless another is set, and ends with each one's median time
// and its ratio to its floor. `prepare` runs once the application exists.
int runBenchmarks(int argc, char **argv, const Floors &floors, const std::function<void()> &prepare = {});

} // namespace bench
