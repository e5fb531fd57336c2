// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "checker/levelcheck.h"

#include "colours/colourcodes.h"
#include "board/words.h"
#include "files/levelfile.h"
#include "files/visibletext.h"
#include "solver/verdict.h"

#include <algorithm>
#include <iterator>

namespace checker {

namespace {

// The game plays any 29 lines, but a file whose colour lines hold no colour code and whose
// cells are not all ON or OFF was never a level: a help file, a licence, a note.
bool isLevel(const files::levelrecord &level)
{
    const QString *codes[] = {&level.litestr, &level.darkstr, &level.backstr};
    const bool anyCode = std::any_of(std::begin(codes), std::end(codes),
                                     [](const QString *code) { return colours::valueOfCode(*code).has_value(); });
    const bool allCells = std::all_of(level.captions.cbegin(), level.captions.cend(), [](const QString &caption) {
        return board::stateOf(caption) != board::CellState::Neutral;
    });
    return anyCode || allCells;
}

} // namespace

Finding checkLevelFile(const QByteArray &path)
{
    // Every line starts with the path as given, so files of the same name in two folders
    // stay apart; the reader's own sentence, the game's message, names the file alone.
    const QString named = shownPath(path) + QStringLiteral(": ");
    const files::FilePath file = files::FilePath::fromNative(path);
    QString error;
    const auto level = files::readLevelFile(file, &error);
    if (!level)
        return {named + error, false};
    if (!isLevel(*level))
        return {named + QStringLiteral("The file \"%1\" is not a level file: none of lines 2 to 4 is a colour code, and not every "
                                       "cell is ON or OFF.")
                            .arg(file.name),
                false};
    const solver::Verdict verdict = solver::judge(level->captions);
    return {named + solver::describe(verdict), verdict.presses.has_value()};
}

QString shownPath(const QByteArray &path)
{
    return files::visibleBytes(path);
}

} // namespace checker
