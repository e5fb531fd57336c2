// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace files {

// A file name, or a line of a file, as the system gives it, bytes that need not be UTF-8, as
// a text that gives the same bytes back, so that a file whose name is no UTF-8 is listed and
// opened as any other, and a line is written back as it was read. Each byte that is no part
// of UTF-8 stands as the lone surrogate U+DC80 … U+DCFF, which no UTF-8 encodes: the text of
// UTF-8 is the text itself, a byte-order mark included.
QString decodedText(QByteArrayView native);
QByteArray encodedText(QStringView name);

// Whether `c`, where it is not the second half of a surrogate pair, stands for such a byte,
// the byte being its low eight bits.
inline bool standsForByte(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

} // namespace files
