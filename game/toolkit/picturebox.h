// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/color.h"
#include "game/toolkit/control.h"

namespace tk {

namespace detail {
class ColourPanel;
}

// A sunken panel filled with its background colour.
class PictureBox : public Control, public Container {
public:
    PictureBox(Container &parent, const Rect &twips);

    ColorValue backColor() const;
    void setBackColor(ColorValue color);

    QWidget *widget() const override { return Control::widget(); }

private:
    detail::ColourPanel *panel() const;
};

} // namespace tk
