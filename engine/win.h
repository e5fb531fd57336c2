// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace engine {

// "You win!! Your score was " and the score.
QString winMessage(qint32 score);

// Where a win leads once its questions are answered: the level number it leaves, and
// whether that level starts or the board stays idle.
struct WinEnd {
    qint16 loads = 0;
    bool starts = false;
};

// What follows the score of the won level `won`. The next level is offered first
// ("load level2.lev?"), when a higher level number is left and `levelThere` finds its
// file; then "Play again?", which starts `won` again. `ask` puts a Yes/No question and is
// true for Yes.
WinEnd afterWin(qint16 won, const std::function<bool(const QString &file)> &levelThere,
                const std::function<bool(const QString &question)> &ask);

} // namespace engine
