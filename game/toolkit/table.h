// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <functional>

class QTableWidget;

namespace tk {

// A read-only grid of texts with a header over its columns, chosen a row at a time; a
// screen reader reads it cell by cell. Rows and columns are indexed from 0.
class Table : public Control {
public:
    Table(Container &parent, const Rect &twips, const QStringList &columns);

    void clear();
    void addRow(const QStringList &cells);
    // Columns that give way when the table is too narrow for every column whole: they share
    // what the others leave, and a text too long for its column shows its beginning and its
    // end around "…". The last of them takes what no column needs.
    void setYieldingColumns(const QList<int> &columns);

    int rowCount() const;
    QString cell(int row, int column) const;

    // The chosen row, or -1 when none is.
    int currentRow() const;
    void setCurrentRow(int row);

    void setFocus();

    // Raised by a double-click on a row, after the click that chose it.
    std::function<void()> onDblClick;

private:
    QTableWidget *tableWidget() const;
};

} // namespace tk
