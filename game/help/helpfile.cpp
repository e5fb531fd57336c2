// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpfile.h"

#include "files/ordinaryfile.h"
#include "translations/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace help {

QString locateHelpFile(const QString &name)
{
    QStringList names;
    // The folder the program was started in, as the process holds it, not a path to it.
    for (const QFileInfo &entry : QDir(QStringLiteral(".")).entryInfoList(QDir::Files | QDir::Hidden)) {
        // Links to pipes and devices are listed among the files; isFile() follows a link.
        if (entry.isFile())
            names << entry.fileName();
    }
    if (names.contains(name))
        return files::inWorkingFolder(name);
    for (const QString &file : names) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return files::inWorkingFolder(file);
    }
    return {};
}

QString locateTranslatedHelpFile(const QString &name)
{
    if (const QString code = language::current(); !code.isEmpty()) {
        const QFileInfo named(name);
        const QString suffix = named.suffix().isEmpty() ? QString() : QLatin1Char('.') + named.suffix();
        if (QString path = locateHelpFile(named.completeBaseName() + QLatin1Char('_') + code + suffix); !path.isEmpty())
            return path;
    }
    return locateHelpFile(name);
}

std::optional<QString> readHelpFile(const QString &path)
{
    QFile file;
    if (!files::openOrdinaryFile(path, file, nullptr))
        return std::nullopt;
    // One byte past the limit tells a file that is too long, whatever size it claims.
    const QByteArray bytes = file.read(maxHelpFileBytes + 1);
    if (bytes.size() > maxHelpFileBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace help
