// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringList>

namespace about {

// The lines the About box lists for the licence text file: its lines in file order.
// A file that cannot be opened, or is no ordinary file, is listed as one line saying so; a file of fewer than
// two lines, too short to scroll, is followed by a line saying it is incomplete.
QStringList licenceLines(const QString &fileName);

} // namespace about
