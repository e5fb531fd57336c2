// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/frmquenchwick.h"
#include "game/toolkit/seams.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QList>

// For suites that drive the game's main window; header-only, so that only they link the game.
namespace fixtures {

// The cells in cell order, as the window's own table lists them.
template <typename Game>
auto cellsOf(Game &game)
{
    return tk::buttonsOf(game, game::frmquenchwick::cellTable);
}

inline std::array<QString, board::cellCount> captionsOf(const game::frmquenchwick &game)
{
    return tk::captionsOf(cellsOf(game));
}

inline QStringList boardOf(const game::frmquenchwick &game)
{
    return rowsFromCaptions(captionsOf(game));
}

// What a load or save that fails must leave of the game as it was.
struct Snapshot {
    QStringList board;
    qint32 moves, seconds, score;
    qint16 darkcount, loads;
    tk::ColorValue lite, dark, back;
    bool playing, clockEnabled;
    int clockInterval;
    QString scorePanel, timePanel;

    explicit Snapshot(const game::frmquenchwick &game)
        : board(boardOf(game)), moves(game.moves), seconds(game.seconds), score(game.score), darkcount(game.darkcount),
          loads(game.loads), lite(game.litecolor), dark(game.darkcolor), back(game.backcolor),
          playing(game.a1.enabled()), clockEnabled(game.tmr.enabled()), clockInterval(game.tmr.interval()),
          scorePanel(game.Sb.panelText(2)), timePanel(game.Sb.panelText(4))
    {}
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

// For each message box shown while it lives, whether the game's clock would tick behind it.
class ClockWatch {
public:
    explicit ClockWatch(const game::frmquenchwick &game)
        : m_previous(tk::testing::setMessageBoxAnswerer([this, &game](const tk::MessageBoxRequest &request) {
              ticking << (game.tmr.enabled() && game.tmr.interval() > 0);
              return m_previous(request);
          }))
    {}
    ~ClockWatch() { tk::testing::setMessageBoxAnswerer(m_previous); }
    ClockWatch(const ClockWatch &) = delete;
    ClockWatch &operator=(const ClockWatch &) = delete;

    QList<bool> ticking;

private:
    tk::testing::Answerer m_previous;
};

inline void setBoard(game::frmquenchwick &game, const QStringList &rows)
{
    const auto captions = captionsFromRows(rows);
    const auto cells = cellsOf(game);
    for (std::size_t i = 0; i < captions.size(); ++i)
        cells[i]->setCaption(captions[i]);
}

// A new empty working folder holding level1.lev, the level a new game starts on, with the sample board.
inline void enterFolderWithFirstLevel(TestBench &bench)
{
    bench.enterNewFolder();
    writeLevel(QStringLiteral("level1.lev"), level(sample));
}

inline void pressGameButton(game::frmquenchwick &game)
{
    game.Toolbar1_ButtonClick(game.Toolbar1.button(0));
}

inline void chooseMenuEntry(game::frmquenchwick &game, const QString &entry)
{
    game.Toolbar1_ButtonMenuClick({entry});
}

} // namespace fixtures
