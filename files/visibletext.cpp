// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/visibletext.h"

#include <algorithm>

namespace files {

bool misleadsDisplay(QChar c)
{
    const char16_t code = c.unicode();
    // Unicode's Bidi_Control characters, and the two separators.
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029;
}

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (c.category() == QChar::Other_Control || misleadsDisplay(c))
            shown += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
        else
            shown += c;
    }
    return shown;
}

namespace {

// The length of the UTF-8 sequence that `lead` begins, if it is a sequence's lead.
int sequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte >= 0xC2 && byte < 0xE0 ? 2 : byte >= 0xE0 && byte < 0xF0 ? 3 : byte >= 0xF0 && byte < 0xF5 ? 4 : 0;
}

} // namespace

QString visibleBytes(QByteArrayView bytes)
{
    QString shown;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes[at]);
        const QByteArrayView sequence = bytes.sliced(at, std::min<qsizetype>(length, bytes.size() - at));
        // Decoding and encoding again gives the same bytes only for a whole, shortest,
        // valid sequence; anything else comes back as a replacement character.
        const QString character = QString::fromUtf8(sequence);
        if (length > 0 && character.toUtf8() == sequence) {
            shown += visibleText(character);
            at += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(bytes[at]), 16).rightJustified(2, u'0').toUpper();
            ++at;
        }
    }
    return shown;
}

} // namespace files
