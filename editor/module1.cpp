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
    chooser.show();
}

} // namespace editor
