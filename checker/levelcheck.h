// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArray>
#include <QString>

namespace checker {

struct Finding {
    // One line for the pack author: the file's path, then its fewest presses, or why the
    // game cannot win it, or why it cannot read it in the game's own words; after the
    // presses, each colour line that holds no colour code, with its text.
    QString line;
    // Whether the game can read the file and win the level, in the colours it names.
    bool good = false;
};

// The file at `path`, the bytes as given, which need not be UTF-8.
Finding checkLevelFile(const QByteArray &path);

// The path as a report line shows it: on one line, each character that would break the line
// or show it as another, and each byte that is no UTF-8, escaped.
QString shownPath(const QByteArray &path);

} // namespace checker
