// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QKeySequence>

#include <functional>

class QShortcut;

namespace tk {

class Window;

// A key that raises a handler while its window is active and enabled.
class Shortcut {
public:
    Shortcut(Window &window, const QKeySequence &keys);
    Shortcut(const Shortcut &) = delete;
    Shortcut &operator=(const Shortcut &) = delete;

    std::function<void()> onActivated;

    // The Qt shortcut behind it, for tests that drive it.
    QShortcut *shortcut() const { return m_shortcut; }

private:
    QShortcut *m_shortcut;
};

} // namespace tk
