// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/levelname.h"

#include "editor/frmtilewright.h"
#include "files/levelfile.h"
#include "game/toolkit/messagebox.h"

namespace editor {

namespace {
const QString title = QStringLiteral("Save Level");
} // namespace

levelname::levelname(frmtilewright &editor)
    : Window(title, {7050, 465}, {tk::Border::FixedSingle, false, false, false}), m_editor(editor)
{
    Text1.onChange = [this] { Text1_Change(); };
    name.setBuddy(Text1);
    setDefaultButton(Command1);
    setCancelButton(cancel);
    Command1.onClick = [this] { command1_Click(); };
    cancel.onClick = [this] { cancel_Click(); };
}

void levelname::Form_Load()
{
    setCaption(title);
    m_editor.setEnabled(false);
    Text1.setFocus();
}

void levelname::Text1_Change()
{
    setCaption(Text1.text().isEmpty() ? title : title + QStringLiteral(": ") + Text1.text());
}

void levelname::command1_Click()
{
    if (Text1.text().isEmpty())
        return;
    // Refused here rather than by the writer, so the prompt stays open for another name.
    if (const QString problem = files::plainNameProblem(Text1.text()); !problem.isEmpty()) {
        tk::MsgBox(problem);
        return;
    }
    m_editor.nameolev.setText(Text1.text());
    m_editor.setEnabled(true);
    close();
    m_editor.savelevel();
}

void levelname::cancel_Click()
{
    tk::handBack(m_editor, *this);
}

} // namespace editor
