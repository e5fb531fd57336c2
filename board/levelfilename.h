// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace board {

// A numbered level's file, both ways: the name is "level" + the number in plain decimal
// (an optional "-", no leading zero) + ".lev".
QString levelFileName(qint16 level);

// The number of a numbered level's file name; none for any other name, such as
// "level01.lev", "level+1.lev" or "level40000.lev".
std::optional<qint16> levelNumberOf(const QString &file);

} // namespace board
