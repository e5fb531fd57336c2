// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// A hint for a stuck player: one press of a shortest way to win the board as it stands.
#include "game/frmquenchwick.h"

#include "game/toolkit/messagebox.h"
#include "solver/verdict.h"

#include <bit>

namespace game {

void frmquenchwick::hint()
{
    // A paused board is not to be seen.
    if (!levelInPlay() || gamePaused())
        return;
    const solver::Verdict verdict = solver::judge(tk::captionsOf(m_cells));
    if (!verdict.presses) {
        tk::MsgBox(solver::describe(verdict));
        return;
    }
    if (*verdict.presses == 0)
        return;
    // Whatever is left of a shortest set after one of its presses is a shortest set of
    // the board that press leaves, so following hints wins in the fewest presses.
    tk::CommandButton &cell = *m_cells[std::size_t(std::countr_zero(*verdict.presses))];
    cell.setMarked(true, tr("Hint: pressing this cell is a step of a shortest way to win"));
    cell.setFocus();
}

} // namespace game
