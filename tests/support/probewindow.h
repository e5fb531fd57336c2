// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/window.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// A window of the toolkit's own with one graphical button, for the toolkit's suites.
namespace fixtures {

class ProbeWindow : public tk::Window {
public:
    explicit ProbeWindow(tk::WindowStyle style = {}) : Window(QStringLiteral("Probe"), {4275, 4290}, style) {}

    int loadCount = 0;
    tk::CommandButton cell{*this, {120, 480, 735, 615}, QStringLiteral(" "), tk::ButtonStyle::Graphical};

protected:
    void Form_Load() override { ++loadCount; }
};

inline QColor centreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 4);
}

} // namespace fixtures
