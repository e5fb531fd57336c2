// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "checker/levelcheck.h"

#include "files/levelfile.h"
#include "files/visibletext.h"
#include "solver/verdict.h"

namespace checker {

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
    if (!files::isLevel(*level))
        return {named + files::notLevelMessage(file.name), false};
    const solver::Verdict verdict = solver::judge(level->captions);
    QString line = named + solver::describe(verdict);
    // The game plays such a level in a colour its designer never chose, and says nothing.
    const auto noColour = files::linesWithNoColour(*level);
    for (const files::NoColourLine &colourLine : noColour)
        line += QStringLiteral("; line %1, \"%2\", is no colour code")
                    .arg(colourLine.line)
                    .arg(files::visibleText(colourLine.text));
    return {line, verdict.presses.has_value() && noColour.empty()};
}

QString shownPath(const QByteArray &path)
{
    return files::visibleBytes(path);
}

} // namespace checker
