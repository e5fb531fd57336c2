// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QIODevice;

namespace files {

class LineReader;

inline constexpr int levelLineCount = 4 + board::cellCount;

// A level as its file holds it: texts only, never interpreted while reading.
// Captions run column by column, a1 … a5, b1 … e5.
struct levelrecord {
    QString name;
    QString litestr;
    QString darkstr;
    QString backstr;
    std::array<QString, board::cellCount> captions;

    friend bool operator==(const levelrecord &, const levelrecord &) = default;
};

// Reads the next 29 lines and leaves the input just after them, so that a caller
// can read on. A short or unreadable input gives no record and, in `error`, a reason
// that completes a sentence such as "… cannot be played: <reason>".
std::optional<levelrecord> readlevellines(QIODevice &in, QString *error = nullptr);
// The same, for a reader of a longer file whose first 29 lines are a level body.
std::optional<levelrecord> readlevellines(LineReader &lines);

// Writes the 29 values, each exactly as given and ended by CR LF.
bool writelevellines(QIODevice &out, const levelrecord &record);

// The game plays any 29 lines, but a file whose colour lines hold no colour code and whose
// cells are not all ON or OFF was never a level: a help file, a licence, a note.
bool isLevel(const levelrecord &level);
// A colour line (2 to 4: the lit cells', the dark cells', the background's) whose text is
// no colour code, so that the game leaves that slot's colour as it was.
struct NoColourLine {
    int line = 0;
    QString text;

    friend bool operator==(const NoColourLine &, const NoColourLine &) = default;
};
std::vector<NoColourLine> linesWithNoColour(const levelrecord &level);

// Why the file `name` that is no level is none, as a sentence.
QString notLevelMessage(const QString &name);

} // namespace files
