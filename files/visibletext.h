// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace files {

// A line or paragraph separator, one of the characters that change the direction of the
// text around them, or one that takes no room: in a name they split a list's line, or make
// the name show as another ("evil" U+202E "abc.lev" shows as "evilvel.cba", "a" U+200B
// "b.sav" as "ab.sav").
bool misleadsDisplay(QChar c);
// Of those, the characters that take no room: the zero-width space and joiners, the word
// joiner and the byte-order mark, a zero-width no-break space.
bool takesNoRoom(QChar c);

// A name as the windows show it: as it is, but on one line and read as it is, each control
// character, line or paragraph separator, direction control and character that takes no
// room as \u and its four hex digits, and each byte of a file name that is no UTF-8 (see
// decodedText) as \x and its two hex digits. A name longer than any window has room for
// keeps that many characters at each end around "…", so that no window lays out megabytes;
// each window cuts what does not fit its own width.
QString shownName(QStringView name);

// The characters shownName keeps at each end of a longer name: more than a file name can
// have, and more than a screen's width shows.
inline constexpr qsizetype shownNameEnds = 256;

// The same for the checker's report, whole and read back without doubt: a backslash as \\,
// so that an escape and a name that spells one stay apart.
QString visibleText(QStringView text);

// The same for bytes that should be UTF-8, such as a path as the system gives it.
QString visibleBytes(QByteArrayView bytes);

} // namespace files
