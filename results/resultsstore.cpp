// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/resultsstore.h"

#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "results/resultsformat.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QLockFile>

namespace results {

namespace {

// Enough for a folder whose results were damaged again and again; past it nothing is kept.
constexpr int mostFiles = 100;
// Another game holds the lock only while it writes a few lines.
constexpr int lockWaitMs = 5000;

QString fileName(int number)
{
    return number == 1 ? resultsFileName : QStringLiteral("bestresults-%1.txt").arg(number);
}

bool isMissing(const QString &path)
{
    return !QFileInfo(path).isSymLink() && files::lookUp(path) == files::Found::Nothing;
}

// The records of `path`, or nullopt with the sentence that says why they cannot be read.
std::optional<Records> readFile(const QString &path, QString *error)
{
    const files::FileKind kind{QCoreApplication::translate("results", "The best results file"), QCoreApplication::translate("results", "is damaged")};
    // A link would lead the records out of the folder, and a save never goes through one.
    if (QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("%1 \"%2\" cannot be used: it is a link to another file.")
                     .arg(kind.noun, QFileInfo(path).fileName());
        return std::nullopt;
    }
    return files::readFileContent(
        path, kind, [](QIODevice &in, QString *reason) { return readResults(in, reason); }, error);
}

bool writeFile(const QString &path, const Records &records, QString *error)
{
    return files::saveTextFile(path, [&records](QIODevice &out) { return writeResults(out, records); }, error);
}

} // namespace

Records ResultsStore::read(QStringList &reports)
{
    // Files are replaced whole by a rename, so the records can be read without the lock;
    // only beginning a file needs it.
    QLockFile lock(files::inWorkingFolder(resultsLockName));
    auto found = current(reports, takeLock(lock, reports));
    return found ? std::move(found->records) : Records{};
}

bool ResultsStore::record(const QString &board, const BestRecord &won, QStringList &reports)
{
    QLockFile lock(files::inWorkingFolder(resultsLockName));
    if (!takeLock(lock, reports))
        return false;
    auto found = current(reports, true);
    if (!found)
        return false;
    addWin(found->records, board, won);
    QString error;
    if (writeFile(found->path, found->records, &error))
        return true;
    reports << error;
    return false;
}

bool ResultsStore::takeLock(QLockFile &lock, QStringList &reports)
{
    if (lock.tryLock(lockWaitMs))
        return true;
    if (!m_lockReported)
        reports << QCoreApplication::translate("results", "The best results cannot be kept in this folder now: \"%1\" cannot be made (%2).")
                       .arg(resultsLockName, lock.error() == QLockFile::LockFailedError
                                                 ? QCoreApplication::translate("results", "another game holds it")
                                                 : QCoreApplication::translate("results", "the folder refuses it"));
    m_lockReported = true;
    return false;
}

std::optional<ResultsStore::Current> ResultsStore::current(QStringList &reports, bool mayBegin)
{
    for (int number = 1; number <= mostFiles; ++number) {
        const QString path = files::inWorkingFolder(fileName(number));
        if (isMissing(path))
            return Current{path, {}};
        QString error;
        if (auto records = readFile(path, &error))
            return Current{path, std::move(*records)};

        const QString next = files::inWorkingFolder(fileName(number + 1));
        if (!isMissing(next) || m_reported.contains(path))
            continue;
        m_reported.insert(path);
        // Begun now, so that the damage is reported once and not again in every later game.
        QString unbegun;
        if (!mayBegin)
            reports << error + QCoreApplication::translate("results", " It is kept as it is.");
        else if (number < mostFiles && writeFile(next, {}, &unbegun))
            reports << error + QCoreApplication::translate("results", " It is kept as it is; the best results are kept in \"%1\" from now on.")
                                   .arg(fileName(number + 1));
        else
            reports << error + QCoreApplication::translate("results", " It is kept as it is, and no other file can take the best results.");
    }
    return std::nullopt;
}

} // namespace results
