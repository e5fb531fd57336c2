// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

namespace tk {

namespace detail {
class LabelWidget;
}

class Label : public Control {
public:
    Label(Container &parent, const Rect &twips, const QString &caption = {});

    QString caption() const;
    void setCaption(const QString &caption);

    // The caption centred and wrapped on a sunken panel of the window's own colour, which
    // hides whatever lies behind the label, and which can take the focus.
    void setPanelStyle();
    void setFocus();
    // Breaks a caption too long for one line at its spaces, into the lines below.
    void setWordWrap();

    // The twips the label lacks to show its caption whole on one line in the first `room`
    // twips of it, where a control beside it covers the rest: what a translation longer than
    // the design's words needs, which its window may give it; 0 where the caption fits,
    // and in English.
    int twipsLackingWithin(int room) const;

    // The control the label names, which a screen reader then reads by the label's caption.
    void setBuddy(const Control &control);

    // A screen reader reads the label as a notice and speaks each new caption as it is shown,
    // wherever the focus is.
    void setSpokenAsNotice();

private:
    detail::LabelWidget *label() const;
};

} // namespace tk
