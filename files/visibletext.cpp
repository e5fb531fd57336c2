// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/visibletext.h"

#include "files/nativename.h"

#include <QStringList>

namespace files {

bool misleadsDisplay(QChar c)
{
    const char16_t code = c.unicode();
    // Unicode's Bidi_Control characters, the two separators, and the zero-width space, joiners
    // and word joiner, with the byte-order mark, which is a zero-width no-break space too.
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029
           || (code >= 0x200B && code <= 0x200D) || code == 0x2060 || code == 0xFEFF;
}

namespace {

enum class Backslash { AsIs, Doubled };

QString escaped(const char *prefix, uint value, int digits)
{
    return QLatin1StringView(prefix) + QString::number(value, 16).rightJustified(digits, u'0').toUpper();
}

// The text as pieces that show one character each, a surrogate pair whole, so that a cut
// between pieces never splits one.
QStringList shownPieces(QStringView text, Backslash backslash)
{
    QStringList pieces;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            pieces << text.sliced(at, 2).toString();
            ++at;
        } else if (standsForByte(c)) {
            pieces << escaped("\\x", c.unicode() & 0xFF, 2);
        } else if (c == u'\\' && backslash == Backslash::Doubled) {
            pieces << QStringLiteral("\\\\");
        } else if (c.category() == QChar::Other_Control || misleadsDisplay(c) || c.isSurrogate()) {
            pieces << escaped("\\u", c.unicode(), 4);
        } else {
            pieces << QString(c);
        }
    }
    return pieces;
}

QString elided(const QStringList &pieces)
{
    qsizetype total = 0;
    for (const QString &piece : pieces)
        total += piece.size();
    if (total <= longestShownName)
        return pieces.join(QString());
    const QString gap = QStringLiteral("…");
    const qsizetype room = longestShownName - gap.size();
    QString front;
    qsizetype first = 0;
    while (front.size() + pieces[first].size() <= (room + 1) / 2)
        front += pieces[first++];
    QString back;
    qsizetype last = pieces.size();
    while (last > first && front.size() + back.size() + pieces[last - 1].size() <= room)
        back.prepend(pieces[--last]);
    return front + gap + back;
}

} // namespace

QString shownName(QStringView name)
{
    // Each character shows as one at least, so the ends that can show are in the first and
    // last characters this many; a name of megabytes is never gone through whole.
    if (name.size() > 2 * longestShownName)
        return elided(shownPieces(name.first(longestShownName), Backslash::AsIs)
                      + shownPieces(name.last(longestShownName), Backslash::AsIs));
    return elided(shownPieces(name, Backslash::AsIs));
}

QString visibleText(QStringView text)
{
    return shownPieces(text, Backslash::Doubled).join(QString());
}

QString visibleBytes(QByteArrayView bytes)
{
    return visibleText(decodedName(bytes));
}

} // namespace files
