// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

std::optional<levelrecord> readlevelfile(const QString &path, QString *error)
{
    // Opening a named pipe would wait for a writer, and a folder holds no level.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        if (error)
            *error = QStringLiteral("The level file \"%1\" cannot be opened: it is not an ordinary file.").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The level file \"%1\" cannot be opened: %2.").arg(path, file.errorString());
        return std::nullopt;
    }
    QString reason;
    auto record = readlevellines(file, &reason);
    if (!record && error)
        *error = QStringLiteral("The level file \"%1\" cannot be played: %2.").arg(path, reason);
    return record;
}

bool saveTextFile(const QString &path, const std::function<bool(QIODevice &)> &writeLines,
                  QString *error)
{
    QSaveFile file(path);
    // Unbuffered, each write says how much of it reached the file. Buffered, a write that a
    // full device cuts short goes unnoticed, and commit() would put the cut file in place of
    // the earlier one.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeLines(file) && file.commit();
    if (!saved && error)
        *error = QStringLiteral("\"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
                     .arg(path, file.errorString());
    return saved;
}

bool writelevelfile(const QString &path, const levelrecord &record, QString *error)
{
    return saveTextFile(
        path, [&record](QIODevice &out) { return writelevellines(out, record); }, error);
}

QString plainNameProblem(const QString &name)
{
    if (name.contains(u'/'))
        return QStringLiteral("A name cannot contain \"/\": it must name a file in this folder.");
    if (name == u"." || name == u"..")
        return QStringLiteral("\"%1\" cannot be used as a name.").arg(name);
    return {};
}

} // namespace files
