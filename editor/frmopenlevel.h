// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/window.h"

namespace editor {

class frmtilewright;

// Lists the level files of the editor's folder, in the order the game's level picker
// shows them, and puts the chosen one on the editor's board. The editor waits while it is open.
class frmopenlevel : public tk::Window {
public:
    explicit frmopenlevel(frmtilewright &editor);

    tk::ListBox levels{*this, {120, 120, 4455, 2985}};
    tk::CommandButton OK{*this, {3120, 3240, 1455, 495}, QStringLiteral("OK")};
    tk::CommandButton Refresh{*this, {120, 3240, 1335, 495}, QStringLiteral("Refresh")};
    tk::CommandButton cancel{*this, {1560, 3240, 1455, 495}, QStringLiteral("Cancel")};

protected:
    void Form_Load() override;

public:
    void levels_Click();
    void levels_DblClick();
    void Ok_Click();
    void Refresh_Click();
    void cancel_Click();

private:
    frmtilewright &m_editor;
};

} // namespace editor
