// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringView>

namespace colours {

// A plain name for a colour code, as a person says it: "red" for rl2, "pale blue" for
// bl1, "black" for wl5. An empty text for a text that is no code.
QString plainName(QStringView code);

// What a screen reader says for a colour code: the code and its plain name, "rl2, red".
QString spokenCode(QStringView code);

} // namespace colours
