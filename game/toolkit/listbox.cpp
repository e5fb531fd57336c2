// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/listbox.h"

#include "game/toolkit/seams.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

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
    // The list tells a screen reader itself of the player's moves, and nothing of the
    // program's selections while programSelecting.
    bool ownSpeech = false;
    bool programSelecting = false;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        if (!ownSpeech) {
            QListWidget::currentChanged(current, previous);
            return;
        }
        QAbstractItemView::currentChanged(current, previous);
        if (current.isValid() && hasFocus())
            tell(QAccessible::Focus, current);
    }

    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override
    {
        if (!ownSpeech) {
            QListWidget::selectionChanged(selected, deselected);
            return;
        }
        QAbstractItemView::selectionChanged(selected, deselected);
        tell(QAccessible::SelectionAdd, selected.indexes().value(0));
        tell(QAccessible::SelectionRemove, deselected.indexes().value(0));
    }

    void focusInEvent(QFocusEvent *event) override
    {
        const QModelIndexList chosen = selectionModel()->selectedIndexes();
        if (!chosen.isEmpty() && chosen.first() != currentIndex()) {
            const bool wasSelecting = std::exchange(programSelecting, ownSpeech);
            selectionModel()->setCurrentIndex(chosen.first(), QItemSelectionModel::NoUpdate);
            programSelecting = wasSelecting;
        }
        QListWidget::focusInEvent(event);
        // Told once Qt has told of the list itself; a screen reader passes over a line told before.
        if (ownSpeech)
            QMetaObject::invokeMethod(
                this, [this] { tellCurrent(); }, Qt::QueuedConnection);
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

private:
    void tellCurrent()
    {
        if (hasFocus())
            tell(QAccessible::Focus, currentIndex());
    }

    void tell(QAccessible::Event type, const QModelIndex &line)
    {
        if (programSelecting || !line.isValid())
            return;
        QAccessibleEvent event(this, type);
        event.setChild(line.row());
        detail::tellScreenReader(event);
    }
};

// A line no wider than the list, so that Qt cuts a longer text in the middle, by its width
// in the list's font, where it paints it; the text itself stays whole for a screen reader.
class FittedLines : public QStyledItemDelegate {
public:
    explicit FittedLines(QListWidget *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::min(size.width(), m_list->viewport()->width()));
        return size;
    }

private:
    QListWidget *m_list;
};

} // namespace

ListBox::ListBox(Container &parent, const Rect &twips) : Control(new ListWidget(parent.widget()), twips)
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
    auto *list = static_cast<ListWidget *>(listWidget());
    const bool wasSelecting = std::exchange(list->programSelecting, true);
    if (selected) {
        // Moving the current line away from the keyboard would pull a screen reader along;
        // a list whose selections are unheard leaves it where the player reads.
        if (listWidget()->hasFocus() && !list->ownSpeech)
            listWidget()->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        else
            listWidget()->selectionModel()->select(listWidget()->indexFromItem(item),
                                                   QItemSelectionModel::ClearAndSelect);
        listWidget()->scrollToItem(item);
    } else {
        item->setSelected(false);
    }
    list->programSelecting = wasSelecting;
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

void ListBox::setLongLinesCut()
{
    QListWidget *list = listWidget();
    list->setItemDelegate(new FittedLines(list));
    list->setTextElideMode(Qt::ElideMiddle);
    // The lines are laid out again for the new width whenever the list is resized.
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::setSelectionUnheard()
{
    static_cast<ListWidget *>(listWidget())->ownSpeech = true;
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
