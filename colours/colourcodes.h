// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace colours {

// 0x00BBGGRR: red in the low byte.
using ColorValue = std::uint32_t;

struct ColourCode {
    const char16_t *code;
    ColorValue value;
};

// The 48 colours a level can use: eight families, each from shade 0 (lightest) to 5 (darkest).
inline constexpr std::array<ColourCode, 48> codeTable{{
    {u"wl0", 0xFFFFFF},  {u"wl1", 0xE0E0E0},  {u"wl2", 0xC0C0C0},  {u"wl3", 0x808080},  {u"wl4", 0x404040},
    {u"wl5", 0x000000},  {u"rl0", 0xC0C0FF},  {u"rl1", 0x8080FF},  {u"rl2", 0x0000FF},  {u"rl3", 0x0000C0},
    {u"rl4", 0x000080},  {u"rl5", 0x000040},  {u"ol0", 0xC0E0FF},  {u"ol1", 0x80C0FF},  {u"ol2", 0x0080FF},
    {u"ol3", 0x0040C0},  {u"ol4", 0x004080},  {u"ol5", 0x404080},  {u"yl0", 0xC0FFFF},  {u"yl1", 0x80FFFF},
    {u"yl2", 0x00FFFF},  {u"yl3", 0x00C0C0},  {u"yl4", 0x008080},  {u"yl5", 0x004040},  {u"gl0", 0xC0FFC0},
    {u"gl1", 0x80FF80},  {u"gl2", 0x00FF00},  {u"gl3", 0x00C000},  {u"gl4", 0x008000},  {u"gl5", 0x004000},
    {u"lbl0", 0xFFFFC0}, {u"lbl1", 0xFFFF80}, {u"lbl2", 0xFFFF00}, {u"lbl3", 0xC0C000}, {u"lbl4", 0x808000},
    {u"lbl5", 0x404000}, {u"bl0", 0xFFC0C0},  {u"bl1", 0xFF8080},  {u"bl2", 0xFF0000},  {u"bl3", 0xC00000},
    {u"bl4", 0x800000},  {u"bl5", 0x400000},  {u"vl0", 0xFFC0FF},  {u"vl1", 0xFF80FF},  {u"vl2", 0xFF00FF},
    {u"vl3", 0xC000C0},  {u"vl4", 0x800080},  {u"vl5", 0x400040},
}};

// Exact match: case and blanks count, so "GL0" and "gl0 " are not codes.
std::optional<ColorValue> valueOfCode(QStringView code);

// The code of a table value; an empty text for a value outside the table,
// which no slot can hold, so that such a value never passes for a colour.
QString codeOfValue(ColorValue value);

} // namespace colours
