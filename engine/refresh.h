// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <QString>
#include <QtGlobal>

#include <span>

namespace engine {

// The dark cells of a board given as its captions in cell order: those whose caption is
// exactly "OFF".
qint16 darkCount(std::span<const QString, board::cellCount> captions);

// The game's one win test, at the end of a refresh pass: every one of the 25 cells is dark.
bool isWon(qint16 darkcount);

} // namespace engine
