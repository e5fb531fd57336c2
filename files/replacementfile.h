// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QIODevice;

namespace files {

// Writes a new file beside `path`, with what `writeContent` writes, and renames it over
// `path` only once everything is written, so a failed write leaves any earlier file of that
// name as it was. A link is never written through, even one put in the file's place during
// the save: a rename replaces a link. A save over an existing link is refused.
bool saveFile(const QString &path, const std::function<bool(QIODevice &)> &writeContent, QString *error);

// Removes from `folder` the new files of saves that never ended, a killed game's, once
// they are older than `age`, so that a save still under way keeps its own. Only names of
// the writer's own pattern are removed, and only ordinary files of this user.
void removeLeftReplacements(const QString &folder, std::chrono::seconds age);

} // namespace files
