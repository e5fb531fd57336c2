// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/resultslock.h"

#include "files/ordinaryfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace results {

namespace {

// Another game holds the lock while it writes a few megabytes at most; a try every so often
// costs nothing.
constexpr unsigned long retryMs = 10;

QString notOrdinary(const QString &name)
{
    return QCoreApplication::translate("ResultsLock", "The best results cannot be written in this folder: \"%1\" is "
                                                      "not an ordinary file. Remove it so that wins can be written "
                                                      "again.")
        .arg(name);
}

QString linkedElsewhere(const QString &name)
{
    return QCoreApplication::translate("ResultsLock", "The best results cannot be written in this folder: \"%1\" is "
                                                      "also another file's name. Remove it so that wins can be "
                                                      "written again.")
        .arg(name);
}

} // namespace

ResultsLock::~ResultsLock()
{
    // Closing lets the lock go.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

ResultsLock::Outcome ResultsLock::take(const QString &name, std::chrono::milliseconds wait, QString *why)
{
    const auto fail = [why](Outcome outcome, const QString &reason) {
        if (why)
            *why = reason;
        return outcome;
    };
    const QByteArray path = QFile::encodeName(files::inWorkingFolder(name));
    // Not through a link, and not waiting for the other end of a pipe.
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                  0666);
    if (descriptor < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
            return fail(Outcome::Unusable, notOrdinary(name));
        return fail(Outcome::Unusable,
                    QCoreApplication::translate("ResultsLock", "The best results cannot be written in this folder: "
                                                               "\"%1\" cannot be made: %2.")
                        .arg(name, qt_error_string(errno)));
    }
    m_descriptor = descriptor;
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return fail(Outcome::Unusable, notOrdinary(name));
    // A hard link: the lock would stand for a file of some other use.
    if (status.st_nlink > 1)
        return fail(Outcome::Unusable, linkedElsewhere(name));
    const QDeadlineTimer deadline(wait);
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return fail(Outcome::Unusable,
                        QCoreApplication::translate("ResultsLock", "The best results cannot be written in this folder: "
                                                                   "\"%1\" cannot be locked: %2.")
                            .arg(name, qt_error_string(errno)));
        if (deadline.hasExpired())
            return fail(Outcome::Busy, QCoreApplication::translate("ResultsLock", "The best results cannot be written "
                                                                                  "now: another game in this folder "
                                                                                  "is writing them."));
        QThread::msleep(retryMs);
    }
    // Whatever the file holds is left as it is: nothing reads it, so nothing writes it.
    return Outcome::Taken;
}

} // namespace results
