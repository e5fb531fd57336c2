// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/color.h"

#include <QApplication>
#include <QPalette>

namespace tk {

QColor resolveColor(ColorValue value)
{
    if (value == buttonFace)
        return QApplication::palette("QPushButton").color(QPalette::Button);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace tk
