// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/nativename.h"

#include <QStringDecoder>

#include <algorithm>

namespace files {

namespace {

// The length of the UTF-8 sequence that `lead` begins, if it is a sequence's lead.
int sequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80                   ? 1
           : byte >= 0xC2 && byte < 0xE0 ? 2
           : byte >= 0xE0 && byte < 0xF0 ? 3
           : byte >= 0xF0 && byte < 0xF5 ? 4
                                         : 0;
}

} // namespace

QString decodedText(QByteArrayView native)
{
    QStringDecoder whole(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = whole.decode(native);
    if (!whole.hasError())
        return text;
    text.clear();
    text.reserve(native.size());
    qsizetype at = 0;
    while (at < native.size()) {
        const int length = sequenceLength(native[at]);
        if (length == 1) {
            text += QLatin1Char(native[at++]);
            continue;
        }
        // Decoding and encoding again gives the same bytes only for a whole, shortest,
        // valid sequence; anything else comes back as a replacement character. A byte-order
        // mark is a character of the text, as any other.
        const QByteArrayView sequence = native.sliced(at, std::min<qsizetype>(length, native.size() - at));
        QString character;
        if (length > 0) {
            QStringDecoder decoder(QStringConverter::Utf8,
                                   QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
            character = decoder.decode(sequence);
        }
        if (length > 0 && character.toUtf8() == sequence) {
            text += character;
            at += length;
        } else {
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(native[at])));
            ++at;
        }
    }
    return text;
}

QByteArray encodedText(QStringView name)
{
    QByteArray native;
    native.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const bool pair = name[at].isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate();
        if (pair) {
            ++at;
        } else if (standsForByte(name[at])) {
            native += name.sliced(run, at - run).toUtf8();
            native += char(name[at].unicode() & 0xFF);
            run = at + 1;
        }
    }
    native += name.sliced(run).toUtf8();
    return native;
}

} // namespace files
