// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QPoint>

namespace bench {

// Clicks the left button `count` times at `at` in the window, as the player's mouse
// would, through the X server's test input; true once every click was sent.
bool click(quint64 window, QPoint at, int count);

} // namespace bench
