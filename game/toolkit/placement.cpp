// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/placement.h"

#include <algorithm>

namespace tk {

namespace {

// The start of a span `length` long moved into [first, first + room); a span longer than
// the room starts at its start, so that a window's caption and left edge stay reachable.
int within(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QPoint besideOwner(const QRect &owner, const QSize &size, const QRect &workArea)
{
    QPoint at;
    if (owner.right() + 1 + size.width() <= workArea.right() + 1)
        at = {owner.right() + 1, owner.top()};
    else if (owner.left() - size.width() >= workArea.left())
        at = {owner.left() - size.width(), owner.top()};
    else
        at = {owner.left(), owner.bottom() + 1};
    return {within(at.x(), size.width(), workArea.left(), workArea.width()),
            within(at.y(), size.height(), workArea.top(), workArea.height())};
}

} // namespace tk
