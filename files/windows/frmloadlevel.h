// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/filepicker.h"

namespace files {

// Lists the level files of the working directory and starts the chosen one.
class frmLoadLevel : public FilePicker {
    Q_DECLARE_TR_FUNCTIONS(frmLoadLevel)
public:
    explicit frmLoadLevel(GameHost &game);

    void cancel_Click() override;

protected:
    void choose(const QString &entry) override;
};

} // namespace files
