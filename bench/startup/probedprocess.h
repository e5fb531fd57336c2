// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace bench {

// One run of a program with the start-up probe preloaded into it. The clock starts
// just before the process is spawned; the probe reports when the first window was
// painted and how many mouse releases the program has handled.
class ProbedProcess {
public:
    ProbedProcess(const QString &program, const QString &probe);
    ~ProbedProcess();
    ProbedProcess(const ProbedProcess &) = delete;
    ProbedProcess &operator=(const ProbedProcess &) = delete;

    bool started() const { return m_pid > 0; }
    bool waitPainted(int timeoutMs);
    bool waitReleases(int count, int timeoutMs);

    // From the spawn to the first window painted.
    qint64 startupNanoseconds() const { return m_paintedNs - m_spawnNs; }
    // The processor time the program had used by then.
    qint64 startupCpuNanoseconds() const { return m_cpuNs; }
    quint64 window() const { return m_window; }

    // Peak and current resident memory, from the kernel's account of the process.
    qint64 peakResidentKiB() const { return statusField("VmHWM:"); }
    qint64 residentKiB() const { return statusField("VmRSS:"); }

private:
    bool readReport(QByteArray &line, int timeoutMs);
    qint64 statusField(const QByteArray &name) const;

    pid_t m_pid = -1;
    int m_reports = -1;
    QByteArray m_pending;
    qint64 m_spawnNs = 0;
    qint64 m_paintedNs = 0;
    qint64 m_cpuNs = 0;
    quint64 m_window = 0;
};

qint64 monotonicNanoseconds();

} // namespace bench
