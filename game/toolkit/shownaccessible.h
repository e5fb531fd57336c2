// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QAccessibleWidget>

namespace tk::detail {

// A widget a screen reader is told of in a role of our choosing. Qt's own interface for it
// would be named by the text it shows; this one is too, unless a name is set.
template <typename Widget>
class ShownAccessible : public QAccessibleWidget {
public:
    ShownAccessible(Widget *shown, QAccessible::Role role) : QAccessibleWidget(shown, role) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? shown()->text() : text;
    }

protected:
    Widget *shown() const { return static_cast<Widget *>(widget()); }
};

} // namespace tk::detail
