// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/filepicker.h"

namespace files {

// Lists the saved games of the working directory and loads the chosen one.
class frmloadgame : public FilePicker {
    Q_DECLARE_TR_FUNCTIONS(frmloadgame)
public:
    explicit frmloadgame(GameHost &game);

    void cancel_Click() override;

protected:
    void choose(const QString &entry) override;
};

} // namespace files
