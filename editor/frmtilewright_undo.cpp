// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Undo and Redo of the designer's changes: each step puts back the whole design it left.
#include "editor/frmtilewright.h"

namespace editor {

frmtilewright::Design frmtilewright::design() const
{
    return {tk::captionsOf(m_cells), {litecolor, darkcolor, backcolor}, {litestr, darkstr, backstr}};
}

void frmtilewright::putDesign(const Design &design)
{
    const QString before = verdict.caption();
    // Kept first, so that the repaint below counts no new step.
    m_kept = design;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setCaption(design.captions[i]);
    litecolor = design.colours[0];
    darkcolor = design.colours[1];
    backcolor = design.colours[2];
    litestr = design.codes[0];
    darkstr = design.codes[1];
    backstr = design.codes[2];
    refreshstuff();
    if (verdict.caption() != before)
        donenotice.say(verdict.caption());
}

void frmtilewright::keepChange()
{
    Design now = design();
    if (now == m_kept)
        return;
    m_changes.add({m_kept, now});
    m_kept = std::move(now);
}

void frmtilewright::undoChange()
{
    if (const auto change = m_changes.undo())
        putDesign(change->before);
}

void frmtilewright::redoChange()
{
    if (const auto change = m_changes.redo())
        putDesign(change->after);
}

} // namespace editor
