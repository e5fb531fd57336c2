// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tools/levelmaker/colourscheme.h"

#include <algorithm>
#include <cmath>

namespace levelmaking {

namespace {

// Lit and dark cells are what the player reads, so they need the contrast of body
// text; the background only has to set the cells off from the window.
constexpr double cellContrast = 4.5;
constexpr double backgroundContrast = 1.5;

double linear(unsigned channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(colours::ColorValue value)
{
    return 0.2126 * linear(value & 0xFF) + 0.7152 * linear((value >> 8) & 0xFF) + 0.0722 * linear((value >> 16) & 0xFF);
}

} // namespace

double contrastRatio(colours::ColorValue one, colours::ColorValue other)
{
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QString schemeProblem(const ColourScheme &scheme)
{
    const auto lit = colours::valueOfCode(scheme.lit);
    const auto dark = colours::valueOfCode(scheme.dark);
    const auto back = colours::valueOfCode(scheme.back);
    if (!lit || !dark || !back)
        return QStringLiteral("%1, %2, %3: not all are colour codes").arg(scheme.lit, scheme.dark, scheme.back);
    const struct {
        colours::ColorValue one, other;
        double least;
        const char *what;
    } pairs[] = {
        {*lit, *dark, cellContrast, "lit and dark cells"},
        {*lit, *back, backgroundContrast, "lit cells and background"},
        {*dark, *back, backgroundContrast, "dark cells and background"},
    };
    for (const auto &pair : pairs) {
        const double ratio = contrastRatio(pair.one, pair.other);
        if (ratio < pair.least)
            return QStringLiteral("%1, %2, %3: %4 differ by %5, less than %6")
                .arg(scheme.lit, scheme.dark, scheme.back, QLatin1String(pair.what))
                .arg(ratio, 0, 'f', 2)
                .arg(pair.least);
    }
    return {};
}

} // namespace levelmaking
