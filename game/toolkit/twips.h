// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QRect>
#include <QSize>

namespace tk {

// Layouts are given in twips; 15 of them make one device-independent pixel,
// so Qt's own scaling keeps them right on high-DPI screens.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    const int half = twipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / twipsPerPixel;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

inline QRect toPixels(const Rect &r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

inline QSize toPixels(const Size &s)
{
    return {pixels(s.width), pixels(s.height)};
}

} // namespace tk
