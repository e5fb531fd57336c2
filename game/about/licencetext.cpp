// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/about/licencetext.h"

#include "files/ordinaryfile.h"
#include "files/textlines.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>

namespace about {

QStringList licenceLines(const QString &fileName)
{
    QFile file;
    if (!files::openOrdinaryFile(files::inWorkingFolder(fileName), file, nullptr))
        return {QCoreApplication::translate("about", "The licence text \"%1\" could not be found.").arg(fileName)};

    // One byte past the limit tells a text that is too long, whatever size the file claims.
    QByteArray bytes = file.read(maxLicenceBytes + 1);
    bool cut = bytes.size() > maxLicenceBytes;
    if (cut)
        bytes.truncate(bytes.lastIndexOf('\n', maxLicenceBytes - 1) + 1);
    QBuffer text(&bytes);
    text.open(QIODevice::ReadOnly);

    QStringList lines;
    QString line;
    // A line that cannot be read ends the text; what came before it is still shown.
    while (files::readTextLine(text, line) == files::LineRead::Ok) {
        if (lines.size() == maxLicenceLines) {
            cut = true;
            break;
        }
        lines.append(line);
    }
    if (cut)
        lines.append(QCoreApplication::translate(
                         "about", "The licence text \"%1\" is longer than this box shows, and is cut here.")
                         .arg(fileName));
    else if (lines.size() < 2)
        lines.append(QCoreApplication::translate("about", "The licence text \"%1\" is incomplete.").arg(fileName));
    return lines;
}

} // namespace about
