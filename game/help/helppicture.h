// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/richtextbox.h"

#include <QString>

namespace help {

// A picture larger than this, in bytes or in pixels, is not shown.
inline constexpr qint64 maxPictureBytes = 2 * 1024 * 1024;
inline constexpr qint64 maxPicturePixels = 4096 * 4096;

// The picture a help file names: an ordinary file of the help file's folder, the working
// folder, named without a folder part, opened as the help file is, neither a link nor past
// the limits. Any other name gives a note that says why it is not shown.
tk::Picture helpPicture(const QString &name);

} // namespace help
