// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"
#include "files/ordinaryfile.h"

#include <QString>

#include <optional>

namespace files {

// Reads a whole level file. On failure `error` holds a sentence naming the file.
std::optional<levelrecord> readLevelFile(const FilePath &path, QString *error);

bool writeLevelFile(const QString &path, const levelrecord &record, QString *error);

} // namespace files
