// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// A second game in the same folder, for the suite that shows two games keep each other's
// results: records wins of `count` boards numbered from `first`, then one win of the
// all-lit board with the given presses, score and seconds.
#include "results/resultsstore.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString boardNumbered(int number)
{
    return QString::number(number, 2).rightJustified(board::cellCount, u'0');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    const int first = args[1].toInt();
    const int count = args[2].toInt();
    results::ResultsStore store;
    QStringList reports;
    for (int number = first; number < first + count; ++number) {
        if (!store.record(boardNumbered(number), {number % 7, number, 60}, reports))
            return 1;
    }
    const results::BestRecord shared{args[3].toInt(), args[4].toInt(), args[5].toInt()};
    return store.record(QString(board::cellCount, u'1'), shared, reports) ? 0 : 1;
}
