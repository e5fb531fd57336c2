// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Each input is a results file, read as opening Best Results reads it. A damaged one is
// kept byte for byte; a sound one takes a win and reads back with it.
#include "fuzz/headlessgame.h"
#include "results/resultsformat.h"
#include "results/resultsstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace {

// What the last input left: the file after a damaged one is begun when it is read.
void removeResultsFiles()
{
    for (const QString &name : QDir().entryList({QStringLiteral("bestresults*.txt")}, QDir::Files | QDir::Hidden))
        QFile::remove(name);
}

QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startHeadlessGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    removeResultsFiles();
    fuzzing::putInput(results::resultsFileName, data, size);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList reports;
    results::ResultsStore store;
    results::Records records = store.read(reports);
    if (!reports.isEmpty()) {
        if (!records.empty() || bytesOf(results::resultsFileName) != input)
            qFatal("a damaged results file gave records or was changed");
        return 0;
    }
    const QString board(board::cellCount, u'1');
    const results::BestRecord won{3, 1000, 7};
    results::addWin(records, board, won);
    const bool fits = records.size() <= std::size_t(results::mostResults);
    if (store.record(board, won, reports) != fits)
        qFatal("a sound results file did not take a win as it should: %s", qPrintable(reports.join(u' ')));
    if (fits && results::ResultsStore().read(reports) != records)
        qFatal("the results written do not read back as they were merged");
    return 0;
}
