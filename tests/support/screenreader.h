// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/control.h"
#include "game/toolkit/seams.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// What a screen reader reads of the toolkit's controls, and hears from them.
namespace fixtures {

// What a screen reader reads as the control's name.
inline QString spoken(const tk::Control &control)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control.widget());
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// The names of the cells in cell order, as a screen reader reads them.
template <typename Cells>
QStringList spokenCells(const Cells &cells)
{
    QStringList names;
    for (const tk::CommandButton *cell : cells)
        names << spoken(*cell);
    return names;
}

// The names the board's rows give its cells, in cell order: 'O' lit, '.' dark.
inline QStringList expectedCells(const QStringList &rows)
{
    QStringList names;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row)
            names << QStringLiteral("%1%2, %3")
                         .arg(QChar(u'a' + column))
                         .arg(row + 1)
                         .arg(rows[row][column] == u'O' ? QStringLiteral("lit") : QStringLiteral("dark"));
    }
    return names;
}

// Whether a screen reader reads the control as checked.
inline bool checked(const tk::Control &control)
{
    return QAccessible::queryAccessibleInterface(control.widget())->state().checked;
}

// The board's rows as a screen reader's checked states give them: 'O' checked, '.' not.
template <typename Cells>
QStringList checkedCells(const Cells &cells)
{
    QStringList rows(5, QString(5, u'?'));
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        rows[int(cell % 5)][int(cell / 5)] = checked(*cells[cell]) ? u'O' : u'.';
    return rows;
}

// The events the toolkit sends a screen reader while it lives, as (event type, control), and
// the name of what each event tells of, as it was when the event was sent.
class ScreenReaderLog {
public:
    ScreenReaderLog()
    {
        m_before = tk::testing::setScreenReaderListener([this](const QAccessibleEvent &event) {
            m_heard << std::pair{event.type(), event.object()};
            QAccessibleInterface *told = event.accessibleInterface();
            m_names << (told ? told->text(QAccessible::Name) : QString());
        });
    }
    ~ScreenReaderLog() { tk::testing::setScreenReaderListener(std::move(m_before)); }

    // How many of the events were of the type and for the control; clears the log.
    int take(QAccessible::Event type, const tk::Control &control) { return int(said(type, control.widget()).size()); }

    // How many events of any type were for the control; clears the log.
    int heardOf(const tk::Control &control)
    {
        const auto count = std::count_if(m_heard.begin(), m_heard.end(),
                                         [&control](const auto &heard) { return heard.second == control.widget(); });
        m_heard.clear();
        m_names.clear();
        return int(count);
    }

    // Whether an event of the type was for the widget, leaving the log as it is.
    bool hasHeard(QAccessible::Event type, const QObject *widget) const
    {
        return m_heard.contains(std::pair{type, const_cast<QObject *>(widget)});
    }

    // The names the events of the type for the widget told of, in order; clears the log.
    QStringList said(QAccessible::Event type, const QObject *widget)
    {
        QStringList names;
        for (qsizetype i = 0; i < m_heard.size(); ++i) {
            if (m_heard[i] == std::pair{type, const_cast<QObject *>(widget)})
                names << m_names[i];
        }
        m_heard.clear();
        m_names.clear();
        return names;
    }

private:
    QList<std::pair<QAccessible::Event, QObject *>> m_heard;
    QStringList m_names;
    tk::testing::ScreenReaderListener m_before;
};

} // namespace fixtures
