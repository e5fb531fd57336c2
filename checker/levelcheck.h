// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace checker {

struct Finding {
    // One line for the pack author: the file's path, then its fewest presses, or why the
    // game cannot win it, or why it cannot read it in the game's own words.
    QString line;
    // Whether the game can read the file and win the level.
    bool good = false;
};

Finding checkLevelFile(const QString &path);

} // namespace checker
