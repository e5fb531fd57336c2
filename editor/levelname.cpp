// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/levelname.h"

#include "editor/frmtilewright.h"

namespace editor {

levelname::levelname(frmtilewright &editor)
    // An empty name is refused without a word.
    : NamePrompt({levelname::tr("Save Level"), QString()}, editor), m_editor(editor)
{
    cancel.onClick = [this] { cancel_Click(); };
}

void levelname::accept(const QString &typed)
{
    m_editor.nameolev.setText(typed);
    m_editor.setEnabled(true);
    close();
    m_editor.savelevel();
}

void levelname::cancel_Click()
{
    tk::handBack(m_editor, *this);
}

} // namespace editor
