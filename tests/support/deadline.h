// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fixtures {

// Ends the suite with a failure naming the test when the test has not ended within its
// time, so that a hang fails rather than blocks: one in a system call too, where no event
// loop, and no check of the test's own, would ever run again.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit = std::chrono::seconds(20))
        : m_test(QTest::currentTestFunction()), m_watch([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, limit, [this] { return m_done; }))
                  qFatal("%s did not end within %lld seconds: it hangs", m_test.constData(),
                         static_cast<long long>(limit.count()));
          })
    {}
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_watch.join();
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

private:
    QByteArray m_test;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

// Runs `work` under a Deadline of `limit`: for one step of a test, rather than the whole
// test, that must not hang.
template <typename Work>
void finishWithin(std::chrono::seconds limit, Work work)
{
    const Deadline deadline(limit);
    work();
}

} // namespace fixtures
