// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/module1.h"

#include "editor/frmcolor.h"

namespace editor {

Module1::Module1(frmtilewright &editor)
    : m_frmcolor([&editor] { return std::make_unique<frmcolor>(editor); })
{
}

Module1::~Module1() = default;

void Module1::pickcolor()
{
    m_frmcolor.show();
}

frmcolor *Module1::chooser() const
{
    return m_frmcolor.get();
}

} // namespace editor
