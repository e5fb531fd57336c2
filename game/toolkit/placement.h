// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tk {

// Where a window whose frame is `size` opens beside its owner's frame `owner`, so that the
// owner stays in view: to its right, else to its left, else below it, whichever fits in
// `workArea` first, and then moved into the work area as far as it fits there.
QPoint besideOwner(const QRect &owner, const QSize &size, const QRect &workArea);

} // namespace tk
