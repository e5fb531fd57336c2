// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/visibletext.h"

#include "files/nativename.h"

namespace files {

bool takesNoRoom(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x200B && code <= 0x200D) || code == 0x2060 || code == 0xFEFF;
}

bool misleadsDisplay(QChar c)
{
    const char16_t code = c.unicode();
    // Unicode's Bidi_Control characters and the two separators.
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029 || takesNoRoom(c);
}

namespace {

enum class Backslash { AsIs, Doubled };

QString escaped(const char *prefix, uint value, int digits)
{
    return QLatin1StringView(prefix) + QString::number(value, 16).rightJustified(digits, u'0').toUpper();
}

// The text on one line and read as it is, each character that would hide, spoof or split
// it escaped.
QString readable(QStringView text, Backslash backslash)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            shown += text.sliced(at, 2);
            ++at;
        } else if (standsForByte(c)) {
            shown += escaped("\\x", c.unicode() & 0xFF, 2);
        } else if (c == u'\\' && backslash == Backslash::Doubled) {
            shown += QStringLiteral("\\\\");
        } else if (c.category() == QChar::Other_Control || misleadsDisplay(c) || c.isSurrogate()) {
            shown += escaped("\\u", c.unicode(), 4);
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

QString shownName(QStringView name)
{
    if (name.size() <= 2 * shownNameEnds)
        return readable(name, Backslash::AsIs);
    // A surrogate pair stays whole on either side of the cut.
    const qsizetype front = name[shownNameEnds - 1].isHighSurrogate() ? shownNameEnds - 1 : shownNameEnds;
    const qsizetype back = name[name.size() - shownNameEnds].isLowSurrogate() ? shownNameEnds - 1 : shownNameEnds;
    return readable(name.first(front), Backslash::AsIs) + QStringLiteral("…")
           + readable(name.last(back), Backslash::AsIs);
}

QString visibleText(QStringView text)
{
    return readable(text, Backslash::Doubled);
}

QString visibleBytes(QByteArrayView bytes)
{
    return visibleText(decodedText(bytes));
}

} // namespace files
