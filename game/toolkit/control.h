// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/twips.h"

#include <QPointer>
#include <QWidget>

namespace tk {

// Anything controls can be placed on: a window, a frame, a picture box.
class Container {
public:
    virtual QWidget *widget() const = 0;

protected:
    ~Container() = default;
};

// A child control with its geometry kept in twips, so left and top read back as set.
class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    int left() const { return m_rect.left; }
    int top() const { return m_rect.top; }
    void setLeft(int twips);
    void setTop(int twips);
    int width() const { return m_rect.width; }
    void setWidth(int twips);
    Rect rect() const { return m_rect; }

    void setVisible(bool visible);

    // Puts the control above its siblings, whatever the order they were made in.
    void bringToFront();

    // What a screen reader says for the control.
    void setAccessibleName(const QString &name);
    // What a screen reader says after the name, when it comes to the control.
    void setAccessibleDescription(const QString &description);

    // The Qt widget behind the control, for the toolkit and for tests that drive it.
    QWidget *widget() const { return m_widget; }

protected:
    Control(QWidget *widget, const Rect &twips);
    void place();
    // The twips that `room` lacks for `needed` pixels, in a translation; 0 where it has
    // them, and always in English, whose layouts are the design.
    static int twipsLackingFor(int needed, int room);
    // One made before would read the control as it was; the next one asked for reads it anew.
    void forgetAccessibleInterface();

private:
    QPointer<QWidget> m_widget;
    Rect m_rect;
};

} // namespace tk
