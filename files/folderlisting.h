// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace files {

// The ordinary files of the working directory whose names match `pattern` (such as
// "*.lev", matched without regard to case), and links to such files: no folders, no
// hidden files, no pipes or devices, no links to anything else. Sorted by name ignoring
// case, with numbers in their natural order, so that level2 comes before level10. A name
// that is no UTF-8 is listed as decodedText gives it. No list at all when the folder cannot
// be read.
std::optional<QStringList> listWorkingFolder(const QString &pattern);

} // namespace files
