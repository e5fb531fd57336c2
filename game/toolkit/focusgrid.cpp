// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/focusgrid.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

class ArrowKeys : public QObject {
public:
    ArrowKeys(std::vector<QWidget *> cells, int columns, QObject *parent)
        : QObject(parent), m_cells(std::move(cells)), m_columns(columns)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto found = std::find(m_cells.begin(), m_cells.end(), watched);
        if (found == m_cells.end())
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
    for (std::size_t i = 1; i < cells.size(); ++i)
        QWidget::setTabOrder(cells[i - 1], cells[i]);
    // A screen reader takes them in the order they stand among their siblings, which raising sets.
    for (QWidget *cell : cells)
        cell->raise();
    auto *filter = new ArrowKeys(cells, columns, cells.front());
    for (QWidget *cell : cells)
        cell->installEventFilter(filter);
}

} // namespace tk
