// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

#include <optional>

namespace help {

// A help file longer than this is refused rather than laid out whole.
inline constexpr qint64 maxHelpFileBytes = 256 * 1024;

// The path of the ordinary file of that name in the working directory, matched
// without regard to case as the original platform matches names; a file whose name
// matches exactly wins. Empty when there is none.
QString locateHelpFile(const QString &name);

// The same for the help file in the program's language, which stands beside the one named
// with the language's code added, as its catalogue is named: "help_de.hlp" beside
// "help.hlp". The one named where there is none, and in English.
QString locateTranslatedHelpFile(const QString &name);

// The Markdown text of a help file, or nullopt when it cannot be read or is no
// ordinary file.
std::optional<QString> readHelpFile(const QString &path);

} // namespace help
