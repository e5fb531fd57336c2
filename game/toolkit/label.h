// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

class QLabel;

namespace tk {

class Label : public Control {
public:
    Label(Container &parent, const Rect &twips, const QString &caption = {});

    QString caption() const;
    void setCaption(const QString &caption);

    // The caption centred and wrapped on a sunken panel of the window's own colour, which
    // hides whatever lies behind the label, and which can take the focus.
    void setPanelStyle();
    void setFocus();

    // The control the label names, which a screen reader then reads by the label's caption.
    void setBuddy(const Control &control);

private:
    QLabel *label() const;
};

} // namespace tk
