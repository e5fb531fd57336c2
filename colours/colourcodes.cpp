// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"

#include <algorithm>

namespace colours {

std::optional<ColorValue> valueOfCode(QStringView code)
{
    const auto found = std::ranges::find_if(codeTable, [code](const ColourCode &entry) {
        return code == QStringView(entry.code);
    });
    if (found == codeTable.end())
        return std::nullopt;
    return found->value;
}

QString codeOfValue(ColorValue value)
{
    const auto found = std::ranges::find(codeTable, value, &ColourCode::value);
    if (found == codeTable.end())
        return {};
    // The table outlives every caller, so the text is shared, not copied.
    const QStringView code(found->code);
    return QString::fromRawData(code.data(), code.size());
}

} // namespace colours
