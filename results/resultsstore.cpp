// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/resultsstore.h"

#include "files/ordinaryfile.h"
#include "files/replacementfile.h"
#include "results/resultsformat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace results {

namespace {

// Enough for a folder whose results were damaged again and again; past it nothing is kept.
constexpr int mostFiles = 100;
// Another game holds the lock only while it writes a file of bounded size, far quicker.
constexpr std::chrono::milliseconds lockWait{2000};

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
    const files::FileKind kind{QCoreApplication::translate("results", "The best results file"),
                               QCoreApplication::translate("results", "is damaged")};
    // A link would lead the records out of the folder, and a save never goes through one.
    if (QFileInfo(path).isSymLink()) {
        *error = QCoreApplication::translate("results", "%1 \"%2\" cannot be used: it is a link to another file.")
                     .arg(kind.noun, QFileInfo(path).fileName());
        return std::nullopt;
    }
    return files::readFileContent(
        path, kind, [](QIODevice &in, QString *reason) { return readResults(in, reason); }, error);
}

QString keptForLater()
{
    return QCoreApplication::translate("ResultsStore", "The wins not written yet are kept and written at the next "
                                                       "chance; those not written before the game ends are lost.");
}

bool writeFile(const QString &path, const Records &records, QString *error)
{
    return files::saveFile(
        path, [&records](QIODevice &out) { return writeResults(out, records); }, error);
}

} // namespace

Records ResultsStore::read(QStringList &reports)
{
    // Files are replaced whole by a rename, so the records can be read without the lock;
    // only beginning a file, or writing the wins not written yet, needs it.
    ResultsLock lock;
    QString why;
    const ResultsLock::Outcome locked = lock.take(resultsLockName, lockWait, &why);
    if (!m_unwritten.empty())
        writeUnwritten(locked, why, reports, keptForLater());
    else if (locked == ResultsLock::Outcome::Unusable)
        reports << why;
    auto found = current(reports, locked == ResultsLock::Outcome::Taken);
    Records records = found ? std::move(found->records) : Records{};
    for (const auto &[board, won] : m_unwritten)
        addWin(records, board, won);
    return records;
}

bool ResultsStore::record(const QString &board, const BestRecord &won, QStringList &reports)
{
    addWin(m_unwritten, board, won);
    ResultsLock lock;
    QString why;
    const ResultsLock::Outcome locked = lock.take(resultsLockName, lockWait, &why);
    return writeUnwritten(locked, why, reports, keptForLater());
}

void ResultsStore::finish()
{
    if (m_unwritten.empty())
        return;
    // The game ends at once: no wait for another game, and nothing more to tell.
    ResultsLock lock;
    if (lock.take(resultsLockName, std::chrono::milliseconds{0}, nullptr) == ResultsLock::Outcome::Taken) {
        QStringList unsaid;
        writeLocked(unsaid);
    }
    m_unwritten.clear();
}

bool ResultsStore::writeUnwritten(ResultsLock::Outcome locked, const QString &why, QStringList &reports,
                                  const QString &fate)
{
    const qsizetype before = reports.size();
    if (locked != ResultsLock::Outcome::Taken)
        reports << why;
    else if (writeLocked(reports))
        return true;
    if (reports.size() == before)
        reports << QCoreApplication::translate("ResultsStore", "No file in this folder can take the best results.");
    reports.last() += u' ' + fate;
    return false;
}

bool ResultsStore::writeLocked(QStringList &reports)
{
    // A file that fills up with some of the wins leaves the others for the next one; current()
    // never gives a full file, so each round writes at least one.
    while (!m_unwritten.empty()) {
        auto found = current(reports, true);
        if (!found)
            return false;
        QStringList taken;
        for (const auto &[board, won] : m_unwritten) {
            if (found->records.size() < std::size_t(mostResults) || found->records.contains(board)) {
                addWin(found->records, board, won);
                taken << board;
            }
        }
        QString error;
        if (!writeFile(found->path, found->records, &error)) {
            reports << error;
            return false;
        }
        for (const QString &board : taken)
            m_unwritten.erase(board);
    }
    return true;
}

std::optional<ResultsStore::Current> ResultsStore::current(QStringList &reports, bool mayBegin)
{
    for (int number = 1; number <= mostFiles; ++number) {
        const QString path = files::inWorkingFolder(fileName(number));
        if (isMissing(path))
            return Current{path, {}};
        QString error;
        if (auto records = readFile(path, &error)) {
            if (records->size() < std::size_t(mostResults))
                return Current{path, std::move(*records)};
            // Full, so it goes the way of a damaged file: kept, told once, followed by the next.
            error = QCoreApplication::translate("results", "The best results file \"%1\" holds as many records as "
                                                           "it can, %2.")
                        .arg(QFileInfo(path).fileName())
                        .arg(mostResults);
        }

        const QString next = files::inWorkingFolder(fileName(number + 1));
        if (!isMissing(next) || m_reported.contains(path))
            continue;
        m_reported.insert(path);
        // Begun now, so that the damage is reported once and not again in every later game.
        QString unbegun;
        if (!mayBegin)
            reports << error + QCoreApplication::translate("results", " It is kept as it is.");
        else if (number < mostFiles && writeFile(next, {}, &unbegun))
            reports << error
                           + QCoreApplication::translate(
                                 "results", " It is kept as it is; the best results are kept in \"%1\" from now on.")
                                 .arg(fileName(number + 1));
        else
            reports << error
                           + QCoreApplication::translate(
                               "results", " It is kept as it is, and no other file can take the best results.");
    }
    return std::nullopt;
}

} // namespace results
