// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/toolbar.h"

#include "game/toolkit/window.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace tk {

QAction *ToolbarButton::menuEntry(const QString &text) const
{
    const auto entries = m_widget->menu()->actions();
    for (QAction *entry : entries) {
        if (entry->text() == text)
            return entry;
    }
    return nullptr;
}

Toolbar::Toolbar(Window &parent, int heightTwips)
    : Control(new QToolBar(parent.widget()), Rect{0, 0, parent.widget()->width() * twipsPerPixel, heightTwips}),
      m_window(parent)
{
    // The bar keeps its own face whatever colour its window is painted.
    toolBar()->setAutoFillBackground(true);
    toolBar()->setMovable(false);
    toolBar()->setFloatable(false);
    toolBar()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Qt's button for the buttons a narrow bar cannot show has no name of its own.
    if (auto *more = toolBar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QCoreApplication::translate("tk", "More buttons"));
}

ToolbarButton &Toolbar::addButton(const QString &caption, const QStringList &menuEntries)
{
    ToolbarButton &button = m_buttons.emplace_back();
    button.m_caption = caption;

    auto *widget = new QToolButton(toolBar());
    widget->setText(caption);
    widget->setPopupMode(QToolButton::MenuButtonPopup);
    widget->setAutoRaise(true);
    auto *menu = new QMenu(widget);
    for (const QString &entry : menuEntries) {
        if (entry.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QObject::connect(menu->addAction(entry), &QAction::triggered, widget, [this, entry] {
            if (onButtonMenuClick)
                onButtonMenuClick(ButtonMenu{entry});
        });
    }
    widget->setMenu(menu);
    QObject::connect(widget, &QToolButton::clicked, widget, [this, &button] {
        if (onButtonClick)
            onButtonClick(button);
    });
    button.m_widget = widget;
    toolBar()->addWidget(widget);
    return button;
}

void Toolbar::refresh()
{
    toolBar()->repaint();
}

void Toolbar::setShortcuts(const QString &entry, const QList<QKeySequence> &keys)
{
    for (const ToolbarButton &button : m_buttons) {
        if (QAction *action = button.menuEntry(entry)) {
            action->setShortcuts(keys);
            // A closed menu hears no keys; its window does.
            m_window.widget()->addAction(action);
        }
    }
}

void Toolbar::setEntryEnabled(const QString &entry, bool enabled)
{
    for (const ToolbarButton &button : m_buttons) {
        if (QAction *action = button.menuEntry(entry))
            action->setEnabled(enabled);
    }
}

void Toolbar::setMenuKey(ToolbarButton &button, const QKeySequence &key)
{
    button.m_menuKey = key;
    QToolButton *widget = button.widget();
    m_window.addShortcut({key}, [widget] {
        // As a menu opened from the keyboard on any desktop, it opens on its first entry,
        // so that Return chooses it and the arrow keys go on from it. The menu runs a loop
        // of its own, in which this comes once it is up.
        QMenu *menu = widget->menu();
        QTimer::singleShot(0, menu, [menu] {
            if (!menu->activeAction() && !menu->actions().isEmpty())
                menu->setActiveAction(menu->actions().constFirst());
        });
        widget->showMenu();
    });
    widget->setToolTip(QCoreApplication::translate("tk", "%1 (%2 opens its menu)")
                           .arg(button.caption(), key.toString(QKeySequence::NativeText)));
}

QToolBar *Toolbar::toolBar() const
{
    return static_cast<QToolBar *>(widget());
}

} // namespace tk
