// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmopenlevel.h"

#include "editor/frmtilewright.h"
#include "files/folderlisting.h"
#include "game/toolkit/messagebox.h"

namespace editor {

namespace {
const QString title = QStringLiteral("Open Level");
} // namespace

frmopenlevel::frmopenlevel(frmtilewright &editor)
    : Window(title, {4680, 3840}, {tk::Border::Sizeable, false, false, false}), m_editor(editor)
{
    levels.onClick = [this] { levels_Click(); };
    levels.onDblClick = [this] { levels_DblClick(); };
    levels.setAccessibleName(QStringLiteral("Level files"));
    // As in the game's pickers: Return is OK, Escape Cancel.
    setDefaultButton(OK);
    setCancelButton(cancel);
    OK.onClick = [this] { Ok_Click(); };
    Refresh.onClick = [this] { Refresh_Click(); };
    cancel.onClick = [this] { cancel_Click(); };
}

void frmopenlevel::Form_Load()
{
    m_editor.setEnabled(false);
    levels.clear();
    if (const auto names = files::listWorkingFolder(QStringLiteral("*.lev")))
        levels.addItems(*names);
    else
        tk::MsgBox(QStringLiteral("The files of this folder cannot be listed."));
    setCaption(title);
    levels.setFocus();
}

void frmopenlevel::levels_Click()
{
    if (const QString entry = levels.text(); !entry.isEmpty())
        setCaption(title + QStringLiteral(": ") + entry);
}

void frmopenlevel::levels_DblClick()
{
    Ok_Click();
}

void frmopenlevel::Ok_Click()
{
    const QString entry = levels.text();
    if (entry.isEmpty())
        return;
    // A file that cannot be read was reported; the picker stays for another choice.
    if (m_editor.loadlevel(entry))
        tk::handBack(m_editor, *this);
}

void frmopenlevel::Refresh_Click()
{
    Form_Load();
}

void frmopenlevel::cancel_Click()
{
    tk::handBack(m_editor, *this);
}

} // namespace editor
