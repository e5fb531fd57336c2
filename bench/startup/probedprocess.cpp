// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "bench/startup/probedprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with a probe library preloaded and a pipe for the probe's reports, then
// measures it through that pipe and through /proc. The constructor takes the start time and spawns
// the child; both waits draw lines from the pipe through readReport, which keeps unread bytes in
// m_pending between calls. They share one stream, and a line that one wait skips is gone for the
// other, so wait for the painting first and the releases after. The start-up figures hold only
// once waitPainted has returned true.
extern char **environ;

namespace bench {

qint64 monotonicNanoseconds()
{
    // A deadline set to now reads as the current time. The probe's paint time is subtracted from
    // this clock's, so both must use the same clock.
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

ProbedProcess::ProbedProcess(const QString &program, const QString &probe)
{
    int ends[2];
    // On failure m_pid and m_reports keep their -1, so started() is false and the destructor has
    // nothing to do.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    // The child writes on a copy that survives exec; the parent keeps only the read end.
    const int childEnd = fcntl(ends[1], F_DUPFD, 10);
    close(ends[1]);
    m_reports = ends[0];

    QList<QByteArray> environment;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        // Inherited entries are dropped, since a lookup could find the old value before the new
        // one.
        if (!text.startsWith("LD_PRELOAD=") && !text.startsWith("QUENCHWICK_PROBE_FD="))
            environment << text;
    }
    environment << "LD_PRELOAD=" + QFile::encodeName(probe);
    environment << "QUENCHWICK_PROBE_FD=" + QByteArray::number(childEnd);
    QList<char *> envp;
    // These pointers lead into the texts of environment, which must stay unchanged until the
    // spawn.
    for (QByteArray &text : environment)
        envp << text.data();
    envp << nullptr;

    QByteArray path = QFile::encodeName(program);
    char *argv[] = {path.data(), nullptr};
    m_spawnNs = monotonicNanoseconds();
    if (posix_spawn(&m_pid, path.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        m_pid = -1;
    // With a write end still open here, read would never report end of file after the child has
    // gone.
    close(childEnd);
}

ProbedProcess::~ProbedProcess()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_reports >= 0)
        close(m_reports);
}

bool ProbedProcess::waitPainted(int timeoutMs)
{
    QByteArray line;
    while (readReport(line, timeoutMs)) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 4 && words[0] == "painted") {
            m_paintedNs = words[1].toLongLong();
            m_cpuNs = words[2].toLongLong();
            m_window = words[3].toULongLong();
            return true;
        }
    }
    return false;
}

bool ProbedProcess::waitReleases(int count, int timeoutMs)
{
    QByteArray line;
    while (readReport(line, timeoutMs)) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "released" && words[1].toInt() >= count)
            return true;
    }
    return false;
}

bool ProbedProcess::readReport(QByteArray &line, int timeoutMs)
{
    // Widened before multiplying: as an int, anything above 2147 ms would overflow.
    const qint64 deadline = monotonicNanoseconds() + qint64(timeoutMs) * 1'000'000;
    for (;;) {
        // Lines already held come first, even when no time is left, as one read can bring several.
        if (const qsizetype end = m_pending.indexOf('\n'); end >= 0) {
            line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            return true;
        }
        const qint64 left = (deadline - monotonicNanoseconds()) / 1'000'000;
        pollfd wanted{m_reports, POLLIN, 0};
        if (left <= 0 || poll(&wanted, 1, int(left)) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = read(m_reports, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        m_pending.append(buffer, got);
    }
}

qint64 ProbedProcess::statusField(const QByteArray &name) const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:   5120 kB" gives 5120.
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace bench
