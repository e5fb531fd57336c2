// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/window.h"

namespace files {

// The window both programs ask for the name of a file in: the name's text box, Ok and
// Cancel, a caption that follows the text, and the check that the name stands for a file of
// the working folder. It keeps the window that opened it disabled while it is open. What Ok
// does with the name, and what the cancel button is called and does, belongs to the program.
class NamePrompt : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(NamePrompt)
public:
    struct Texts {
        QString title;     // the caption, and what "title: text" begins with
        QString emptyName; // said when Ok is pressed without a name; nothing is said when empty
    };

    NamePrompt(const Texts &texts, tk::Window &owner);

    tk::Label name{*this, {120, 130, 1455, 255}, QCoreApplication::translate("NamePrompt", "Name:")};
    tk::TextBox Text1{*this, {600, 120, 4455, 285}};
    tk::CommandButton Command1{*this, {5160, 120, 855, 255}, QCoreApplication::translate("NamePrompt", "Ok")};

    void Text1_Change();
    // An empty name, or one that stands for no file of the folder, is refused and the prompt
    // stays open; any other goes to `accept`.
    void command1_Click();

protected:
    // Each opening: the caption, the owner disabled, the text box in focus.
    void Form_Load() override;
    // What Ok does with a name that stands for a file of the folder.
    virtual void accept(const QString &typed) = 0;

    tk::Window &m_owner;
    // The cancel button, under the name each program gives it.
    tk::CommandButton m_cancel{*this, {6120, 120, 855, 255}, QCoreApplication::translate("NamePrompt", "Cancel")};

private:
    Texts m_texts;
};

} // namespace files
