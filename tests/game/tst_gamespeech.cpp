// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/nativename.h"
#include "files/ordinaryfile.h"
#include "game/frmbestresults.h"
#include "game/toolkit/seams.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/gamewindow.h"
#include "tests/support/namefixtures.h"
#include "tests/support/screenreader.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>

using about::frmabout;
using fixtures::chooseMenuEntry;
using fixtures::expectedCells;
using fixtures::pressGameButton;
using fixtures::sample;
using fixtures::ScreenReaderLog;
using fixtures::spoken;
using fixtures::spokenCells;
using game::frmbestresults;

class tst_GameSpeech : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterFolderWithFirstLevel(harness); }

    void cleanup() { harness.checkLeftClean(); }

    // Each cell is read by its position before a level starts, then by its position and state.
    void gameCellsTellPositionAndState()
    {
        game::frmquenchwick game;
        game.show();
        QCOMPARE(spoken(game.a1), QStringLiteral("a1"));
        QCOMPARE(spoken(game.e5), QStringLiteral("e5"));
        pressGameButton(game);
        QCOMPARE(spokenCells(fixtures::cellsOf(game)), expectedCells(sample));
        game.c3_Click(); // c3 and its four neighbours flip
        const QStringList pressed{"O.O.O", ".OOO.", "O.OOO", "O.O.O", "..OO."};
        QCOMPARE(fixtures::boardOf(game), pressed);
        QCOMPARE(spokenCells(fixtures::cellsOf(game)), expectedCells(pressed));
        QCOMPARE(spoken(game.c3), QStringLiteral("c3, lit"));
    }

    // Starting a level names the board after its file and takes the focus to the board.
    void levelStartNamesTheBoard()
    {
        game::frmquenchwick game;
        game.show();
        QVERIFY(fixtures::activate(game));
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(game.a1.widget())->parent();
        QCOMPARE(board->role(), QAccessible::Grouping);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        pressGameButton(game);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board, level1.lev"));
        QCOMPARE(QApplication::focusWidget(), game.a1.widget());
        game.c3.setFocus();
        chooseMenuEntry(game, "New");
        QCOMPARE(QApplication::focusWidget(), game.c3.widget());
        QVERIFY(QFile::copy(QStringLiteral("level1.lev"), QStringLiteral("other.lev")));
        QVERIFY(game.LoadLevel2(QStringLiteral("other.lev")));
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board, other.lev"));
    }

    // The board's name shows its file's name as every window shows a name, whether the level
    // was picked or given from elsewhere: what would hide or spoof it made visible, a byte that
    // is no UTF-8 as \x and its two hex digits.
    void boardNamedAsWindowsShowNames_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("spoken");
        for (const bool picked : {true, false}) {
            const char *how = picked ? "picked" : "given";
            QTest::addRow("no UTF-8, %s", how) << fixtures::latinName << picked << "Board, caf\\xE9.lev";
            QTest::addRow("direction control, %s", how)
                << QByteArray("evil\u202Eabc.lev") << picked << "Board, evil\\u202Eabc.lev";
        }
    }
    void boardNamedAsWindowsShowNames()
    {
        QFETCH(QByteArray, native);
        QFETCH(bool, picked);
        QFETCH(QString, spoken);
        const fixtures::NativeLevelFile file(native, fixtures::level(fixtures::oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        const QString name = files::decodedText(native);
        QVERIFY(picked ? game.LoadLevel2(name) : game.playLevelFile(files::inWorkingFolder(name)));
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(game.a1.widget())->parent();
        QCOMPARE(board->text(QAccessible::Name), spoken);
    }

    // The About box's scrolling moves the selection on the screen but not the current line, which a
    // screen reader follows, while the focus is elsewhere; the list takes it up when it takes the focus.
    void aboutScrollingIsNotFollowed()
    {
        fixtures::writeBytes("gnu.txt", "zero\r\none\r\ntwo\r\nthree\r\n");
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "About");
        about::frmabout &box = *game.about.get();
        QVERIFY(fixtures::activate(box));
        box.Ok.setFocus();
        auto *list = qobject_cast<QListWidget *>(box.List1.widget());
        const int current = list->currentRow();
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(box.List1.selected(3));
        QCOMPARE(list->currentRow(), current);
        box.List1.setFocus();
        QCOMPARE(list->currentRow(), 3);
        QVERIFY(box.List1.selected(3));
        box.Ok_Click();
    }

    // The status bar reads as two figures, each named with its meaning, and follows the clock.
    void statusBarTellsItsFigures()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(tk::testing::fireTimer(game.tmr));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(game.Sb.widget());
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QStringList figures;
        for (int i = 0; i < bar->childCount(); ++i)
            figures << bar->child(i)->text(QAccessible::Name);
        const QStringList expected{QStringLiteral("Score: ") + QString::number(game.score), QStringLiteral("Time: 1")};
        QCOMPARE(figures, expected);
    }

    // Each press, whichever cell, is told in one notice: the pressed cell and its new state, the
    // other cells it flipped by their new state, and how many cells are lit now. Nothing is shown.
    void pressTellsWhatItDid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("said");
        QTest::newRow("a1, a corner") << 0 << "a1 dark; a2, b1 lit; 13 lit";
        QTest::newRow("c3, both ways") << 12 << "c3 lit; c2, c4, d3 lit; b3 dark; 15 lit";
        QTest::newRow("e5, neighbours going dark") << 24 << "e5 lit; e4, d5 dark; 11 lit";
    }
    void pressTellsWhatItDid()
    {
        QFETCH(int, cell);
        QFETCH(QString, said);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        ScreenReaderLog log;
        (game.*game::frmquenchwick::cellTable[std::size_t(cell)].click)();
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), QStringList{said});
        QVERIFY(game.pressnotice.widget()->geometry().isEmpty());
    }

    // A click, Space on a cell and a hint followed are each told once; a press that wins is
    // told by the win box, and the level's end by its own notice.
    void everyPressIsToldOnce()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        ScreenReaderLog log;
        QTest::mouseClick(game.a1.widget(), Qt::LeftButton);
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()),
                 QStringList{QStringLiteral("a1 dark; a2, b1 lit; 13 lit")});
        game.a1.setFocus();
        QTest::keyClick(game.a1.widget(), Qt::Key_Space);
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()),
                 QStringList{QStringLiteral("a1 lit; a2, b1 dark; 12 lit")});

        fixtures::setBoard(game, {".....", "..O..", ".OOO.", "..O..", "....."});
        game.hint();
        QCOMPARE(QApplication::focusWidget(), game.c3.widget());
        harness.answerer.queue(tk::Answer::Ok); // "You win!!"
        harness.answerer.queue(tk::Answer::No); // "Play again?"
        QTest::keyClick(game.c3.widget(), Qt::Key_Space);
        QCOMPARE(harness.answerer.takeShown().text.left(9), QStringLiteral("You win!!"));
        const QStringList told = log.said(QAccessible::ObjectShow, game.pressnotice.widget());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(QStringLiteral("Level over: ")), qPrintable(told.first()));
    }

    // Once the win's last question is declined, a notice tells once that the level is over,
    // with the score of the win's box; a level played on, or again, tells nothing of it.
    void declinedWinTellsLevelOver_data()
    {
        QTest::addColumn<QList<tk::Answer>>("answers");
        QTest::addColumn<bool>("over");
        using tk::Answer;
        QTest::newRow("both declined") << QList<Answer>{Answer::Ok, Answer::No} << true;
        QTest::newRow("played again") << QList<Answer>{Answer::Ok, Answer::Yes} << false;
    }
    void declinedWinTellsLevelOver()
    {
        QFETCH(QList<tk::Answer>, answers);
        QFETCH(bool, over);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        fixtures::setBoard(game, {".....", "..O..", ".OOO.", "..O..", "....."});
        for (const tk::Answer answer : answers)
            harness.answerer.queue(answer);
        ScreenReaderLog log;
        game.c3_Click();
        const QString box = harness.answerer.takeShown().text;
        QVERIFY2(box.startsWith(QStringLiteral("You win!! Your score was ")), qPrintable(box));
        const QString score = box.mid(box.lastIndexOf(u' ') + 1);
        const QStringList told = over ? QStringList{"Level over: your score was " + score} : QStringList();
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), told);
        QCOMPARE(game.levelInPlay(), !over);
    }

    // A hint followed to a board still to win is told as any press is.
    void followedHintIsTold()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        fixtures::setBoard(game, {"OO...", "O....", ".....", "....O", "...OO"});
        game.hint();
        QWidget *hinted = QApplication::focusWidget();
        QVERIFY(hinted == game.a1.widget() || hinted == game.e5.widget());
        ScreenReaderLog log;
        QTest::keyClick(hinted, Qt::Key_Space);
        const QString said = hinted == game.a1.widget() ? QStringLiteral("a1 dark; a2, b1 dark; 3 lit")
                                                        : QStringLiteral("e5 dark; e4, d5 dark; 3 lit");
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), QStringList{said});
    }

    // The About box opens with the focus on Ok. Its scrolling tells a screen reader nothing, even
    // while the list has the focus, and leaves the line the player reads; each line the player
    // moves to, the list's own when it takes the focus included, is told.
    void aboutScrollingIsNeverHeard()
    {
        fixtures::writeBytes("gnu.txt", "zero\r\none\r\ntwo\r\nthree\r\n");
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "About");
        frmabout &box = *game.about.get();
        QVERIFY(fixtures::activate(box));
        QCOMPARE(QApplication::focusWidget(), box.Ok.widget());
        ScreenReaderLog log;
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QCOMPARE(log.heardOf(box.List1), 0);
        box.List1.setFocus();
        // Told once Qt has told of the list itself.
        QTRY_VERIFY(log.hasHeard(QAccessible::Focus, box.List1.widget()));
        QCOMPARE(log.said(QAccessible::Focus, box.List1.widget()), QStringList{QStringLiteral("three")});
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(box.List1.selected(2));
        box.bbb_Click();
        QVERIFY(tk::testing::fireTimer(box.Timer2));
        QVERIFY(box.List1.selected(1));
        QCOMPARE(log.heardOf(box.List1), 0);
        // The keys go on from the line the player reads, wherever the scrolling has come to.
        QTest::keyClick(box.List1.widget(), Qt::Key_Up);
        QVERIFY(box.List1.selected(2));
        QCOMPARE(log.said(QAccessible::Focus, box.List1.widget()), QStringList{QStringLiteral("two")});
        box.Ok_Click();
    }

    // Best Results reads each cell with its column's name, and, as it takes the focus on
    // opening, the row it opens on.
    void bestResultsTellCellsByColumn()
    {
        game::frmquenchwick game;
        game.show();
        ScreenReaderLog log;
        chooseMenuEntry(game, "Best Results");
        frmbestresults &results = *game.bestresults.get();
        QVERIFY(fixtures::activate(results));
        QTRY_VERIFY(log.hasHeard(QAccessible::Focus, results.levels.widget()));
        QCOMPARE(log.said(QAccessible::Focus, results.levels.widget()),
                 QStringList{QStringLiteral("Level level1.lev")});
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(results.levels.widget())->tableInterface();
        QVERIFY(table);
        QStringList row;
        for (int column = 0; column < table->columnCount(); ++column)
            row << table->cellAt(0, column)->text(QAccessible::Name);
        const QStringList expected{QStringLiteral("Level level1.lev"),
                                   QStringLiteral("Name ") + results.levels.cell(0, 1),
                                   QStringLiteral("Par ") + results.levels.cell(0, 2),
                                   QStringLiteral("Fewest presses blank"),
                                   QStringLiteral("Best score blank"),
                                   QStringLiteral("Fastest time (seconds) blank"),
                                   QStringLiteral("At par blank")};
        QCOMPARE(row, expected);
        results.Close_Click();
    }

    // A random board names the board as what it is, with the presses it takes.
    void randomBoardNamesTheBoard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << "1"
                             << "Random board, 1 press";
        QTest::newRow("twelve") << "12"
                                << "Random board, 12 presses";
    }
    void randomBoardNamesTheBoard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        ScreenReaderLog log;
        chooseMenuEntry(game, "Random Board");
        game.boardorder.prompt()->number.setText(typed);
        game.boardorder.prompt()->OK_Click();
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(game.a1.widget())->parent();
        QCOMPARE(board->text(QAccessible::Name), name);
        QCOMPARE(log.said(QAccessible::NameChanged, nullptr), QStringList{name});
    }
};

QTEST_MAIN(tst_GameSpeech)
#include "tst_gamespeech.moc"
