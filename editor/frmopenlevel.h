// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/listpicker.h"

namespace editor {

class frmtilewright;

// Lists the level files of the editor's folder, in the order the game's level picker
// shows them, and puts the chosen one on the editor's board. The editor waits while it is open.
class frmopenlevel : public files::ListPicker {
    Q_DECLARE_TR_FUNCTIONS(frmopenlevel)
public:
    explicit frmopenlevel(frmtilewright &editor);

    void cancel_Click() override;

protected:
    void Form_Load() override;
    void choose(const QString &entry) override;

private:
    frmtilewright &m_editor;
};

} // namespace editor
