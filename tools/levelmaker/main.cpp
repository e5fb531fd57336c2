// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// levelmaker <level folder> <solutions file>: writes the numbered levels of the plan
// into the folder and the shortest solution of each into the solutions file.
#include "files/levelfile.h"
#include "files/replacementfile.h"
#include "solver/boardbits.h"
#include "tools/levelmaker/levelmaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <bit>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: levelmaker <level folder> <solutions file>\n";
        return 2;
    }

    QString error;
    const auto levels = levelmaking::makeLevels(levelmaking::levelPlan(), &error);
    if (!levels) {
        err << "levelmaker: " << error << '\n';
        return 1;
    }

    const QDir folder(arguments[1]);
    for (const levelmaking::MadeLevel &level : *levels) {
        if (!files::writeLevelFile(folder.filePath(level.fileName), level.record, &error)) {
            err << "levelmaker: " << error << '\n';
            return 1;
        }
        out << level.fileName << ": " << level.record.name << ", " << std::popcount(level.solution) << " presses ("
            << solver::cellNames(level.solution) << ")\n";
    }
    const QByteArray solutions = levelmaking::solutionsText(*levels);
    if (!files::saveFile(
            arguments[2], [&solutions](QIODevice &file) { return file.write(solutions) == solutions.size(); },
            &error)) {
        err << "levelmaker: " << error << '\n';
        return 1;
    }
    return 0;
}
