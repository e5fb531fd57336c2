// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colournames.h"

#include "colours/colourcodes.h"

#include <QCoreApplication>

#include <array>

namespace colours {

namespace {

// The families wl, rl, ol, yl, gl, lbl, bl and vl, in the order of the code table.
constexpr std::array<const char *, 8> families{
    QT_TRANSLATE_NOOP("colours", "grey"),   QT_TRANSLATE_NOOP("colours", "red"),
    QT_TRANSLATE_NOOP("colours", "orange"), QT_TRANSLATE_NOOP("colours", "yellow"),
    QT_TRANSLATE_NOOP("colours", "green"),  QT_TRANSLATE_NOOP("colours", "cyan"),
    QT_TRANSLATE_NOOP("colours", "blue"),   QT_TRANSLATE_NOOP("colours", "violet")};

// Shade 2 is each family's full colour; paler above it, deeper below. Each puts the shade to
// the family's name as its language does.
constexpr std::array<const char *, 6> shades{
    QT_TRANSLATE_NOOP("colours", "very pale %1"), QT_TRANSLATE_NOOP("colours", "pale %1"),
    QT_TRANSLATE_NOOP("colours", "%1"),           QT_TRANSLATE_NOOP("colours", "deep %1"),
    QT_TRANSLATE_NOOP("colours", "dark %1"),      QT_TRANSLATE_NOOP("colours", "very dark %1")};

// The greys read better by their own names.
constexpr std::array<const char *, 6> greys{
    QT_TRANSLATE_NOOP("colours", "white"),     QT_TRANSLATE_NOOP("colours", "light grey"),
    QT_TRANSLATE_NOOP("colours", "silver"),    QT_TRANSLATE_NOOP("colours", "grey"),
    QT_TRANSLATE_NOOP("colours", "dark grey"), QT_TRANSLATE_NOOP("colours", "black")};

} // namespace

QString plainName(QStringView code)
{
    for (std::size_t i = 0; i < codeTable.size(); ++i) {
        if (code != QStringView(codeTable[i].code))
            continue;
        const std::size_t family = i / shades.size();
        const std::size_t shade = i % shades.size();
        if (family == 0)
            return QCoreApplication::translate("colours", greys[shade]);
        return QCoreApplication::translate("colours", shades[shade])
            .arg(QCoreApplication::translate("colours", families[family]));
    }
    return {};
}

QString spokenCode(QStringView code)
{
    return code.toString() + QStringLiteral(", ") + plainName(code);
}

} // namespace colours
