// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/table.h"

#include "game/toolkit/seams.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMetaObject>
#include <QTableWidget>

namespace tk {

namespace {

// Home and End go to the first and the last row, as in a list; Qt's table keeps them to
// the row, which a table chosen a row at a time has no use for. As it takes the focus, it
// has a screen reader read the chosen row, not only its own size.
class RowTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override
    {
        if (cursorAction == MoveHome || cursorAction == MoveEnd)
            modifiers |= Qt::ControlModifier;
        return QTableWidget::moveCursor(cursorAction, modifiers);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QTableWidget::focusInEvent(event);
        QMetaObject::invokeMethod(
            this, [this] { tellCurrent(); }, Qt::QueuedConnection);
    }

    void tellCurrent()
    {
        const QModelIndex current = currentIndex();
        if (!current.isValid())
            return;
        // The cell as Qt's interface for the table counts its children, headers included.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(table->indexOfChild(cell));
        detail::tellScreenReader(focused);
    }
};

} // namespace

Table::Table(Container &parent, const Rect &twips, const QStringList &columns)
    : Control(new RowTable(0, int(columns.size()), parent.widget()), twips)
{
    QTableWidget *table = tableWidget();
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrows move within it.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // A line of text a row, as in a list.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QObject::connect(table, &QTableWidget::cellDoubleClicked, table, [this] {
        if (onDblClick)
            onDblClick();
    });
}

void Table::clear()
{
    tableWidget()->setRowCount(0);
}

void Table::addRow(const QStringList &cells)
{
    QTableWidget *table = tableWidget();
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < table->columnCount() && column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        // Read with its column's name, "Par 3", so that a row of figures can be told apart.
        const QString shown = cells[column].isEmpty() ? QCoreApplication::translate("Table", "blank") : cells[column];
        item->setData(Qt::AccessibleTextRole, table->horizontalHeaderItem(column)->text() + u' ' + shown);
        table->setItem(row, column, item);
    }
}

int Table::rowCount() const
{
    return tableWidget()->rowCount();
}

QString Table::cell(int row, int column) const
{
    const QTableWidgetItem *item = tableWidget()->item(row, column);
    return item ? item->text() : QString();
}

int Table::currentRow() const
{
    return tableWidget()->currentRow();
}

void Table::setCurrentRow(int row)
{
    tableWidget()->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Table::setFocus()
{
    tableWidget()->setFocus();
}

QTableWidget *Table::tableWidget() const
{
    return static_cast<QTableWidget *>(widget());
}

} // namespace tk
