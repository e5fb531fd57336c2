// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QKeySequence>
#include <QPointer>

#include <functional>

class QShortcut;

namespace tk {

class Window;

// A key that raises a handler while its window is active and enabled.
class Shortcut {
public:
    Shortcut(Window &window, const QKeySequence &keys);
    ~Shortcut();
    Shortcut(const Shortcut &) = delete;
    Shortcut &operator=(const Shortcut &) = delete;

    std::function<void()> onActivated;

private:
    // Owned by the window's widget, which may go first.
    QPointer<QShortcut> m_shortcut;
};

} // namespace tk
