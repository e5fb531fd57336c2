// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"

#include "board/words.h"
#include "engine/counters.h"
#include "game/boardlayout/boardcells.h"
#include "game/help/helpcontents.h"
#include "game/toolkit/focusgrid.h"
#include "game/toolkit/messagebox.h"

namespace game {

namespace {

constexpr tk::WindowStyle mainWindowStyle{tk::Border::FixedSingle, true, false, false};
constexpr tk::Size clientArea{4275, 4290};

// Where a1 stands, below the toolbar.
constexpr int boardLeft = 120;
constexpr int boardTop = 480;

// The whole board, from a1's top left corner to e5's bottom right: the pause covers it.
constexpr tk::Rect boardRect()
{
    const tk::Rect last = boardlayout::cellRect(boardLeft, boardTop, board::columns - 1, board::rows - 1);
    return {boardLeft, boardTop, last.left + last.width - boardLeft, last.top + last.height - boardTop};
}

} // namespace

const tk::ButtonTable<frmquenchwick, board::cellCount> frmquenchwick::cellTable = boardlayout::boardCells<frmquenchwick>();

frmquenchwick::frmquenchwick()
    : Window(QStringLiteral("Quenchwick"), clientArea, mainWindowStyle),
      Toolbar1(*this, 360),
      Sb(*this, 255,
         {{QStringLiteral("Score:"), 555},
          {QStringLiteral("score"), 1440},
          {QStringLiteral("Time:"), 480},
          {QStringLiteral("Time"), 1440}}),
      pausecover(*this, boardRect(),
                 QStringLiteral("The game is paused. Press P to go on.")),
      m_cells(tk::buttonsOf(*this, cellTable))
{
    Toolbar1.addButton(QStringLiteral("Game"),
                       {QStringLiteral("New"), QStringLiteral("Load Level"), QStringLiteral("Save Game"),
                        QStringLiteral("Load Game"), QStringLiteral(QT_TRANSLATE_NOOP("frmquenchwick", "Undo Press")),
                        QStringLiteral(QT_TRANSLATE_NOOP("frmquenchwick", "Redo Press")),
                        QStringLiteral("Pause"), QStringLiteral("Random Board"),
                        QStringLiteral("Best Results"), QString(), QStringLiteral("Exit")});
    Toolbar1.addButton(QStringLiteral("Help"),
                       {QStringLiteral("Contents"), QStringLiteral("About"), QStringLiteral("Hint")});
    Toolbar1.onButtonClick = [this](const tk::ToolbarButton &button) { Toolbar1_ButtonClick(button); };
    Toolbar1.onButtonMenuClick = [this](const tk::ButtonMenu &entry) { Toolbar1_ButtonMenuClick(entry); };

    tk::connectClicks(*this, cellTable);
    Sb.setPanelLabel(2, 1);
    Sb.setPanelLabel(4, 3);

    tk::arrangeFocusGrid(m_cells, board::rows);
    setAccessibleGroup(m_cells, board::rows);
    setAccessibleGroupName(QStringLiteral("Board"));

    tmr.onTimer = [this] { tmr_Timer(); };
    pausecover.setPanelStyle();
    pausecover.setVisible(false);
    onMinimisedChange = [this](bool minimised) { Form_WindowStateChange(minimised); };
    bindKeys();
    nameCells();

    // The close box ends the game, and every window it opened goes with it.
    onClosed = [this] { endGame(); };
    tk::setMessageBoxClock(clockHold());
}

frmquenchwick::~frmquenchwick()
{
    tk::setMessageBoxClock({});
}

tk::CommandButton frmquenchwick::makeCell(int cell)
{
    const int column = cell / board::rows;
    const int row = cell % board::rows;
    return tk::CommandButton(*this, boardlayout::cellRect(boardLeft, boardTop, column, row), QStringLiteral(" "),
                             tk::ButtonStyle::Graphical);
}

void frmquenchwick::Toolbar1_ButtonClick(const tk::ToolbarButton &Button)
{
    if (Button.caption() == u"Game")
        startNumbered(loads);
    if (Button.caption() == u"Help")
        openhelp();
}

void frmquenchwick::Toolbar1_ButtonMenuClick(const tk::ButtonMenu &ButtonMenu)
{
    if (ButtonMenu.text == u"New")
        startlevel();
    if (ButtonMenu.text == u"Load Level")
        loadlevel();
    if (ButtonMenu.text == u"Exit")
        endGame();
    if (ButtonMenu.text == u"Save Game" && a1.enabled())
        levelname.show();
    if (ButtonMenu.text == u"Load Game")
        frmloadgame.show();
    if (ButtonMenu.text == u"About")
        about.show();
    if (ButtonMenu.text == u"Contents")
        openhelp();
    if (ButtonMenu.text == u"Hint")
        hint();
    if (ButtonMenu.text == u"Pause")
        pauseGame();
    if (ButtonMenu.text == u"Undo Press")
        undoPress();
    if (ButtonMenu.text == u"Redo Press")
        redoPress();
    if (ButtonMenu.text == u"Random Board")
        boardorder.ask();
    if (ButtonMenu.text == u"Best Results")
        bestresults.show();
}

void frmquenchwick::openhelp()
{
    help::openContents(*this, QStringLiteral("help.hlp"));
}

} // namespace game
