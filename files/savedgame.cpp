// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/savedgame.h"

#include "board/words.h"
#include "files/decimaltext.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/replacementfile.h"
#include "files/textlines.h"

#include <QCoreApplication>

#include <limits>

namespace files {

namespace {

// Reads and writes a game in progress as a level body followed by four number lines. Reading takes
// both parts through one LineReader and checks each number against a table before narrowing it to
// its field; writing puts the same four out in the same order. The functions that take a path add
// the size limit and the replacing of the earlier file.
struct NumberLine {
    int line;
    const char *meaning;
    qint64 least;
    qint64 most;
};

// The range of the qint16 that holds the level number: 40000 is refused, where the cast alone
// would make it -25536.
constexpr qint64 shortLeast = std::numeric_limits<qint16>::min();
constexpr qint64 shortMost = std::numeric_limits<qint16>::max();

// A row's place ties it to its value; `line` only goes into the message. A change of rows or their
// order must be matched in readSavedGame's result, writeSavedGame and savedGameLineCount.
constexpr NumberLine numberLines[] = {
    {30, QT_TRANSLATE_NOOP("files", "the seconds"), 0, board::counterLimit},
    {31, QT_TRANSLATE_NOOP("files", "the moves"), 0, board::counterLimit},
    {32, QT_TRANSLATE_NOOP("files", "the dark cells"), 0, board::cellCount},
    {33, QT_TRANSLATE_NOOP("files", "the level number"), shortLeast, shortMost},
};

QString shown(const QString &text)
{
    // A line can run to megabytes: 41 characters become the first 40 and "…", while 40 stay as
    // they are.
    constexpr int longest = 40;
    return text.size() > longest ? text.left(longest) + QStringLiteral("…") : text;
}

} // namespace

std::optional<SavedGame> readSavedGame(QIODevice &in, QString *error)
{
    LineReader lines(in, savedGameLineCount);
    auto level = readlevellines(lines);
    if (!level) {
        if (error)
            *error = lines.failure();
        return std::nullopt;
    }

    qint64 values[std::size(numberLines)] = {};
    for (std::size_t i = 0; i < std::size(numberLines); ++i) {
        const NumberLine &number = numberLines[i];
        QString text;
        if (!lines.read(text)) {
            if (error)
                *error = lines.failure();
            return std::nullopt;
        }
        const auto value = decimalValue(text);
        // In the message the file's own text is filled in last, so that a "%1" in it is not taken
        // for a place to fill.
        if (!value || *value < number.least || *value > number.most) {
            if (error)
                *error = QCoreApplication::translate("files",
                                                     "line %1 (%2) must be a whole number from %3 to %4, not \"%5\"")
                             .arg(number.line)
                             .arg(QCoreApplication::translate("files", number.meaning))
                             .arg(number.least)
                             .arg(number.most)
                             .arg(shown(text));
            return std::nullopt;
        }
        values[i] = *value;
    }
    return SavedGame{std::move(*level), qint32(values[0]), qint32(values[1]), qint16(values[2]), qint16(values[3])};
}

std::optional<SavedGame> readSavedGameFile(const QString &path, QString *error)
{
    return readFileContent(
        path,
        {QCoreApplication::translate("files", "The saved game"),
         QCoreApplication::translate("files", "cannot be loaded"), maxLevelFileBytes},
        [](QIODevice &in, QString *reason) { return readSavedGame(in, reason); }, error);
}

bool writeSavedGame(QIODevice &out, const SavedGame &game)
{
    if (!writelevellines(out, game.level))
        return false;
    // The order of numberLines. A false return can leave part of the game in `out`; saveFile then
    // keeps the earlier file.
    for (const qint64 number : {qint64(game.seconds), qint64(game.moves), qint64(game.darkcount), qint64(game.loads)}) {
        if (!writeTextLine(out, QString::number(number)))
            return false;
    }
    return true;
}

bool writeSavedGameFile(const QString &path, const SavedGame &game, QString *error)
{
    return saveFile(
        path, [&game](QIODevice &out) { return writeSavedGame(out, game); }, error);
}

} // namespace files
