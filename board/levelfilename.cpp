// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/levelfilename.h"

namespace board {

namespace {

constexpr QLatin1String prefix("level");
constexpr QLatin1String suffix(".lev");

} // namespace

QString levelFileName(qint16 level)
{
    return prefix + QString::number(level) + suffix;
}

std::optional<qint16> levelNumberOf(const QString &file)
{
    if (file.size() <= prefix.size() + suffix.size() || !file.startsWith(prefix) || !file.endsWith(suffix))
        return std::nullopt;
    bool ok = false;
    const qint16 number =
        QStringView(file).sliced(prefix.size(), file.size() - prefix.size() - suffix.size()).toShort(&ok);
    // toShort() also takes a sign, blanks or leading zeros; only the name built back
    // from the number is that number's file.
    if (!ok || levelFileName(number) != file)
        return std::nullopt;
    return number;
}

} // namespace board
