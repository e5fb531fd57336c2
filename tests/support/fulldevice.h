// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace fixtures {

// Runs `write` as on a full device: the kernel refuses each write that would make a file
// larger than a few bytes, as it refuses writes on a full disk, so a save fails on the real
// path of writing and committing a file. The limit is the process's own file size limit,
// which needs neither root nor a file system of its own, and binds root too; it holds for
// every file the process writes, a log in a file as well. Returns false, without running
// `write`, when the limit cannot be set.
template <typename Write>
bool onFullDevice(Write write)
{
    rlimit previous{};
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
        return false;
    // A write past the limit first raises SIGXFSZ, which would end the test instead of failing the write.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    full.rlim_cur = 16;
    const bool limited = setrlimit(RLIMIT_FSIZE, &full) == 0;
    if (limited) {
        write();
        setrlimit(RLIMIT_FSIZE, &previous);
    }
    std::signal(SIGXFSZ, previousHandler);
    return limited;
}

} // namespace fixtures
