// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/frame.h"

#include <QGroupBox>

namespace tk {

Frame::Frame(Container &parent, const Rect &twips, const QString &caption)
    : Control(new QGroupBox(caption, parent.widget()), twips)
{
}

QString Frame::caption() const
{
    return static_cast<QGroupBox *>(widget())->title();
}

} // namespace tk
