// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/about/licencetext.h"

#include "files/ordinaryfile.h"
#include "files/textlines.h"

#include <QFile>

namespace about {

QStringList licenceLines(const QString &fileName)
{
    QFile file;
    if (!files::openOrdinaryFile(files::inWorkingFolder(fileName), file, nullptr))
        return {QStringLiteral("The licence text \"%1\" could not be found.").arg(fileName)};

    QStringList lines;
    QString line;
    // A line that cannot be read ends the text; what came before it is still shown.
    while (files::readTextLine(file, line) == files::LineRead::Ok)
        lines.append(line);
    if (lines.size() < 2)
        lines.append(QStringLiteral("The licence text \"%1\" is incomplete.").arg(fileName));
    return lines;
}

} // namespace about
