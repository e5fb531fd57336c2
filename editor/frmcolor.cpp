// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmcolor.h"

#include "colours/colournames.h"
#include "editor/frmtilewright.h"

#include <algorithm>

namespace editor {

namespace {

// Each colour family is a column, palest shade at the top, so the table's six
// shades per family fill the grid column by column.
constexpr std::size_t shades = 6;

frmcolor::Palette makePalette(tk::Container &window)
{
    frmcolor::Palette palette;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int column = int(i / shades);
        const int row = int(i % shades);
        palette[i] = std::make_unique<tk::CommandButton>(
            window, tk::Rect{120 + 480 * column, 120 + 480 * row, 495, 495}, QString(),
            tk::ButtonStyle::Graphical);
        palette[i]->setBackColor(colours::codeTable[i].value);
    }
    return palette;
}

} // namespace

frmcolor::frmcolor(frmtilewright &editor)
    : Window(QStringLiteral("Choose Color"), {4110, 4110}, {tk::Border::Sizeable, false, false, false}),
      palette(makePalette(*this)), m_editor(editor)
{
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const QStringView code(colours::codeTable[i].code);
        palette[i]->onClick = [this, code] { palette_Click(code); };
        palette[i]->setAccessibleName(colours::spokenCode(code));
    }
    c.setAccessibleName(QStringLiteral("chosen colour, none yet"));
    ok.onClick = [this] { Ok_Click(); };
}

frmcolor::~frmcolor() = default;

void frmcolor::palette_Click(QStringView code)
{
    if (const tk::CommandButton *pressed = button(code)) {
        c.setBackColor(pressed->backColor());
        m_editor.module1.colorpick = code.toString();
        c.setAccessibleName(QStringLiteral("chosen colour, ") + colours::spokenCode(code));
    }
}

void frmcolor::Ok_Click()
{
    m_editor.converstr();
    m_editor.refresh();
    m_editor.refreshstuff();
    close();
}

tk::CommandButton *frmcolor::button(QStringView code) const
{
    const auto found = std::ranges::find_if(colours::codeTable, [code](const colours::ColourCode &entry) {
        return code == QStringView(entry.code);
    });
    if (found == colours::codeTable.end())
        return nullptr;
    return palette[std::size_t(found - colours::codeTable.begin())].get();
}

} // namespace editor
