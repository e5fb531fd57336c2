// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colournames.h"

#include "colours/colourcodes.h"

#include <array>

namespace colours {

namespace {

// The families wl, rl, ol, yl, gl, lbl, bl and vl, in the order of the code table.
constexpr std::array<const char16_t *, 8> families{u"grey", u"red", u"orange", u"yellow",
                                                    u"green", u"cyan", u"blue", u"violet"};

// Shade 2 is each family's full colour; paler above it, deeper below.
constexpr std::array<const char16_t *, 6> shades{u"very pale ", u"pale ", u"", u"deep ", u"dark ", u"very dark "};

// The greys read better by their own names.
constexpr std::array<const char16_t *, 6> greys{u"white", u"light grey", u"silver", u"grey", u"dark grey", u"black"};

} // namespace

QString plainName(QStringView code)
{
    for (std::size_t i = 0; i < codeTable.size(); ++i) {
        if (code != QStringView(codeTable[i].code))
            continue;
        const std::size_t family = i / shades.size();
        const std::size_t shade = i % shades.size();
        if (family == 0)
            return QString::fromUtf16(greys[shade]);
        return QString::fromUtf16(shades[shade]) + QString::fromUtf16(families[family]);
    }
    return {};
}

QString spokenCode(QStringView code)
{
    return code.toString() + QStringLiteral(", ") + plainName(code);
}

} // namespace colours
