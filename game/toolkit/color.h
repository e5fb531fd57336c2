// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QColor>

#include <cstdint>

namespace tk {

// 0x00BBGGRR, red in the low byte; or a system colour reference such as buttonFace.
using ColorValue = std::uint32_t;

// The platform's current face colour of push buttons, looked up each time it is painted.
inline constexpr ColorValue buttonFace = 0x8000000F;

QColor resolveColor(ColorValue value);

} // namespace tk
