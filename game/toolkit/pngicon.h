// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QIcon>
#include <QStringList>

namespace tk {

// An icon of the given PNG files, one size each, read by Qt's own PNG reader. Reading an
// image without naming its format makes Qt load every image plugin to ask whether it can
// read it; these files are named PNG and never guessed. A file that cannot be read is left out.
QIcon pngIcon(const QStringList &files);

} // namespace tk
