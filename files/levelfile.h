// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"
#include "files/ordinaryfile.h"

#include <QString>

#include <optional>

namespace files {

// Far more than any level file or saved game holds, a few hundred bytes: a larger one is
// refused unread, so that no window lays out, and no program keeps, megabytes of it.
inline constexpr qint64 maxLevelFileBytes = 64 * 1024;

// Reads a whole level file, one of maxLevelFileBytes at most. On failure `error` holds a
// sentence naming the file.
std::optional<levelrecord> readLevelFile(const FilePath &path, QString *error, Links links = Links::Follow);

bool writeLevelFile(const QString &path, const levelrecord &record, QString *error);

} // namespace files
