// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"

#include "engine/board.h"
#include "engine/counters.h"
#include "game/help/helpcontents.h"
#include "game/toolkit/focusgrid.h"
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

frmquenchwick::frmquenchwick()
    : Window(QStringLiteral("Quenchwick"), clientArea, mainWindowStyle),
      Toolbar1(*this, 360),
      Sb(*this, 255,
         {{QStringLiteral("Score:"), 555},
          {QStringLiteral("score"), 1440},
          {QStringLiteral("Time:"), 480},
          {QStringLiteral("Time"), 1440}}),
      m_cells{&a1, &a2, &a3, &a4, &a5, &b1, &b2, &b3, &b4, &b5, &c1, &c2, &c3,
              &c4, &c5, &d1, &d2, &d3, &d4, &d5, &e1, &e2, &e3, &e4, &e5}
{
    Toolbar1.addButton(QStringLiteral("Game"),
                       {QStringLiteral("New"), QStringLiteral("Load Level"), QStringLiteral("Save Game"),
                        QStringLiteral("Load Game"), QStringLiteral("Exit")});
    Toolbar1.addButton(QStringLiteral("Help"), {QStringLiteral("Contents"), QStringLiteral("About")});
    Toolbar1.onButtonClick = [this](const tk::ToolbarButton &button) { Toolbar1_ButtonClick(button); };
    Toolbar1.onButtonMenuClick = [this](const tk::ButtonMenu &entry) { Toolbar1_ButtonMenuClick(entry); };

    using Handler = void (frmquenchwick::*)();
    static constexpr std::array<Handler, engine::cellCount> cellHandlers{
        &frmquenchwick::a1_Click, &frmquenchwick::a2_Click, &frmquenchwick::a3_Click,
        &frmquenchwick::a4_Click, &frmquenchwick::a5_Click, &frmquenchwick::b1_Click,
        &frmquenchwick::b2_Click, &frmquenchwick::b3_Click, &frmquenchwick::b4_Click,
        &frmquenchwick::b5_Click, &frmquenchwick::c1_Click, &frmquenchwick::c2_Click,
        &frmquenchwick::c3_Click, &frmquenchwick::c4_Click, &frmquenchwick::c5_Click,
        &frmquenchwick::d1_Click, &frmquenchwick::d2_Click, &frmquenchwick::d3_Click,
        &frmquenchwick::d4_Click, &frmquenchwick::d5_Click, &frmquenchwick::e1_Click,
        &frmquenchwick::e2_Click, &frmquenchwick::e3_Click, &frmquenchwick::e4_Click,
        &frmquenchwick::e5_Click};
    for (int cell = 0; cell < engine::cellCount; ++cell) {
        const Handler handler = cellHandlers[std::size_t(cell)];
        m_cells[std::size_t(cell)]->onClick = [this, handler] { (this->*handler)(); };
    }

    std::array<tk::Control *, engine::cellCount> readingOrder;
    for (int row = 0; row < engine::boardRows; ++row) {
        for (int column = 0; column < engine::boardColumns; ++column)
            readingOrder[std::size_t(row * engine::boardColumns + column)] =
                m_cells[std::size_t(engine::cellIndex(column, row))];
    }
    tk::arrangeFocusGrid(readingOrder, engine::boardColumns);

    tmr.onTimer = [this] { tmr_Timer(); };

    // The close box ends the game, and every window it opened goes with it.
    QObject::connect(this, &tk::Window::closed, this, [] { tk::endProgram(); });
}

tk::CommandButton frmquenchwick::makeCell(int cell)
{
    const int column = cell / engine::boardRows;
    const int row = cell % engine::boardRows;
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
}

void frmquenchwick::openhelp()
{
    help::openContents(*this, QStringLiteral("help.hlp"));
}
