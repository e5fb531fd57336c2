// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/formslot.h"

#include <QString>
#include <QtGlobal>

namespace editor {

class frmcolor;
class frmtilewright;

// What the editor's windows share between them. The editor window holds the one
// Module1 of the run and lives as long as the program, so this state does too.
class Module1 {
public:
    explicit Module1(frmtilewright &editor);
    ~Module1();
    Module1(const Module1 &) = delete;
    Module1 &operator=(const Module1 &) = delete;

    // The slot the chooser serves: 1 lit, 2 dark, 3 background.
    qint16 colorslot = 0;
    // The code of the palette button pressed last in this run; never cleared.
    QString colorpick;

    tk::FormSlot<frmcolor> chooser;

    // Shows the chooser without blocking; an open chooser stays as it is.
    void pickcolor();
};

} // namespace editor
