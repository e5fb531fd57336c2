// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/nameprompt.h"

#include "files/plainname.h"
#include "files/visibletext.h"
#include "game/toolkit/messagebox.h"

#include <algorithm>

namespace files {

namespace {
constexpr tk::WindowStyle promptStyle{tk::Border::FixedSingle, false, false, false};
}

NamePrompt::NamePrompt(const Texts &texts, tk::Window &owner)
    : Window(texts.title, {7050, 465}, promptStyle), m_owner(owner), m_texts(texts)
{
    name.setBuddy(Text1);
    setDefaultButton(Command1);
    setCancelButton(m_cancel);
    Text1.onChange = [this] { Text1_Change(); };
    Command1.onClick = [this] { command1_Click(); };
    // Where a translation of Ok or Cancel needs more room than the design gives, both
    // buttons take it from the name's field.
    if (const int lacking = std::max(Command1.twipsLacking(), m_cancel.twipsLacking()); lacking > 0) {
        Text1.setWidth(Text1.width() - 2 * lacking);
        Command1.setLeft(Command1.left() - 2 * lacking);
        m_cancel.setLeft(m_cancel.left() - lacking);
        for (tk::CommandButton *button : {&Command1, &m_cancel})
            button->setWidth(button->width() + lacking);
    }
}

void NamePrompt::Form_Load()
{
    setCaption(m_texts.title);
    // Whatever closes the prompt has to enable the owner again, as levelname::accept does just
    // before close().
    m_owner.setEnabled(false);
    Text1.setFocus();
}

void NamePrompt::Text1_Change()
{
    // Shown as every window shows a name, so that what the prompt will refuse shows as it is.
    setCaption(Text1.text().isEmpty() ? m_texts.title : m_texts.title + QStringLiteral(": ") + shownName(Text1.text()));
}

void NamePrompt::command1_Click()
{
    const QString typed = Text1.text();
    if (typed.isEmpty()) {
        if (!m_texts.emptyName.isEmpty())
            tk::MsgBox(m_texts.emptyName);
        return;
    }
    // Refused here rather than by the writer, so the prompt stays open for another name.
    if (const QString problem = plainNameProblem(typed); !problem.isEmpty()) {
        tk::MsgBox(problem);
        return;
    }
    // Closing is left to the override: one that returns without calling close() leaves the prompt
    // open.
    accept(typed);
}

} // namespace files
