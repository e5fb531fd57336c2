// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/module1.h"

#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"

#include <QCoreApplication>

namespace editor {

Module1::Module1(frmtilewright &editor) : chooser(editor, [&editor] { return std::make_unique<frmcolor>(editor); }) {}

Module1::~Module1() = default;

void Module1::pickcolor()
{
    // The caption stays; a screen reader hears which slot the chooser serves now.
    static const char *const served[] = {nullptr, QT_TRANSLATE_NOOP("Module1", "The colour of lit cells"),
                                         QT_TRANSLATE_NOOP("Module1", "The colour of dark cells"),
                                         QT_TRANSLATE_NOOP("Module1", "The colour of the background")};
    frmcolor &shown = chooser.show();
    shown.setAccessibleDescription(
        colorslot >= 1 && colorslot <= 3 ? QCoreApplication::translate("Module1", served[colorslot]) : QString());
    shown.markSlotColour();
}

} // namespace editor
