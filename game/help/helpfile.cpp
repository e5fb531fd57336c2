// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace help {

QString locateHelpFile(const QString &name)
{
    const QFileInfo wanted(name);
    const QDir folder(wanted.path());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    if (files.contains(wanted.fileName()))
        return folder.filePath(wanted.fileName());
    for (const QString &file : files) {
        if (file.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return {};
}

std::optional<QString> readHelpFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the limit tells a file that is too long, whatever size it claims.
    const QByteArray bytes = file.read(maxHelpFileBytes + 1);
    if (bytes.size() > maxHelpFileBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace help
