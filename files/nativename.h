// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace files {

// A file name as the system gives it, bytes that need not be UTF-8, as a text that gives the
// same bytes back, so that a file whose name is no UTF-8 is listed and opened as any other.
// Each byte that is no part of UTF-8 stands as the lone surrogate U+DC80 … U+DCFF, which no
// UTF-8 encodes: the text of a UTF-8 name is the name itself.
QString decodedName(QByteArrayView native);
QByteArray encodedName(QStringView name);

// Whether `c`, where it is not the second half of a surrogate pair, stands for such a byte,
// the byte being its low eight bits.
inline bool standsForByte(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

} // namespace files
