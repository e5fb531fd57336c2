// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QStringList>

namespace fixtures {

// Captions in cell order from a picture of the board, top row first:
// 'O' is "ON", '.' is "OFF", and any other character stands for itself.
std::array<QString, board::cellCount> captionsFromRows(const QStringList &rows);

// The board as rows, in the same picture language; other captions show as '?'.
QStringList rowsFromCaptions(const std::array<QString, board::cellCount> &captions);

// Boards the suites play and write as their levels, in the picture language above.
extern const QStringList sample; // lit and dark cells in every row
extern const QStringList allLit;
extern const QStringList allDark;
extern const QStringList oneFromDark;  // a press of c3 turns it dark
extern const QStringList loneCorner;   // a1 lit alone, which no set of presses turns dark
extern const QStringList oneMoveLevel; // a press of a1 turns it dark

files::levelrecord level(const QStringList &rows, const QString &lite = QStringLiteral("yl2"),
                         const QString &dark = QStringLiteral("bl4"), const QString &back = QStringLiteral("wl1"));

// For a test that holds for every cell: an int column "cell" with one row per cell, in cell
// order, each named after its cell.
void addEveryCell();

// Writes the level into the working directory; fails the test when it cannot.
void writeLevel(const QString &fileName, const files::levelrecord &record);
// The level's file as writeLevel writes it, for a test that builds or writes the file itself.
QByteArray levelBytes(const files::levelrecord &record);
void writeBytes(const QString &fileName, const QByteArray &bytes);
// The whole file; fails the test, and gives nothing, when it cannot be read.
QByteArray readBytes(const QString &fileName);

} // namespace fixtures
