// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"

#include "files/replacementfile.h"

#include <QCoreApplication>

#include <optional>

namespace files {

// Joins the line format of a level record to the shared helpers for reading and saving files, so
// that the format code sees only an open device and never a path.
std::optional<levelrecord> readLevelFile(const FilePath &path, QString *error, Links links)
{
    return readFileContent(
        path,
        {QCoreApplication::translate("files", "The level file"),
         QCoreApplication::translate("files", "cannot be played"), maxLevelFileBytes},
        [](QIODevice &in, QString *reason) { return readlevellines(in, reason); }, error, links);
}

bool writeLevelFile(const QString &path, const levelrecord &record, QString *error)
{
    // The record is captured by reference, not copied, so it must stay unchanged until the save
    // has ended.
    return saveFile(
        path, [&record](QIODevice &out) { return writelevellines(out, record); }, error);
}

} // namespace files
