// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "engine/win.h"

#include "board/levelfilename.h"
#include "engine/counters.h"

#include <QCoreApplication>
#include <QLocale>

namespace engine {

QString winMessage(qint32 score)
{
    return QCoreApplication::translate("engine", "You win!! Your score was %1").arg(QLocale().toString(score));
}

WinEnd afterWin(qint16 won, const std::function<bool(const QString &file)> &levelThere,
                const std::function<bool(const QString &question)> &ask)
{
    const qint16 next = nextLevel(won);
    const QString nextFile = board::levelFileName(next);
    // At the highest level number no level comes after the one won.
    if (next != won && levelThere(nextFile) && ask(QCoreApplication::translate("engine", "load %1?").arg(nextFile)))
        return {next, true};
    // The level won, not one less than the next: a replay restarts it even where the
    // number could not grow.
    if (ask(QCoreApplication::translate("engine", "Play again?")))
        return {won, true};
    return {next, false};
}

} // namespace engine
