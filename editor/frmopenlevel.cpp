// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmopenlevel.h"

#include "editor/frmtilewright.h"

namespace editor {

frmopenlevel::frmopenlevel(frmtilewright &editor)
    : ListPicker({frmopenlevel::tr("Open Level"), QStringLiteral("*.lev"), frmopenlevel::tr("Open Level"),
                  frmopenlevel::tr("Open Level: "), frmopenlevel::tr("Level files")}),
      m_editor(editor)
{}

void frmopenlevel::Form_Load()
{
    m_editor.setEnabled(false);
    ListPicker::Form_Load();
}

void frmopenlevel::choose(const QString &entry)
{
    // A file that cannot be read was reported; the picker stays for another choice.
    if (m_editor.loadlevel(entry))
        tk::handBack(m_editor, *this);
}

void frmopenlevel::cancel_Click()
{
    tk::handBack(m_editor, *this);
}

} // namespace editor
