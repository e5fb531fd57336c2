// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/windows/gamehost.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/window.h"

namespace files {

// What the level picker and the saved-game picker have in common: the list of the
// working directory's files of one kind, OK, Refresh and Cancel, and holding the game
// clock while open.
class filepicker : public tk::Window {
public:
    struct Texts {
        QString design;   // caption before the list is read
        QString pattern;  // "*.lev", "*.sav"
        QString listed;   // caption once the list is read
        QString selected; // caption prefix for the selected entry
        QString spoken;   // what a screen reader calls the list
    };

    filepicker(GameHost &game, const Texts &texts);

    tk::ListBox levels;
    tk::CommandButton OK;
    tk::CommandButton Refresh;
    tk::CommandButton cancel;

    // 1 when this opening switched the game clock off.
    qint16 paused = 0;

    void levels_Click();
    // A double-click on an entry does what OK does.
    void levels_DblClick();
    virtual void Ok_Click() = 0;
    virtual void cancel_Click() = 0;
    void Refresh_Click();

protected:
    void Form_Load() override;
    // Switches the game clock back on if this opening switched it off.
    void resumeClock() { m_clockHold.release(paused); }
    // The selected entry, or an empty text when none is.
    QString selectedEntry() const;

    GameHost &m_game;

private:
    tk::ClockHold m_clockHold;
    Texts m_texts;
};

} // namespace files
