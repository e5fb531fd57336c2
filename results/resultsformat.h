// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "results/bestrecord.h"

#include <QString>

#include <optional>

class QIODevice;

namespace results {

// The first line of every results file.
inline const QString resultsHeader = QStringLiteral("Quenchwick best results 1");

// Far more boards than a player wins in a lifetime, and the most bytes a file of them takes.
inline constexpr int mostResults = 100000;
inline constexpr qint64 mostResultsBytes = 8 * 1024 * 1024;

// Reads a whole results file: the header line, then one line per board,
// "<board key> <fewest presses or -> <best score> <fastest seconds>", one blank between
// the fields, at most `mostResults` of them in at most `mostResultsBytes`; one empty line
// may end the file. Anything else gives no records and, in `reason`, what is wrong and where.
std::optional<Records> readResults(QIODevice &in, QString *reason);

// Writes the header and the records in the order of their keys, each line ended by CR LF.
bool writeResults(QIODevice &out, const Records &records);

} // namespace results
