// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/frmquenchwick.h"
#include "tests/support/levelfixtures.h"

// For suites that drive the game's main window; header-only, so that only they link the game.
namespace fixtures {

inline std::array<QString, files::cellCount> captionsOf(const frmquenchwick &game)
{
    std::array<QString, files::cellCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = game.cells()[i]->caption();
    return captions;
}

inline QStringList boardOf(const frmquenchwick &game)
{
    return rowsFromCaptions(captionsOf(game));
}

inline void setBoard(frmquenchwick &game, const QStringList &rows)
{
    const auto captions = captionsFromRows(rows);
    for (std::size_t i = 0; i < captions.size(); ++i)
        game.cells()[i]->setCaption(captions[i]);
}

inline void pressGameButton(frmquenchwick &game)
{
    game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
}

inline void chooseMenuEntry(frmquenchwick &game, const QString &entry)
{
    game.Toolbar1_ButtonMenuClick({entry});
}

} // namespace fixtures
