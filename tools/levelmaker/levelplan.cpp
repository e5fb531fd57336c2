// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tools/levelmaker/levelplan.h"

#include <array>

namespace levelmaking {

// Supplies the fixed table from which makeLevels builds the levels, one entry each, with a name,
// the lit, dark and background colour codes, and the number of presses. The order of the entries
// gives the level numbers. makeLevels rejects the table if press counts fall, a colour triple
// repeats or contrasts too little, or the last count is not the highest a board can take. Two
// entries with the same count, such as the two with 4, draw from one list without sharing a board.
// The array size must follow the number of rows, since a missing row would leave a default entry
// at the end.
std::span<const LevelPlan> levelPlan()
{
    // A day from dawn to the last candle: the colours darken as the boards get harder.
    static const std::array<LevelPlan, 20> plan{{
        {QStringLiteral("First Light"), {QStringLiteral("yl1"), QStringLiteral("bl4"), QStringLiteral("wl2")}, 2},
        {QStringLiteral("Morning Tallow"), {QStringLiteral("yl0"), QStringLiteral("ol4"), QStringLiteral("ol1")}, 3},
        {QStringLiteral("Meadow"), {QStringLiteral("gl1"), QStringLiteral("gl5"), QStringLiteral("yl3")}, 4},
        {QStringLiteral("Harbour Lamps"), {QStringLiteral("yl2"), QStringLiteral("lbl5"), QStringLiteral("lbl3")}, 4},
        {QStringLiteral("Rose Window"), {QStringLiteral("rl0"), QStringLiteral("vl5"), QStringLiteral("wl3")}, 5},
        {QStringLiteral("Spring Thaw"), {QStringLiteral("gl0"), QStringLiteral("vl4"), QStringLiteral("wl2")}, 5},
        {QStringLiteral("Frost Fair"), {QStringLiteral("lbl0"), QStringLiteral("bl3"), QStringLiteral("bl1")}, 6},
        {QStringLiteral("Sunflower"), {QStringLiteral("yl2"), QStringLiteral("rl4"), QStringLiteral("gl4")}, 6},
        {QStringLiteral("Coral Reef"), {QStringLiteral("rl1"), QStringLiteral("lbl5"), QStringLiteral("lbl2")}, 7},
        {QStringLiteral("Candle Smoke"), {QStringLiteral("wl1"), QStringLiteral("wl4"), QStringLiteral("wl3")}, 7},
        {QStringLiteral("Firefly"), {QStringLiteral("yl1"), QStringLiteral("gl5"), QStringLiteral("gl3")}, 8},
        {QStringLiteral("Moonrise"), {QStringLiteral("wl0"), QStringLiteral("bl5"), QStringLiteral("bl1")}, 8},
        {QStringLiteral("Ember Glow"), {QStringLiteral("ol2"), QStringLiteral("rl5"), QStringLiteral("wl4")}, 9},
        {QStringLiteral("Deep Water"), {QStringLiteral("lbl1"), QStringLiteral("bl5"), QStringLiteral("lbl4")}, 10},
        {QStringLiteral("Violet Hour"), {QStringLiteral("vl0"), QStringLiteral("vl5"), QStringLiteral("vl3")}, 10},
        {QStringLiteral("Lantern Row"), {QStringLiteral("ol0"), QStringLiteral("ol4"), QStringLiteral("wl5")}, 11},
        {QStringLiteral("Night Market"), {QStringLiteral("yl2"), QStringLiteral("bl5"), QStringLiteral("vl3")}, 12},
        {QStringLiteral("Starless"), {QStringLiteral("yl0"), QStringLiteral("wl5"), QStringLiteral("bl3")}, 13},
        {QStringLiteral("Last Embers"), {QStringLiteral("rl2"), QStringLiteral("wl5"), QStringLiteral("wl4")}, 14},
        {QStringLiteral("Wick's End"), {QStringLiteral("wl0"), QStringLiteral("wl5"), QStringLiteral("rl4")}, 15},
    }};
    // The span only points at the array, which is static and so outlives the call; it is built
    // once, on the first call.
    return plan;
}

} // namespace levelmaking
