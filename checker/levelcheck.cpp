// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "checker/levelcheck.h"

#include "files/levelfile.h"
#include "solver/verdict.h"

namespace checker {

Finding checkLevelFile(const QString &path)
{
    QString error;
    const auto level = files::readlevelfile(path, &error);
    // The reader's sentence names the file already, as the game's message does.
    if (!level)
        return {error, false};
    const solver::Verdict verdict = solver::judge(level->captions);
    return {path + QStringLiteral(": ") + solver::describe(verdict), verdict.presses.has_value()};
}

} // namespace checker
