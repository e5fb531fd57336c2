// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/label.h"

#include <QLabel>

namespace tk {

Label::Label(Container &parent, const Rect &twips, const QString &caption)
    : Control(new QLabel(caption, parent.widget()), twips)
{
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString Label::caption() const
{
    return label()->text();
}

void Label::setCaption(const QString &caption)
{
    label()->setText(caption);
}

void Label::setPanelStyle()
{
    label()->setAlignment(Qt::AlignCenter);
    label()->setWordWrap(true);
    label()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label()->setAutoFillBackground(true);
    label()->setFocusPolicy(Qt::StrongFocus);
}

void Label::setFocus()
{
    label()->setFocus();
}

void Label::setBuddy(const Control &control)
{
    label()->setBuddy(control.widget());
}

QLabel *Label::label() const
{
    return static_cast<QLabel *>(widget());
}

} // namespace tk
