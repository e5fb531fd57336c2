// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/filepicker.h"

namespace files {

FilePicker::FilePicker(GameHost &game, const Texts &texts)
    : ListPicker(texts), m_game(game), m_clockHold(game.clockHold())
{}

void FilePicker::Form_Load()
{
    m_clockHold.hold(paused);
    ListPicker::Form_Load();
}

} // namespace files
