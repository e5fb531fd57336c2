// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/listpicker.h"

#include "files/folderlisting.h"
#include "files/visibletext.h"
#include "game/toolkit/messagebox.h"

namespace files {

namespace {
constexpr tk::WindowStyle pickerStyle{tk::Border::Sizeable, false, false, false};
}

ListPicker::ListPicker(const Texts &texts)
    : Window(texts.design, {4680, 3840}, pickerStyle), levels(*this, {120, 120, 4455, 2985}),
      OK(*this, {3120, 3240, 1455, 495}, tr("OK")), Refresh(*this, {120, 3240, 1335, 495}, tr("Refresh")),
      cancel(*this, {1560, 3240, 1455, 495}, tr("Cancel")), m_texts(texts)
{
    levels.onClick = [this] { levels_Click(); };
    levels.onDblClick = [this] { levels_DblClick(); };
    levels.setAccessibleName(texts.spoken);
    levels.setLongLinesCut();
    setDefaultButton(OK);
    setCancelButton(cancel);
    OK.onClick = [this] { Ok_Click(); };
    Refresh.onClick = [this] { Refresh_Click(); };
    cancel.onClick = [this] { cancel_Click(); };
}

void ListPicker::Form_Load()
{
    levels.clear();
    m_names.clear();
    if (const auto names = listWorkingFolder(m_texts.pattern)) {
        m_names = *names;
        // A name made elsewhere may hold characters that would split its line or show it as
        // another name, or be wider than the list; the list shows it visibly, and OK still
        // hands over the name itself.
        for (const QString &name : m_names)
            levels.addItem(shownName(name));
    } else {
        tk::MsgBox(tr("The files of this folder cannot be listed."));
    }
    // The list shows its first entry as the current one; selected, Return acts on it.
    levels.setSelected(0, true);
    setCaption(m_texts.listed);
    levels.setFocus();
}

void ListPicker::levels_Click()
{
    const QString entry = selectedEntry();
    if (!entry.isEmpty())
        setCaption(m_texts.selected + shownName(entry));
}

void ListPicker::levels_DblClick()
{
    Ok_Click();
}

void ListPicker::Ok_Click()
{
    if (const QString entry = selectedEntry(); !entry.isEmpty())
        choose(entry);
}

void ListPicker::Refresh_Click()
{
    Form_Load();
}

QString ListPicker::selectedEntry() const
{
    for (int line = 0; line < levels.listCount(); ++line) {
        if (levels.selected(line))
            return m_names.value(line);
    }
    return {};
}

} // namespace files
