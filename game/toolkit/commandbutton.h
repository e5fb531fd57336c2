// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/color.h"
#include "game/toolkit/control.h"

#include <QString>

#include <functional>

namespace tk {

namespace detail {
class ButtonWidget;
}

enum class ButtonStyle {
    Standard, // the platform's own button
    Graphical // paints its face in its background colour
};

class CommandButton : public Control {
public:
    CommandButton(Container &parent, const Rect &twips, const QString &caption = {},
                  ButtonStyle style = ButtonStyle::Standard);

    QString caption() const;
    void setCaption(const QString &caption);

    // Underlines the letter in the caption, at the start of a word where it can, and lets
    // Alt with it press the button; the caption itself stays as it is. A caption without
    // the letter shows none.
    void setMnemonic(QChar letter);

    bool enabled() const;
    void setEnabled(bool enabled);

    ColorValue backColor() const;
    void setBackColor(ColorValue color);

    // Presses the button as the player would: nothing happens while it or its window is disabled.
    void press();

    // Names the button for screen readers from its caption, now and after every change
    // of the caption, for buttons whose caption is a state ("ON") rather than a name.
    void setSpokenName(std::function<QString(const QString &caption)> name);
    // Reads the button as a check box, checked while `on` holds for its caption, and tells a
    // screen reader of each change of that state: for buttons that show an on/off state.
    void setSpokenState(std::function<bool(const QString &caption)> on);
    // Asks `on` again, for a state that depends on more than the caption.
    void updateSpokenState();

    void setFocus();

    // A marked button draws a frame over its edge, in its caption's colour, and tells
    // a screen reader so in its description.
    bool marked() const;
    void setMarked(bool marked, const QString &description = {});

    // Raised by a press of the enabled button, from the mouse or the keyboard.
    std::function<void()> onClick;

private:
    detail::ButtonWidget *button() const;
    // The caption as the widget shows it: its own '&'s doubled, so that a caption never
    // makes a mnemonic of its own, and one before the mnemonic's letter.
    QString shownText() const;

    QString m_caption;
    QChar m_mnemonic;
    std::function<QString(const QString &)> m_spokenName;
    std::function<bool(const QString &)> m_spokenState;
};

} // namespace tk
