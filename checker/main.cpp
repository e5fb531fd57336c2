// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// QuenchwickCheck FILE...: one line for each level file; the exit status is 1 when any
// cannot be read or won, so a level pack's own CI can run it.
#include "checker/levelcheck.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList paths = QCoreApplication::arguments().mid(1);
    if (paths.isEmpty()) {
        QTextStream(stderr) << "usage: quenchwick check FILE...   (./play check FILE... in the source tree)\n"
                               "Tells for each level file whether the game can win it, and in how few presses.\n";
        return 2;
    }
    QTextStream out(stdout);
    bool allGood = true;
    for (const QString &path : paths) {
        const checker::Finding finding = checker::checkLevelFile(path);
        out << finding.line << '\n';
        allGood = allGood && finding.good;
    }
    out.flush();
    return allGood ? 0 : 1;
}
