// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/decimaltext.h"

#include <QStringView>

namespace files {

// Checks the form of the text first, so the conversion after it can neither fail nor overflow.
std::optional<qint64> decimalValue(const QString &text)
{
    const QStringView digits = QStringView(text).mid(text.startsWith(u'-') ? 1 : 0);
    // Any 18 digits fit 64 bits, 19 may not. "0" passes, "007" does not.
    if (digits.isEmpty() || digits.size() > 18 || (digits.size() > 1 && digits.front() == u'0'))
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 value = digits.toLongLong();
    // "-0" is refused, leaving zero one spelling.
    if (text.startsWith(u'-'))
        return value == 0 ? std::nullopt : std::optional<qint64>(-value);
    return value;
}

} // namespace files
