// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

namespace tk {

// A single-selection list, indexed from 0.
class ListBox : public Control {
public:
    ListBox(Container &parent, const Rect &twips);

    void addItem(const QString &text);
    void addItems(const QStringList &texts);
    void clear();
    int listCount() const;
    QString list(int index) const;

    bool selected(int index) const;
    // Selecting a line scrolls it into view.
    void setSelected(int index, bool selected);
    int selCount() const;
    // The selected entry's text; empty when none is selected.
    QString text() const;

    // A line wider than the list shows its beginning and its end around "…", cut by its
    // width in the list's font; the list has no horizontal scroll bar.
    void setLongLinesCut();

    // A screen reader hears the lines the player moves to, and nothing of the selections
    // the program makes: a list that moves by itself would talk without end.
    void setSelectionUnheard();

    void setFocus();

    // Raised whenever the selection changes, by the player or by the program, and by a
    // click on the line already selected.
    std::function<void()> onClick;
    // Raised by a double-click on a line, after the click that selected it.
    std::function<void()> onDblClick;

private:
    QListWidget *listWidget() const;
};

} // namespace tk
