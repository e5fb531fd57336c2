// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QString>

namespace bench {

// A level with three different colours and a mixed board, so that every press
// changes both the caption and the face of the cells it flips.
files::levelrecord sampleLevel();

// Writes the sample level under `path`; false when it cannot be written.
bool writeSampleLevel(const QString &path);

// Writes a saved game of the sample level, part-way through, under `path`.
bool writeSampleSavedGame(const QString &path);

// Writes a small help file under `path`, for the help window to show.
bool writeSampleHelp(const QString &path);

} // namespace bench
