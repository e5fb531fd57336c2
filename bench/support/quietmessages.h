// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

namespace bench {

// Drops the offscreen platform's warning on every window brought to the front, which
// would bury the figures; every other message goes where it went before.
void quietOffscreenWarnings();

} // namespace bench
