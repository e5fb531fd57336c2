// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace files {

// Plain decimal text, as the game writes it: an optional "-", then digits with no
// leading zero, no blank and no sign of any other kind. None for any other text.
std::optional<qint64> decimalValue(const QString &text);

} // namespace files
