// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include <chrono>

namespace results {

// The lock two games of one folder take in turn while they read and write the records: a
// lock the kernel holds on the open lock file for as long as this object lives. A game
// that ends, however it ends, leaves no lock behind, so none is ever stale, and the file's
// content is never read or written.
class ResultsLock {
public:
    enum class Outcome { Taken, Busy, Unusable };

    ResultsLock() = default;
    ~ResultsLock();
    ResultsLock(const ResultsLock &) = delete;
    ResultsLock &operator=(const ResultsLock &) = delete;

    // Takes the lock of the working folder's `name`, waiting at most `wait` for another
    // game to let it go. Whatever the name holds, a link, a pipe, a device, a folder or a
    // file that has another name too, is never followed, waited on or read, and is Unusable
    // at once. When the lock is not taken, `why` holds a sentence for the player.
    Outcome take(const QString &name, std::chrono::milliseconds wait, QString *why);

private:
    int m_descriptor = -1;
};

} // namespace results
