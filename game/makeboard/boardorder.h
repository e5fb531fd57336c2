// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/makeboard/makeboardprompt.h"
#include "game/toolkit/formslot.h"
#include "solver/boardmaker.h"

#include <functional>

namespace makeboard {

// A window's way to a new board of a chosen difficulty: the prompt, which starts at the
// number asked for last, and the maker, which never makes the same board twice running.
class BoardOrder {
public:
    // `put` gets each board made, as its lit cells, and the presses it was made for.
    BoardOrder(tk::Window &owner, std::function<tk::ClockHold()> clockHold,
               std::function<void(solver::Cells lit, int presses)> put);

    // Opens the prompt, or brings the open one to the front.
    void ask();
    // Another board of the presses accepted last, with no prompt.
    void again();

    // The number the prompt starts at: the one accepted last, 8 the first time.
    int presses() const { return m_presses; }
    // The open prompt, or null.
    MakeBoardPrompt *prompt() const { return m_prompt.get(); }

private:
    void make(int presses);

    std::function<void(solver::Cells, int)> m_put;
    solver::BoardMaker m_maker;
    int m_presses = 8;
    tk::FormSlot<MakeBoardPrompt> m_prompt;
};

} // namespace makeboard
