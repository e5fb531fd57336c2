// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace files {

// Typed names stand for a file in the working directory that the pickers list, and
// nothing else. Returns why `name` cannot, or an empty text when it can.
QString plainNameProblem(const QString &name);

} // namespace files
