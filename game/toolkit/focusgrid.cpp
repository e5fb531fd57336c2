// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/focusgrid.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

// The grid's cells in reading order, of which only the one focused last takes Tab.
class FocusGrid : public QObject {
public:
    FocusGrid(std::vector<QWidget *> cells, int columns, QObject *parent)
        : QObject(parent), m_cells(std::move(cells)), m_columns(columns)
    {
        makeTabStop(m_cells.front());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto found = std::find(m_cells.begin(), m_cells.end(), watched);
        if (found == m_cells.end())
            return false;
        if (event->type() == QEvent::FocusIn) {
            makeTabStop(*found);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const int index = int(found - m_cells.begin());
        const int target = neighbour(index, static_cast<QKeyEvent *>(event)->key());
        if (target < 0)
            return false;
        if (m_cells[std::size_t(target)]->isEnabled())
            m_cells[std::size_t(target)]->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    // Tab passes over a cell that takes the focus only from a click or an arrow key.
    void makeTabStop(QWidget *stop)
    {
        for (QWidget *cell : m_cells)
            cell->setFocusPolicy(cell == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    int neighbour(int index, int key) const
    {
        const int rows = int(m_cells.size()) / m_columns;
        const int row = index / m_columns;
        const int column = index % m_columns;
        switch (key) {
        case Qt::Key_Left:
            return column > 0 ? index - 1 : index;
        case Qt::Key_Right:
            return column < m_columns - 1 ? index + 1 : index;
        case Qt::Key_Up:
            return row > 0 ? index - m_columns : index;
        case Qt::Key_Down:
            return row < rows - 1 ? index + m_columns : index;
        default:
            return -1;
        }
    }

    std::vector<QWidget *> m_cells;
    int m_columns;
};

} // namespace

void arrangeFocusGrid(std::span<CommandButton *const> columnMajor, int rows)
{
    if (columnMajor.empty())
        return;
    const int columns = int(columnMajor.size()) / rows;
    std::vector<QWidget *> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.push_back(columnMajor[std::size_t(column * rows + row)]->widget());
    }
    // Side by side in the focus chain, so that Tab from the stop leaves the whole grid.
    for (std::size_t i = 1; i < cells.size(); ++i)
        QWidget::setTabOrder(cells[i - 1], cells[i]);
    // A screen reader takes them in the order they stand among their siblings, which raising sets.
    for (QWidget *cell : cells)
        cell->raise();
    auto *filter = new FocusGrid(cells, columns, cells.front());
    for (QWidget *cell : cells)
        cell->installEventFilter(filter);
}

} // namespace tk
