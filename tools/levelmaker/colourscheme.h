// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "colours/colourcodes.h"

#include <QString>

namespace levelmaking {

// A level's three colour codes: lit cells, dark cells, the window's background.
struct ColourScheme {
    QString lit;
    QString dark;
    QString back;

    friend bool operator==(const ColourScheme &, const ColourScheme &) = default;
};

// How much lighter the lighter colour is, as a ratio from 1 (the same) to 21
// (black and white), counted in relative luminance as for readable text on screen.
double contrastRatio(colours::ColorValue one, colours::ColorValue other);

// Why a player could not tell the cells or the board apart in these colours;
// an empty text when the three are all codes and stand apart well enough.
QString schemeProblem(const ColourScheme &scheme);

} // namespace levelmaking
