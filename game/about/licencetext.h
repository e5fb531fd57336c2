// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringList>

namespace about {

// A licence is a few hundred lines; past these the text is cut, so that a huge file neither
// stalls the box nor fills the memory.
inline constexpr int maxLicenceLines = 5000;
inline constexpr qint64 maxLicenceBytes = 512 * 1024;

// The lines the About box lists for the licence text file: its lines in file order.
// A file that cannot be opened, or is no ordinary file, is listed as one line saying so; a file of fewer than
// two lines, too short to scroll, is followed by a line saying it is incomplete; a text longer than the
// limits is cut at a line's end and followed by a line saying so.
QStringList licenceLines(const QString &fileName);

} // namespace about
