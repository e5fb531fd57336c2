// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/cellspeech.h"

namespace files {

QString cellPosition(int cell)
{
    constexpr int rows = 5;
    return QChar(u'a' + cell / rows) + QString::number(cell % rows + 1);
}

QString spokenCell(const QString &position, const QString &caption)
{
    if (caption == u"ON")
        return position + QStringLiteral(", lit");
    if (caption == u"OFF")
        return position + QStringLiteral(", dark");
    if (caption.trimmed().isEmpty())
        return position;
    return position + QStringLiteral(", ") + caption;
}

} // namespace files
