// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

namespace tk {

// Ends the program at once: every window goes and no further handler runs.
void endProgram();

} // namespace tk
