// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/window.h"

namespace editor {

class frmtilewright;

// The editor's name prompt: asks for the name a level is saved under, and keeps
// the editor window disabled while it is open.
class levelname : public tk::Window {
public:
    explicit levelname(frmtilewright &editor);

    tk::Label name{*this, {120, 130, 1455, 255}, QStringLiteral("Name:")};
    tk::TextBox Text1{*this, {600, 120, 4455, 285}};
    tk::CommandButton Command1{*this, {5160, 120, 855, 255}, QStringLiteral("Ok")};
    tk::CommandButton cancel{*this, {6120, 120, 855, 255}, QStringLiteral("Cancel")};

protected:
    void Form_Load() override;

public:
    void Text1_Change();
    void command1_Click();
    void cancel_Click();

private:
    frmtilewright &m_editor;
};

} // namespace editor
