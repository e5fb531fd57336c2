// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/makeboard/boardorder.h"

namespace makeboard {

// Joins the prompt to the maker: a number accepted in the prompt goes to make(), and again()
// repeats the stored one. The callbacks capture this, so the object must not move.
BoardOrder::BoardOrder(tk::Window &owner, std::function<tk::ClockHold()> clockHold,
                       std::function<void(solver::Cells lit, int presses)> put)
    : m_put(std::move(put)), m_prompt(owner, [this, &owner, clockHold = std::move(clockHold)] {
          return std::make_unique<MakeBoardPrompt>(owner, clockHold(), m_presses,
                                                   [this](int presses) { make(presses); });
      })
{}

void BoardOrder::ask()
{
    m_prompt.show();
}

void BoardOrder::again()
{
    make(m_presses);
}

void BoardOrder::make(int presses)
{
    // Stored first, so the next prompt starts here even if no board results.
    m_presses = presses;
    if (const std::optional<solver::Cells> lit = m_maker.make(presses))
        m_put(*lit, presses);
}

} // namespace makeboard
