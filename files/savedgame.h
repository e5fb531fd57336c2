// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QString>

#include <optional>

class QIODevice;

namespace files {

inline constexpr int savedGameLineCount = levelLineCount + 4;

// A game in progress as its file holds it: a level body, then four numbers.
struct SavedGame {
    levelrecord level;
    qint32 seconds = 0;
    qint32 moves = 0;
    qint16 darkcount = 0;
    qint16 loads = 0;

    friend bool operator==(const SavedGame &, const SavedGame &) = default;
};

// Reads and checks the whole saved game: a file over maxLevelFileBytes, a short file,
// a number line that is not plain decimal text in its range, or a dark count outside
// 0 … 25 gives no game and, in `error`, a sentence naming the file.
std::optional<SavedGame> readSavedGameFile(const QString &path, QString *error);
std::optional<SavedGame> readSavedGame(QIODevice &in, QString *error);

bool writeSavedGame(QIODevice &out, const SavedGame &game);
// Replaces `path` only once the whole game is written.
bool writeSavedGameFile(const QString &path, const SavedGame &game, QString *error);

} // namespace files
