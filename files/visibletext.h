// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace files {

// A line or paragraph separator, or one of the characters that change the direction of the
// text around them: in a name they split a list's line, or make the name show as another
// ("evil" U+202E "abc.lev" shows as "evilvel.cba").
bool misleadsDisplay(QChar c);

// The text as it can be shown on one line and read as it is: each control character, line
// or paragraph separator and direction control as \u and its four hex digits, a backslash as
// \\, everything else as it stands.
QString visibleText(QStringView text);

} // namespace files
