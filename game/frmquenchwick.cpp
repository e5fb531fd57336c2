// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"

#include "files/boardwords.h"
#include "engine/counters.h"
#include "game/help/helpcontents.h"
#include "game/toolkit/focusgrid.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/program.h"

namespace {

constexpr tk::WindowStyle mainWindowStyle{tk::Border::FixedSingle, true, false, false};
constexpr tk::Size clientArea{4275, 4290};

constexpr int boardLeft = 120;
constexpr int boardTop = 480;
constexpr int columnPitch = 840;
constexpr int rowPitch = 720;
constexpr int cellWidth = 735;
constexpr int cellHeight = 615;

} // namespace

const tk::ButtonTable<frmquenchwick, board::cellCount> frmquenchwick::cellTable{{
    {&frmquenchwick::a1, &frmquenchwick::a1_Click}, {&frmquenchwick::a2, &frmquenchwick::a2_Click},
    {&frmquenchwick::a3, &frmquenchwick::a3_Click}, {&frmquenchwick::a4, &frmquenchwick::a4_Click},
    {&frmquenchwick::a5, &frmquenchwick::a5_Click}, {&frmquenchwick::b1, &frmquenchwick::b1_Click},
    {&frmquenchwick::b2, &frmquenchwick::b2_Click}, {&frmquenchwick::b3, &frmquenchwick::b3_Click},
    {&frmquenchwick::b4, &frmquenchwick::b4_Click}, {&frmquenchwick::b5, &frmquenchwick::b5_Click},
    {&frmquenchwick::c1, &frmquenchwick::c1_Click}, {&frmquenchwick::c2, &frmquenchwick::c2_Click},
    {&frmquenchwick::c3, &frmquenchwick::c3_Click}, {&frmquenchwick::c4, &frmquenchwick::c4_Click},
    {&frmquenchwick::c5, &frmquenchwick::c5_Click}, {&frmquenchwick::d1, &frmquenchwick::d1_Click},
    {&frmquenchwick::d2, &frmquenchwick::d2_Click}, {&frmquenchwick::d3, &frmquenchwick::d3_Click},
    {&frmquenchwick::d4, &frmquenchwick::d4_Click}, {&frmquenchwick::d5, &frmquenchwick::d5_Click},
    {&frmquenchwick::e1, &frmquenchwick::e1_Click}, {&frmquenchwick::e2, &frmquenchwick::e2_Click},
    {&frmquenchwick::e3, &frmquenchwick::e3_Click}, {&frmquenchwick::e4, &frmquenchwick::e4_Click},
    {&frmquenchwick::e5, &frmquenchwick::e5_Click},
}};

frmquenchwick::frmquenchwick()
    : Window(QStringLiteral("Quenchwick"), clientArea, mainWindowStyle),
      Toolbar1(*this, 360),
      Sb(*this, 255,
         {{QStringLiteral("Score:"), 555},
          {QStringLiteral("score"), 1440},
          {QStringLiteral("Time:"), 480},
          {QStringLiteral("Time"), 1440}}),
      m_cells(tk::buttonsOf(*this, cellTable))
{
    Toolbar1.addButton(QStringLiteral("Game"),
                       {QStringLiteral("New"), QStringLiteral("Load Level"), QStringLiteral("Save Game"),
                        QStringLiteral("Load Game"), QStringLiteral("Exit")});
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
    bindkeys();
    namecells();

    // The close box ends the game, and every window it opened goes with it.
    onClosed = [] { tk::endProgram(); };
    tk::setMessageBoxClock(clockhold());
}

frmquenchwick::~frmquenchwick()
{
    tk::setMessageBoxClock({});
}

tk::CommandButton frmquenchwick::makeCell(int cell)
{
    const int column = cell / board::rows;
    const int row = cell % board::rows;
    return tk::CommandButton(*this,
                             {boardLeft + columnPitch * column, boardTop + rowPitch * row, cellWidth, cellHeight},
                             QStringLiteral(" "), tk::ButtonStyle::Graphical);
}

void frmquenchwick::Toolbar1_ButtonClick(const tk::ToolbarButton &Button)
{
    if (Button.caption() == u"Game") {
        // A level file that cannot be played leaves the game as it was, counters and all.
        std::optional<files::levelrecord> level;
        if (readlevel(engine::levelFileName(loads), Entry::Numbered, level)) {
            resetcounters();
            startlevel(level);
            Toolbar1.refresh();
        }
    }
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
        tk::endProgram();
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
}

void frmquenchwick::openhelp()
{
    help::openContents(*this, QStringLiteral("help.hlp"));
}
