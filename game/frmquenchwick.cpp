// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The window: its controls, its opening, and the toolbar's commands, each handed on to the
// file of its flow.
#include "game/frmquenchwick.h"

#include "board/words.h"
#include "game/boardlayout/boardcells.h"
#include "game/help/helpcontents.h"
#include "game/toolkit/focusgrid.h"
#include "game/toolkit/messagebox.h"

namespace game {

namespace {

constexpr tk::WindowStyle mainWindowStyle{tk::Border::FixedSingle, true, false, false};
// The last cell ends 4215 twips across and 3975 down. This size leaves 60 to its right, and 60
// between it and the status bar's 255 at the bottom.
constexpr tk::Size clientArea{4275, 4290};

// Where a1 stands, below the toolbar.
constexpr int boardLeft = 120;
constexpr int boardTop = 480;

// The whole board, from a1's top left corner to e5's bottom right: the pause covers it.
constexpr tk::Rect boardRect()
{
    // The last cell, column 4 and row 4, stands at 3480, 3360, so the cover measures 4095 × 3495
    // twips. It follows the cell sizes and the pitch by itself when they change.
    const tk::Rect last = boardlayout::cellRect(boardLeft, boardTop, board::columns - 1, board::rows - 1);
    return {boardLeft, boardTop, last.left + last.width - boardLeft, last.top + last.height - boardTop};
}

} // namespace

const tk::ButtonTable<frmquenchwick, board::cellCount> frmquenchwick::cellTable =
    boardlayout::boardCells<frmquenchwick>();

// Members are built in the header's order, not in this list's: the cells come from makeCell after
// the toolbar, and m_cells, which points to them, is filled after they exist.
frmquenchwick::frmquenchwick()
    : Window(QStringLiteral("Quenchwick"), clientArea, mainWindowStyle), Toolbar1(*this, 360),
      Sb(*this, 255, {{tr("Score:"), 555}, {tr("score"), 1440}, {tr("Time:"), 480}, {tr("Time"), 1440}}),
      pausecover(*this, boardRect(), tr("The game is paused. Press P to go on.")),
      m_cells(tk::buttonsOf(*this, cellTable))
{
    Toolbar1.addButton(tr("Game"),
                       {tr("New"), tr("Load Level"), tr("Save Game"), tr("Load Game"), tr("Undo Press"),
                        tr("Redo Press"), tr("Pause"), tr("Random Board"), tr("Best Results"), QString(), tr("Exit")});
    Toolbar1.addButton(tr("Help"), {tr("Contents"), tr("About"), tr("Hint")});
    Toolbar1.onButtonClick = [this](const tk::ToolbarButton &button) { Toolbar1_ButtonClick(button); };
    Toolbar1.onButtonMenuClick = [this](const tk::ButtonMenu &entry) { Toolbar1_ButtonMenuClick(entry); };

    tk::connectClicks(*this, cellTable);
    // Panels count from 1 here: panel 2, the score, takes its label from panel 1, and panel 4, the
    // time, from panel 3.
    Sb.setPanelLabel(2, 1);
    Sb.setPanelLabel(4, 3);

    tk::arrangeFocusGrid(m_cells, board::rows);
    setAccessibleGroup(m_cells, board::rows);
    setAccessibleGroupName(tr("Board"));

    tmr.onTimer = [this] { tmr_Timer(); };
    pausecover.setPanelStyle();
    pausecover.setVisible(false);
    onMinimisedChange = [this](bool minimised) { Form_WindowStateChange(minimised); };
    bindKeys();
    boardlayout::nameCellsForScreenReader(m_cells);

    // The close box ends the game, and every window it opened goes with it.
    onClosed = [this] { endGame(); };
    tk::setMessageBoxClock(clockHold());
}

frmquenchwick::~frmquenchwick()
{
    // The hold handed over in the constructor belongs to this window's clock, so an empty one
    // replaces it before the window goes.
    tk::setMessageBoxClock({});
}

// Runs while the window's members are still being built, so it must not use members declared after
// the cells. Cells count down each column: cell 7 gives column 1, row 2, which is b3, at 960,
// 1920.
tk::CommandButton frmquenchwick::makeCell(int cell)
{
    const int column = cell / board::rows;
    const int row = cell % board::rows;
    return tk::CommandButton(*this, boardlayout::cellRect(boardLeft, boardTop, column, row), QStringLiteral(" "),
                             tk::ButtonStyle::Graphical);
}

void frmquenchwick::Form_Load()
{
    // The first click on Game starts the level of this number.
    loads = 1;
    disable();
}

void frmquenchwick::Toolbar1_ButtonClick(const tk::ToolbarButton &Button)
{
    if (Button.caption() == tr("Game"))
        startNumbered(loads);
    if (Button.caption() == tr("Help"))
        openhelp();
}

// The translated text is the only key, so an entry's wording must be the same here and in the
// constructor, or choosing it does nothing. The tests are not exclusive: two entries translated
// alike would both run.
void frmquenchwick::Toolbar1_ButtonMenuClick(const tk::ButtonMenu &ButtonMenu)
{
    if (ButtonMenu.text == tr("New"))
        startlevel();
    if (ButtonMenu.text == tr("Load Level"))
        loadlevel();
    if (ButtonMenu.text == tr("Exit"))
        endGame();
    // Saving is tested for a level in play here; Pause, Hint, Undo Press and Redo Press leave that
    // test to their own functions.
    if (ButtonMenu.text == tr("Save Game") && levelInPlay())
        levelname.show();
    if (ButtonMenu.text == tr("Load Game"))
        frmloadgame.show();
    if (ButtonMenu.text == tr("About"))
        about.show();
    if (ButtonMenu.text == tr("Contents"))
        openhelp();
    if (ButtonMenu.text == tr("Hint"))
        hint();
    if (ButtonMenu.text == tr("Pause"))
        pauseGame();
    if (ButtonMenu.text == tr("Undo Press"))
        undoPress();
    if (ButtonMenu.text == tr("Redo Press"))
        redoPress();
    if (ButtonMenu.text == tr("Random Board"))
        boardorder.ask();
    if (ButtonMenu.text == tr("Best Results"))
        bestresults.show();
}

void frmquenchwick::openhelp()
{
    help::openContents(*this, QStringLiteral("help.hlp"));
}

} // namespace game
