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

// A caption that marks its access key, as a translation chooses it: "&" stands before the
// letter that Alt presses the button with ("&Save", "E&xit"), and "&&" for "&" itself.
struct KeyedCaption {
    QString marked;
};
inline KeyedCaption keyed(const QString &marked)
{
    return {marked};
}

class CommandButton : public Control {
public:
    CommandButton(Container &parent, const Rect &twips, const QString &caption = {},
                  ButtonStyle style = ButtonStyle::Standard);
    // The caption is the text without its mark ("Save"); the key's letter is underlined.
    CommandButton(Container &parent, const Rect &twips, const KeyedCaption &caption);

    QString caption() const;
    // A caption set so has no key: every '&' in it is shown as it is.
    void setCaption(const QString &caption);
    // The letter Alt presses the button with, as it stands in the caption; none without a key.
    QChar accessKey() const;
    // The twips the button lacks to show its caption whole: what a translation longer than
    // the design's words needs, which its window may give it; 0 where the caption fits,
    // and in English.
    int twipsLacking() const;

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
    // makes a key of its own, and one before the key's letter.
    QString shownText() const;

    QString m_caption;
    // Where the key's letter stands in the caption; -1 without a key.
    qsizetype m_keyAt = -1;
    std::function<QString(const QString &)> m_spokenName;
    std::function<bool(const QString &)> m_spokenState;
};

} // namespace tk
