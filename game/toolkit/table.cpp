// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/table.h"

#include "game/toolkit/seams.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMetaObject>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tk {

namespace {

// Home and End go to the first and the last row, as in a list; Qt's table keeps them to
// the row, which a table chosen a row at a time has no use for. As it takes the focus, it
// has a screen reader read the chosen row, not only its own size.
class RowTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    QList<int> yielding;

protected:
    // Qt calls this whenever the rows or the room change.
    void updateGeometries() override
    {
        if (!yielding.isEmpty() && !m_fitting) {
            m_fitting = true;
            shareRoomAmongYielding();
            m_fitting = false;
        }
        QTableWidget::updateGeometries();
    }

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

private:
    // The width the column's widest text and its header take.
    int widthWanted(int column) const
    {
        return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
    }

    // What the other columns want leaves room that goes first to the yielding column that
    // needs least, each taking no more than its widest text or an equal share of what is
    // left; what none needs widens the last of them, so that the columns fill the table.
    void shareRoomAmongYielding()
    {
        int room = viewport()->width();
        for (int column = 0; column < columnCount(); ++column) {
            if (!yielding.contains(column))
                room -= widthWanted(column);
        }
        std::vector<std::pair<int, int>> wanted;
        for (const int column : yielding)
            wanted.emplace_back(widthWanted(column), column);
        std::sort(wanted.begin(), wanted.end());
        std::map<int, int> widths;
        auto left = int(wanted.size());
        for (const auto &[want, column] : wanted) {
            widths[column] = std::max(std::min(want, room / left), horizontalHeader()->minimumSectionSize());
            room -= widths[column];
            --left;
        }
        widths[yielding.last()] += std::max(room, 0);
        for (const auto &[column, width] : widths) {
            if (horizontalHeader()->sectionSize(column) != width)
                horizontalHeader()->resizeSection(column, width);
        }
    }

    bool m_fitting = false;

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

void Table::setYieldingColumns(const QList<int> &columns)
{
    auto *table = static_cast<RowTable *>(tableWidget());
    table->yielding = columns;
    for (const int column : columns)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
    // They take up the slack in place of the last column.
    table->horizontalHeader()->setStretchLastSection(false);
    table->setTextElideMode(Qt::ElideMiddle);
}

int Table::rowCount() const
{
    return tableWidget()->rowCount();
}

QString Table::cell(int row, int column) const
{
    const QTableWidgetItem *item = tableWidget()->item(row, column);
    // A place without an item, or outside the grid, reads as empty text.
    return item ? item->text() : QString();
}

int Table::currentRow() const
{
    return tableWidget()->currentRow();
}

void Table::setCurrentRow(int row)
{
    // Column 0 only names the current cell; the Rows flag widens the selection to the whole row.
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
