// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/listbox.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace tk {

namespace {

// Tells of a click on the line that is already the selection, which changes nothing
// and so raises no selection signal, but is a click all the same. A list that the program
// selects in while the keyboard is elsewhere: its current line, which a screen reader
// follows, catches up with the selection only when the list takes the focus.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

    std::function<void()> onClickSelected;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const QModelIndexList chosen = selectionModel()->selectedIndexes();
        if (!chosen.isEmpty() && chosen.first() != currentIndex())
            selectionModel()->setCurrentIndex(chosen.first(), QItemSelectionModel::NoUpdate);
        QListWidget::focusInEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QList<QListWidgetItem *> chosen = selectedItems();
        QListWidgetItem *before = chosen.isEmpty() ? nullptr : chosen.first();
        const bool wasSelected = before != nullptr;
        QListWidget::mousePressEvent(event);
        if (wasSelected && before->isSelected() && itemAt(event->position().toPoint()) == before && onClickSelected)
            onClickSelected();
    }
};

} // namespace

ListBox::ListBox(Container &parent, const Rect &twips)
    : Control(new ListWidget(parent.widget()), twips)
{
    listWidget()->setSelectionMode(QAbstractItemView::SingleSelection);
    static_cast<ListWidget *>(listWidget())->onClickSelected = [this] {
        if (onClick)
            onClick();
    };
    QObject::connect(listWidget(), &QListWidget::itemSelectionChanged, listWidget(), [this] {
        if (onClick)
            onClick();
    });
    QObject::connect(listWidget(), &QListWidget::itemDoubleClicked, listWidget(), [this] {
        if (onDblClick)
            onDblClick();
    });
}

void ListBox::addItem(const QString &text)
{
    listWidget()->addItem(text);
}

void ListBox::addItems(const QStringList &texts)
{
    listWidget()->addItems(texts);
}

void ListBox::clear()
{
    listWidget()->clear();
}

int ListBox::listCount() const
{
    return listWidget()->count();
}

QString ListBox::list(int index) const
{
    const QListWidgetItem *item = listWidget()->item(index);
    return item ? item->text() : QString();
}

bool ListBox::selected(int index) const
{
    const QListWidgetItem *item = listWidget()->item(index);
    return item && item->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    QListWidgetItem *item = listWidget()->item(index);
    if (!item)
        return;
    if (selected) {
        // Moving the current line away from the keyboard would pull a screen reader along.
        if (listWidget()->hasFocus())
            listWidget()->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        else
            listWidget()->selectionModel()->select(listWidget()->indexFromItem(item),
                                                   QItemSelectionModel::ClearAndSelect);
        listWidget()->scrollToItem(item);
    } else {
        item->setSelected(false);
    }
}

int ListBox::selCount() const
{
    return int(listWidget()->selectedItems().size());
}

QString ListBox::text() const
{
    const QList<QListWidgetItem *> chosen = listWidget()->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void ListBox::setFocus()
{
    listWidget()->setFocus();
}

QListWidget *ListBox::listWidget() const
{
    return static_cast<QListWidget *>(widget());
}

} // namespace tk
