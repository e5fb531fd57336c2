// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/nameprompt.h"

namespace editor {

class frmtilewright;

// The editor's name prompt: asks for the name a level is saved under, and keeps
// the editor window disabled while it is open.
class levelname : public files::NamePrompt {
    Q_DECLARE_TR_FUNCTIONS(levelname)
public:
    explicit levelname(frmtilewright &editor);

    tk::CommandButton &cancel = m_cancel;

    void cancel_Click();

protected:
    void accept(const QString &typed) override;

private:
    frmtilewright &m_editor;
};

} // namespace editor
