// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/window.h"

namespace files {

// The window both programs pick a file of the working folder in: the list of the
// folder's files of one kind, OK, Refresh and Cancel. What OK and Cancel do, and what
// else an opening does, belongs to the program that opens it.
class ListPicker : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(ListPicker)
public:
    struct Texts {
        QString design;   // caption before the list is read
        QString pattern;  // "*.lev", "*.sav"
        QString listed;   // caption once the list is read
        QString selected; // caption prefix for the selected entry
        QString spoken;   // what a screen reader calls the list
    };

    explicit ListPicker(const Texts &texts);

    tk::ListBox levels;
    tk::CommandButton OK;
    tk::CommandButton Refresh;
    tk::CommandButton cancel;

    void levels_Click();
    // A double-click on an entry does what OK does.
    void levels_DblClick();
    // With no entry selected nothing happens; else the entry goes to `choose`.
    void Ok_Click();
    virtual void cancel_Click() = 0;
    void Refresh_Click();

protected:
    // Reads the list afresh; an override does its own part of an opening and then this.
    void Form_Load() override;
    // What OK does with the selected entry.
    virtual void choose(const QString &entry) = 0;

private:
    // The name of the selected entry's file, or an empty text when none is selected.
    QString selectedEntry() const;

    Texts m_texts;
    // The names of the listed files, line by line.
    QStringList m_names;
};

} // namespace files
