// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"
#include "files/ordinaryfile.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace files {

// Far more than any level file or saved game holds, a few hundred bytes: a larger one is
// refused unread, so that no window lays out, and no program keeps, megabytes of it.
inline constexpr qint64 maxLevelFileBytes = 64 * 1024;

// Reads a whole level file, one of maxLevelFileBytes at most. On failure `error` holds a
// sentence naming the file.
std::optional<levelrecord> readLevelFile(const FilePath &path, QString *error, Links links = Links::Follow);

// Writes a new file beside `path` and renames it over `path` only once everything is
// written, so a failed write leaves any earlier file of that name as it was. A link is
// never written through, even one put in the file's place during the save: a rename
// replaces a link. A save over an existing link is refused.
bool saveTextFile(const QString &path, const std::function<bool(QIODevice &)> &writeLines,
                  QString *error);

bool writeLevelFile(const QString &path, const levelrecord &record, QString *error);

// Typed names stand for a file in the working directory that the pickers list, and
// nothing else. Returns why `name` cannot, or an empty text when it can.
QString plainNameProblem(const QString &name);

} // namespace files
