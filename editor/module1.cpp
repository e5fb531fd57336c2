// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/module1.h"

#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"

namespace editor {

Module1::Module1(frmtilewright &editor)
    : chooser(editor, [&editor] { return std::make_unique<frmcolor>(editor); })
{
}

Module1::~Module1() = default;

void Module1::pickcolor()
{
    // The caption stays; a screen reader hears which slot the chooser serves now.
    static const QString served[] = {QString(), QStringLiteral("The colour of lit cells"),
                                     QStringLiteral("The colour of dark cells"),
                                     QStringLiteral("The colour of the background")};
    frmcolor &shown = chooser.show();
    shown.setAccessibleDescription(colorslot >= 1 && colorslot <= 3 ? served[colorslot] : QString());
    shown.markSlotColour();
}

} // namespace editor
