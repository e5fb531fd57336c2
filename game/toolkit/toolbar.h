// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QAction;
class QToolBar;
class QToolButton;

namespace tk {

class Window;

// A drop-down button: the button itself raises ButtonClick, its arrow opens its menu.
class ToolbarButton {
public:
    QString caption() const { return m_caption; }
    // The key that opens its menu; empty when it has none.
    QKeySequence menuKey() const { return m_menuKey; }

    // The widget and menu entries behind the button, for tests that press them.
    QToolButton *widget() const { return m_widget; }
    QAction *menuEntry(const QString &text) const;

private:
    friend class Toolbar;
    QString m_caption;
    QKeySequence m_menuKey;
    QToolButton *m_widget = nullptr;
};

struct ButtonMenu {
    QString text;
};

// Docked at the top of its window over the full width.
class Toolbar : public Control {
public:
    Toolbar(Window &parent, int heightTwips);

    // An empty entry is a separator line.
    ToolbarButton &addButton(const QString &caption, const QStringList &menuEntries);
    const ToolbarButton &button(int index) const { return m_buttons.at(std::size_t(index)); }
    ToolbarButton &button(int index) { return m_buttons.at(std::size_t(index)); }

    void refresh();

    // Keys that choose a menu entry as a click on it does, shown beside it in the menu;
    // the first is the one shown.
    void setShortcuts(const QString &entry, const QList<QKeySequence> &keys);
    // Greys a menu entry, and its keys, while it has nothing to do.
    void setEntryEnabled(const QString &entry, bool enabled);
    // A key that opens the button's menu, as its arrow does.
    void setMenuKey(ToolbarButton &button, const QKeySequence &key);

    std::function<void(const ToolbarButton &)> onButtonClick;
    std::function<void(const ButtonMenu &)> onButtonMenuClick;

private:
    QToolBar *toolBar() const;

    Window &m_window;
    std::deque<ToolbarButton> m_buttons; // stable addresses for the handlers
};

} // namespace tk
