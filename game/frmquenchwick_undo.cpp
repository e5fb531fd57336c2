// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Undo and Redo of presses: a press takes itself back, so each is a press like any other,
// with its move, its refresh pass and its chance of a win.
#include "game/frmquenchwick.h"

#include <QScopedValueRollback>

namespace game {

namespace {

bool pressable(const frmquenchwick &game)
{
    return game.levelInPlay() && !game.gamePaused();
}

} // namespace

void frmquenchwick::undoPress()
{
    if (pressable(*this))
        pressAgain(m_presshistory.undo());
}

void frmquenchwick::redoPress()
{
    if (pressable(*this))
        pressAgain(m_presshistory.redo());
}

void frmquenchwick::pressAgain(std::optional<int> cell)
{
    if (!cell)
        return;
    QScopedValueRollback again(m_pressingagain, true);
    (this->*cellTable[std::size_t(*cell)].click)();
}

void frmquenchwick::showUndoEntries()
{
    Toolbar1.setEntryEnabled(tr("Undo Press"), pressable(*this) && m_presshistory.canUndo());
    Toolbar1.setEntryEnabled(tr("Redo Press"), pressable(*this) && m_presshistory.canRedo());
}

} // namespace game
