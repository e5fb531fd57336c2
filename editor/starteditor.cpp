// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/starteditor.h"

#include "game/toolkit/program.h"

namespace editor {

void startEditor()
{
    tk::startProgram(QStringLiteral("Quenchwick Editor"));
    tk::identifyProgram(QStringLiteral("org.quenchwick.quenchwick_editor"),
                        QStringLiteral(":/icons/org.quenchwick.quenchwick_editor"));
}

} // namespace editor
