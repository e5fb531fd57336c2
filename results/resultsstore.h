// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "results/bestrecord.h"
#include "results/resultslock.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace results {

// The first results file of a folder; a damaged or full one is kept as it is, and the
// records go on in "bestresults-2.txt", then "bestresults-3.txt" and so on.
inline const QString resultsFileName = QStringLiteral("bestresults.txt");
// Locked while a game reads or writes the records, so that two games in one folder each
// add to what the other wrote.
inline const QString resultsLockName = QStringLiteral("bestresults.lock");

// The records of the working folder, in the first of its results files that is missing, or
// sound and holding fewer than `mostResults` records. A damaged or full file is never written,
// moved or removed; it is reported once, when the file after it is begun, and from then on
// that one holds the records.
class ResultsStore {
public:
    // The records kept, with the wins not written yet, which this first tries to write;
    // what could not be read or written is added to `reports`, one sentence each.
    Records read(QStringList &reports);
    // Adds a win to the records, merged with whatever another game wrote meanwhile. The
    // file is replaced whole or not at all; a win that cannot be written now is kept, to
    // be written at the next chance, and the failure is added to `reports`.
    bool record(const QString &board, const BestRecord &won, QStringList &reports);
    // At the end of the game, one try at once for the wins not written yet; those it cannot
    // write are lost, as the report of their failure said when it happened.
    void finish();

private:
    struct Current {
        QString path;
        Records records;
    };
    // The file the records are in now, with what it holds. Only under the lock may the file
    // after a damaged or full one be begun.
    std::optional<Current> current(QStringList &reports, bool mayBegin);
    // Writes the wins not written yet when the lock is `locked`, else reports `why`; a
    // failure is said, and `fate` completes the report with what becomes of the wins.
    bool writeUnwritten(ResultsLock::Outcome locked, const QString &why, QStringList &reports, const QString &fate);
    // The same under the lock; false, after a report, when they stay unwritten.
    bool writeLocked(QStringList &reports);

    // Damaged and full files reported in this run, in case the file after one could not be begun.
    QSet<QString> m_reported;
    // Wins not in the file yet, by board.
    Records m_unwritten;
};

} // namespace results
