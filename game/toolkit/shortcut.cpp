// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/shortcut.h"

#include "game/toolkit/window.h"

#include <QShortcut>

namespace tk {

Shortcut::Shortcut(Window &window, const QKeySequence &keys)
    : m_shortcut(new QShortcut(keys, window.widget()))
{
    QObject::connect(m_shortcut, &QShortcut::activated, m_shortcut, [this] {
        if (onActivated)
            onActivated();
    });
}

// Its handler speaks of this object, so the key goes with it.
Shortcut::~Shortcut()
{
    delete m_shortcut;
}

} // namespace tk
