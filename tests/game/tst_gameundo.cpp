// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Undo Press and Redo Press: each presses a cell again, as the player would, on the board in play.
#include "board/words.h"
#include "game/frmquenchwick.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace fixtures;
using tk::Answer;

namespace {

QAction *entry(const game::frmquenchwick &game, const QString &text)
{
    return game.Toolbar1.button(0).menuEntry(text);
}

void pressCell(game::frmquenchwick &game, const QString &cell)
{
    cellsOf(game)[std::size_t(board::cellNamed(cell).value())]->press();
}

// One step of the player's: "undo" and "redo" choose the menu entry, as a click or its key
// does, which a greyed entry ignores; "Undo Press" and "Redo Press" reach the handler itself;
// "pause" and "hint" choose theirs, and the hint's cell is pressed; any other is a cell.
void step(game::frmquenchwick &game, const QString &what)
{
    if (what == u"undo" || what == u"redo") {
        entry(game, what == u"undo" ? QStringLiteral("Undo Press") : QStringLiteral("Redo Press"))->trigger();
    } else if (what == u"Undo Press" || what == u"Redo Press") {
        chooseMenuEntry(game, what);
    } else if (what == u"pause") {
        chooseMenuEntry(game, QStringLiteral("Pause"));
    } else if (what == u"hint") {
        chooseMenuEntry(game, QStringLiteral("Hint"));
        const auto cells = cellsOf(game);
        const auto marked = std::ranges::find_if(cells, [](const tk::CommandButton *cell) { return cell->marked(); });
        QVERIFY(marked != cells.end());
        (*marked)->press();
    } else {
        pressCell(game, what);
    }
}

} // namespace

class tst_GameUndo : public QObject {
    Q_OBJECT

    TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { enterFolderWithFirstLevel(harness); }
    void cleanup() { harness.checkLeftClean(); }

    // The two entries stand after Load Game, before Pause, with their keys.
    void entriesAndKeys()
    {
        game::frmquenchwick game;
        QStringList texts;
        for (const QAction *action : game.Toolbar1.button(0).widget()->menu()->actions())
            texts << action->text();
        QCOMPARE(texts.mid(3, 4), (QStringList{"Load Game", "Undo Press", "Redo Press", "Pause"}));
        QCOMPARE(entry(game, "Undo Press")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(entry(game, "Redo Press")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    }

    // Each undo and redo is a press of the cell, moves and all; the board it leaves is that
    // of the presses still standing, and the entries are greyed with nothing to do.
    void undoTable_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("standing"); // presses that make the same board
        QTest::addColumn<int>("presses");          // cell presses made, undo and redo among them
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        QTest::newRow("press") << QStringList{"c3"} << QStringList{"c3"} << 1 << true << false;
        QTest::newRow("undo") << QStringList{"c3", "undo"} << QStringList{} << 2 << false << true;
        QTest::newRow("redo") << QStringList{"c3", "undo", "redo"} << QStringList{"c3"} << 3 << true << false;
        QTest::newRow("undo twice, last first")
            << QStringList{"c3", "a1", "undo"} << QStringList{"c3"} << 3 << true << true;
        QTest::newRow("undo all, redo one")
            << QStringList{"c3", "a1", "undo", "undo", "redo"} << QStringList{"c3"} << 5 << true << true;
        QTest::newRow("press after undo")
            << QStringList{"c3", "a1", "undo", "e5", "redo"} << QStringList{"c3", "e5"} << 4 << true << false;
        QTest::newRow("undo at start") << QStringList{"undo", "Undo Press", "Redo Press"} << QStringList{} << 0 << false
                                       << false;
        QTest::newRow("undo while paused")
            << QStringList{"c3", "pause", "undo", "Undo Press"} << QStringList{"c3"} << 1 << false << false;
        QTest::newRow("undo after the pause")
            << QStringList{"c3", "pause", "pause", "undo"} << QStringList{} << 2 << false << true;
        QTest::newRow("hint then undo") << QStringList{"b2", "hint", "undo"} << QStringList{"b2"} << 3 << true << true;
    }
    void undoTable()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, standing);
        QFETCH(int, presses);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        game::frmquenchwick expected;
        expected.show();
        pressGameButton(expected);
        for (const QString &cell : standing)
            pressCell(expected, cell);

        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        const qint32 moves = game.moves;
        for (const QString &what : steps)
            step(game, what);
        QCOMPARE(boardOf(game), boardOf(expected));
        QCOMPARE(game.moves, moves + presses);
        QCOMPARE(entry(game, "Undo Press")->isEnabled(), canUndo);
        QCOMPARE(entry(game, "Redo Press")->isEnabled(), canRedo);
    }

    // Undo goes back over the last hundred presses, and no further.
    void undoKeepsLastHundred()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        const QStringList cells{"a1", "b2", "c3", "d4", "e5", "a5", "e1"};
        for (int press = 0; press < 107; ++press)
            step(game, cells[press % cells.size()]);
        QVERIFY(game.a1.enabled());
        game::frmquenchwick expected;
        expected.show();
        pressGameButton(expected);
        for (const QString &cell : cells)
            pressCell(expected, cell);
        for (int undo = 0; undo < 100; ++undo)
            step(game, "undo");
        QCOMPARE(boardOf(game), boardOf(expected));
        QVERIFY(!entry(game, "Undo Press")->isEnabled());
        const qint32 moves = game.moves;
        step(game, "Undo Press");
        QCOMPARE(game.moves, moves);
        QCOMPARE(boardOf(game), boardOf(expected));
    }

    // Every new board, and a win, empties the history: nothing is left to take back or again.
    void newBoardEmptiesHistory_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Game") << "Game";
        QTest::newRow("New") << "New";
        QTest::newRow("Load Level") << "Load Level";
        QTest::newRow("Random Board") << "Random Board";
        QTest::newRow("win, then Play again") << "win, Yes";
        QTest::newRow("win, then idle") << "win, No";
    }
    void newBoardEmptiesHistory()
    {
        QFETCH(QString, how);
        writeLevel(QStringLiteral("corner.lev"), level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        QVERIFY(game.LoadLevel2(QStringLiteral("corner.lev")));
        for (const char *what : {"c3", "e5", "undo"})
            step(game, what);
        QVERIFY(entry(game, "Undo Press")->isEnabled() && entry(game, "Redo Press")->isEnabled());
        if (how == u"Game")
            pressGameButton(game);
        if (how == u"New")
            chooseMenuEntry(game, how);
        if (how == u"Load Level")
            QVERIFY(game.LoadLevel2(QStringLiteral("corner.lev")));
        if (how == u"Random Board") {
            chooseMenuEntry(game, how);
            game.boardorder.prompt()->OK_Click();
        }
        if (how.startsWith(u"win")) {
            step(game, "c3");
            harness.answerer.queue(Answer::Ok);
            harness.answerer.queue(how.endsWith(u"Yes") ? Answer::Yes : Answer::No); // "Play again?"
            step(game, "a1");
            QVERIFY(harness.answerer.takeShown().text.startsWith("You win!!"));
            QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Play again?"));
        }
        QCOMPARE(game.a1.enabled(), how != u"win, No");
        QVERIFY(!entry(game, "Undo Press")->isEnabled());
        QVERIFY(!entry(game, "Redo Press")->isEnabled());
        const QStringList board = boardOf(game);
        const qint32 moves = game.moves;
        for (const char *what : {"Undo Press", "Redo Press"})
            step(game, what);
        QCOMPARE(boardOf(game), board);
        QCOMPARE(game.moves, moves);
    }
};

QTEST_MAIN(tst_GameUndo)
#include "tst_gameundo.moc"
