// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"
#include "files/levelfile.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

// What the editor's test suites share: the board read as a picture, a colour chosen
// as the designer chooses it, and a throw-away working folder.
namespace editortesting {

using editor::frmtilewright;

// The cells in cell order, a1 … a5, b1 … e5, as the level file lists them.
inline std::array<tk::CommandButton *, files::cellCount> cellsOf(frmtilewright &w)
{
    return {&w.a1, &w.a2, &w.a3, &w.a4, &w.a5, &w.b1, &w.b2, &w.b3, &w.b4, &w.b5,
            &w.c1, &w.c2, &w.c3, &w.c4, &w.c5, &w.d1, &w.d2, &w.d3, &w.d4, &w.d5,
            &w.e1, &w.e2, &w.e3, &w.e4, &w.e5};
}

// The board as the designer sees it, top row first: 'O' lit, '.' dark, '?' any other caption.
inline QStringList boardOf(frmtilewright &w)
{
    const auto cells = cellsOf(w);
    QStringList rows;
    for (std::size_t row = 0; row < 5; ++row) {
        QString line;
        for (std::size_t column = 0; column < 5; ++column) {
            const QString caption = cells[column * 5 + row]->caption();
            line += caption == u"ON" ? u'O' : caption == u"OFF" ? u'.' : u'?';
        }
        rows << line;
    }
    return rows;
}

inline editor::frmcolor &openChooser(frmtilewright &w, void (frmtilewright::*colourButton)())
{
    (w.*colourButton)();
    editor::frmcolor *chooser = w.module1.chooser();
    if (!chooser)
        qFatal("the colour button opened no chooser");
    return *chooser;
}

// A colour button, a palette button, OK: the designer's way of choosing a slot's colour.
inline void choose(frmtilewright &w, void (frmtilewright::*colourButton)(), QStringView code)
{
    editor::frmcolor &chooser = openChooser(w, colourButton);
    chooser.palette_Click(code);
    chooser.Ok_Click();
}

// Saves as the name prompt's Ok does, and reads the file back as the game does.
inline std::optional<files::levelrecord> saveAndRead(frmtilewright &w, const QString &name)
{
    w.nameolev.setText(name);
    w.savelevel();
    QString error;
    auto level = files::readlevelfile(name + QStringLiteral(".lev"), &error);
    if (!level)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return level;
}

// A fresh, empty working folder for one test, left again when the test ends.
class WorkingFolder {
public:
    WorkingFolder() : m_previous(QDir::currentPath())
    {
        if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
            QTest::qFail("no temporary working folder", __FILE__, __LINE__);
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

} // namespace editortesting
