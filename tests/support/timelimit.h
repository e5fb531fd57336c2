// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <utility>

namespace fixtures {

// Runs `work` on a thread of its own and ends the suite with a failure when it has not
// returned within `limit`: a step that hangs or spins fails the run instead of blocking it.
template <typename Work>
void finishWithin(std::chrono::seconds limit, Work work)
{
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->start();
    if (!thread->wait(QDeadlineTimer(limit)))
        qFatal("A step did not return within %lld seconds", static_cast<long long>(limit.count()));
}

} // namespace fixtures
