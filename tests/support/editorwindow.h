// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"
#include "files/levelfile.h"
#include "tests/support/levelfixtures.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <optional>

// For the editor's suites: the board read as a picture, a colour chosen as the designer
// chooses it, and a level saved and read back; header-only, so that only they link the editor.
namespace fixtures {

using editor::frmtilewright;

// The cells in cell order, as the window's own table lists them.
inline std::array<tk::CommandButton *, board::cellCount> cellsOf(frmtilewright &w)
{
    return tk::buttonsOf(w, frmtilewright::cellTable);
}

inline std::array<QString, board::cellCount> captionsOf(frmtilewright &w)
{
    return tk::captionsOf(cellsOf(w));
}

// The board as the designer sees it, in the picture language of rowsFromCaptions.
inline QStringList boardOf(frmtilewright &w)
{
    return rowsFromCaptions(captionsOf(w));
}

// Where the code stands in the code table, and so in the chooser's palette; none for a
// text that is no code.
inline std::optional<std::size_t> paletteIndex(QStringView code)
{
    for (std::size_t i = 0; i < colours::codeTable.size(); ++i)
        if (code == QStringView(colours::codeTable[i].code))
            return i;
    return std::nullopt;
}

// The chooser's palette button of that code, as the window's own table lists it, or null.
inline tk::CommandButton *paletteButton(editor::frmcolor &chooser, QStringView code)
{
    const auto index = paletteIndex(code);
    return index ? &(chooser.*editor::frmcolor::paletteTable[*index].button) : nullptr;
}

// What a press of that code's palette button calls.
inline void clickPalette(editor::frmcolor &chooser, QStringView code)
{
    if (const auto index = paletteIndex(code))
        (chooser.*editor::frmcolor::paletteTable[*index].click)();
    else
        QTest::qFail(qPrintable(code.toString() + QStringLiteral(" is no colour code")), __FILE__, __LINE__);
}

inline editor::frmcolor &openChooser(frmtilewright &w, void (frmtilewright::*colourButton)())
{
    (w.*colourButton)();
    editor::frmcolor *chooser = w.module1.chooser.get();
    if (!chooser)
        qFatal("the colour button opened no chooser");
    return *chooser;
}

// A colour button, a palette button, OK: the designer's way of choosing a slot's colour.
inline void choose(frmtilewright &w, void (frmtilewright::*colourButton)(), QStringView code)
{
    editor::frmcolor &chooser = openChooser(w, colourButton);
    clickPalette(chooser, code);
    chooser.Ok_Click();
}

// Saves as the name prompt's Ok does, and reads the file back as the game does.
inline std::optional<files::levelrecord> saveAndRead(frmtilewright &w, const QString &name)
{
    w.nameolev.setText(name);
    w.savelevel();
    QString error;
    auto level = files::readLevelFile(name + QStringLiteral(".lev"), &error);
    if (!level)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return level;
}

} // namespace fixtures
