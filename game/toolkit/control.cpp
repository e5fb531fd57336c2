// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/control.h"

#include "translations/language.h"

#include <QAccessible>

#include <algorithm>

namespace tk {

Control::Control(QWidget *widget, const Rect &twips) : m_widget(widget), m_rect(twips)
{
    place();
    m_widget->show();
}

Control::~Control()
{
    // A parent widget destroyed earlier takes this one with it; the QPointer is then null and the
    // delete does nothing.
    delete m_widget.data();
}

void Control::setLeft(int twips)
{
    m_rect.left = twips;
    place();
}

void Control::setWidth(int twips)
{
    m_rect.width = twips;
    place();
}

int Control::twipsLackingFor(int needed, int room)
{
    // English keeps its design whatever the font: room is a translation's to ask for.
    if (language::current().isEmpty())
        return 0;
    return std::max(0, needed - pixels(room)) * twipsPerPixel;
}

void Control::setTop(int twips)
{
    m_rect.top = twips;
    place();
}

void Control::setVisible(bool visible)
{
    m_widget->setVisible(visible);
}

void Control::bringToFront()
{
    m_widget->raise();
}

void Control::setAccessibleName(const QString &name)
{
    // Every refresh pass names the cells again; a screen reader hears only a change.
    if (m_widget->accessibleName() != name)
        m_widget->setAccessibleName(name);
}

void Control::setAccessibleDescription(const QString &description)
{
    if (m_widget->accessibleDescription() != description)
        m_widget->setAccessibleDescription(description);
}

void Control::forgetAccessibleInterface()
{
    // The query makes an interface if none is cached. CommandButton sets spokenAsState before
    // calling this, so the next query yields the check box.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(m_widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Control::place()
{
    // Worked out from the stored twips, so pixel rounding never builds up over moves.
    m_widget->setGeometry(toPixels(m_rect));
}

} // namespace tk
