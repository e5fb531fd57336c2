// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArrayView>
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

// The same for bytes that should be UTF-8, such as a path as the system gives it: each byte
// that is no part of UTF-8 is shown as \x and its two hex digits.
QString visibleBytes(QByteArrayView bytes);

} // namespace files
