// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"

namespace game {

// The desktops' keys for a game's commands: each chooses its menu entry, so it goes
// through the same handler and the same tests as a click.
void frmquenchwick::bindKeys()
{
    // Spelt out rather than the platform's standard keys, which some platforms leave unset.
    Toolbar1.setShortcuts(tr("New"), {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
    Toolbar1.setShortcuts(tr("Load Level"), {QKeySequence(Qt::CTRL | Qt::Key_L)});
    Toolbar1.setShortcuts(tr("Save Game"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    Toolbar1.setShortcuts(tr("Load Game"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    Toolbar1.setShortcuts(tr("Undo Press"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Toolbar1.setShortcuts(tr("Redo Press"),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // A window's key, so that a P typed into a name prompt stays there.
    Toolbar1.setShortcuts(tr("Pause"), {QKeySequence(Qt::Key_P)});
    Toolbar1.setShortcuts(tr("Random Board"), {QKeySequence(Qt::CTRL | Qt::Key_R)});
    // The desktops' key for a game's high scores; H alone is the hint's.
    Toolbar1.setShortcuts(tr("Best Results"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    Toolbar1.setShortcuts(tr("Exit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // F1 is the Help button's; its menu's Contents opens the same help.
    Toolbar1.setShortcuts(tr("Contents"), {QKeySequence(Qt::Key_F1)});
    Toolbar1.setShortcuts(tr("Hint"), {QKeySequence(Qt::Key_H)});
    // Alt with a letter of the button's caption, which each language chooses.
    Toolbar1.setMenuKey(Toolbar1.button(0), QKeySequence(tr("Alt+G", "opens the Game menu: a letter of its caption"),
                                                         QKeySequence::PortableText));
    Toolbar1.setMenuKey(Toolbar1.button(1), QKeySequence(tr("Alt+H", "opens the Help menu: a letter of its caption"),
                                                         QKeySequence::PortableText));
}

} // namespace game
