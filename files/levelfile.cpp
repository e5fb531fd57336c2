// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"

#include "files/ordinaryfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace files {

std::optional<levelrecord> readlevelfile(const QString &path, QString *error)
{
    return readFileContent(
        path, {QStringLiteral("The level file"), QStringLiteral("cannot be played")},
        [](QIODevice &in, QString *reason) { return readlevellines(in, reason); }, error);
}

bool saveTextFile(const QString &path, const std::function<bool(QIODevice &)> &writeLines,
                  QString *error)
{
    const QString name = QFileInfo(path).fileName();
    // A save through a link would write wherever the link leads, outside the folder too.
    if (QFileInfo(path).isSymLink()) {
        if (error)
            *error = QStringLiteral("\"%1\" could not be saved: it is a link to another file. Any earlier file of "
                                    "that name is unchanged.")
                         .arg(name);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered, each write says how much of it reached the file. Buffered, a write that a
    // full device cuts short goes unnoticed, and commit() would put the cut file in place of
    // the earlier one.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeLines(file) && file.commit();
    if (!saved && error)
        *error = QStringLiteral("\"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
                     .arg(name, file.errorString());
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
    // "." and ".." among them.
    if (name.startsWith(u'.'))
        return QStringLiteral("A name cannot begin with \".\": the file would be hidden.");
    // A line break would split the name line of the file in two.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("A name cannot contain a line break or another control character.");
    return {};
}

} // namespace files
