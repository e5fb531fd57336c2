// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/filepicker.h"

namespace files {

filepicker::filepicker(GameHost &game, const Texts &texts)
    : listpicker(texts), m_game(game), m_clockHold(game.clockhold())
{
}

void filepicker::Form_Load()
{
    m_clockHold.hold(paused);
    listpicker::Form_Load();
}

} // namespace files
