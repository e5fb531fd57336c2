// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/words.h"
#include "game/frmquenchwick.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QTest>
#include <QToolButton>

using tk::testing::fireTimer;

namespace {

using fixtures::boardOf;
using fixtures::cellsOf;
using fixtures::setBoard;

void pressGameButton(game::frmquenchwick &game)
{
    QTest::mouseClick(game.Toolbar1.button(0).widget(), Qt::LeftButton, {}, QPoint(4, 8));
}

} // namespace

class tst_GameBoard : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void initTestCase() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // The main window: its caption, fixed client area, toolbar, cells and status bar.
    void layout()
    {
        game::frmquenchwick game;
        QCOMPARE(game.caption(), QStringLiteral("Quenchwick"));
        QCOMPARE(game.widget()->size(), QSize(285, 286));
        QCOMPARE(game.widget()->minimumSize(), game.widget()->maximumSize());
        const Qt::WindowFlags flags = game.widget()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(game.Toolbar1.button(0).caption(), QStringLiteral("Game"));
        QCOMPARE(game.Toolbar1.button(1).caption(), QStringLiteral("Help"));
        auto entries = [&](int button) {
            QStringList texts;
            for (const QAction *entry : game.Toolbar1.button(button).widget()->menu()->actions())
                texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            return texts;
        };
        // "Undo Press", "Redo Press", "Pause", "Random Board", "Best Results" and a separator are
        // additions before "Exit".
        QCOMPARE(entries(0), (QStringList{"New", "Load Level", "Save Game", "Load Game", "Undo Press", "Redo Press",
                                          "Pause", "Random Board", "Best Results", "-", "Exit"}));
        // "Hint" is an addition at the end.
        QCOMPARE(entries(1), (QStringList{"Contents", "About", "Hint"}));

        QCOMPARE(game.a1.rect().left, 120);
        QCOMPARE(game.a1.rect().top, 480);
        QCOMPARE(game.e5.left(), 3480);
        QCOMPARE(game.e5.top(), 3360);
        QCOMPARE(game.c3.widget()->geometry(), QRect(120, 128, 49, 41));
        QCOMPARE(game.b4.caption(), QStringLiteral(" "));

        QCOMPARE(game.Sb.panelCount(), 4);
        const QStringList panels{game.Sb.panelText(1), game.Sb.panelText(2), game.Sb.panelText(3),
                                 game.Sb.panelText(4)};
        QCOMPARE(panels, (QStringList{"Score:", "score", "Time:", "Time"}));
    }

    // The window's table lists the cells in cell order: the n-th stands in column n / 5 and
    // row n % 5, 840 twips apart across and 720 down from a1 at 120, 480, each 735 × 615.
    void cellsStandInCellOrder_data() { fixtures::addEveryCell(); }
    void cellsStandInCellOrder()
    {
        QFETCH(int, cell);
        game::frmquenchwick game;
        const tk::Rect place = cellsOf(game)[std::size_t(cell)]->rect();
        QCOMPARE(place.left, 120 + 840 * (cell / 5));
        QCOMPARE(place.top, 480 + 720 * (cell % 5));
        QCOMPARE(place.width, 735);
        QCOMPARE(place.height, 615);
    }

    // At load the level number is 1, the 25 cells are blank and disabled, and the clock does not tick.
    void loadsIdle()
    {
        game::frmquenchwick game;
        game.show();
        QCOMPARE(game.loads, qint16(1));
        for (const tk::CommandButton *cell : cellsOf(game)) {
            QVERIFY(!cell->enabled());
            QCOMPARE(cell->caption(), QStringLiteral(" "));
        }
        QVERIFY(game.tmr.enabled());
        QVERIFY(!fireTimer(game.tmr));
    }

    // A press flips the pressed cell and its neighbours, and runs one refresh pass.
    void pressFlipsCross_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("corner a1") << "a1" << QStringList{"..OOO", ".OOOO", "OOOOO", "OOOOO", "OOOOO"};
        QTest::newRow("centre c3") << "c3" << QStringList{"OOOOO", "OO.OO", "O...O", "OO.OO", "OOOOO"};
        QTest::newRow("edge a3, no wrap") << "a3" << QStringList{"OOOOO", ".OOOO", "..OOO", ".OOOO", "OOOOO"};
        QTest::newRow("corner e5") << "e5" << QStringList{"OOOOO", "OOOOO", "OOOOO", "OOOO.", "OOO.."};
    }
    void pressFlipsCross()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, after);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        const qint32 movesBefore = game.moves;
        const int index = board::cellNamed(cell).value();
        QTest::mouseClick(cellsOf(game)[std::size_t(index)]->widget(), Qt::LeftButton);
        QCOMPARE(boardOf(game), after);
        QCOMPARE(game.moves, movesBefore + 1);
    }

    // Neutral captions are never flipped, painted or counted; the rest of the cross still flips.
    void neutralCellsStay()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.b1.setCaption(QStringLiteral("on"));
        game.a2.setCaption(QStringLiteral("ON "));
        game.b1.setBackColor(0x123456);
        game.a1_Click();
        QCOMPARE(game.a1.caption(), QStringLiteral("OFF"));
        QCOMPARE(game.b1.caption(), QStringLiteral("on"));
        QCOMPARE(game.a2.caption(), QStringLiteral("ON "));
        QCOMPARE(game.b1.backColor(), tk::ColorValue(0x123456));
        QCOMPARE(game.darkcount, qint16(1));
    }

    // A board of 24 dark cells and one neutral cell is never won.
    void neutralCellPreventsWin()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        setBoard(game, {"X....", ".....", ".....", ".....", "....."});
        game.colorize();
        QCOMPARE(game.darkcount, qint16(24));
        QVERIFY(game.a1.enabled());
    }

    // Pressing the same cell twice restores the board and counts two refresh passes.
    void pressTwiceRestores()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        setBoard(game, {"O.O.O", ".O.O.", "OO..O", "O...O", "..OO."});
        const QStringList before = boardOf(game);
        const qint32 moves = game.moves;
        game.c2_Click();
        QVERIFY(boardOf(game) != before);
        game.c2_Click();
        QCOMPARE(boardOf(game), before);
        QCOMPARE(game.moves, moves + 2);
    }

    // A disabled cell raises no click: nothing is flipped, painted or counted.
    void disabledCellDoesNothing()
    {
        game::frmquenchwick game;
        game.show();
        QTest::mouseClick(game.c3.widget(), Qt::LeftButton);
        QCOMPARE(game.c3.caption(), QStringLiteral(" "));
        QCOMPARE(game.moves, 0);
    }

    // The refresh pass paints lit and dark cells and the window in the level's colours.
    void refreshPaints()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.litecolor = 0x00FFFF;
        game.darkcolor = 0x800000;
        game.backcolor = 0xE0E0E0;
        game.a1_Click();
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0x800000));
        QCOMPARE(game.c3.backColor(), tk::ColorValue(0x00FFFF));
        const QImage window = game.widget()->grab().toImage();
        QCOMPARE(window.pixelColor(2, 100), QColor(0xE0, 0xE0, 0xE0));
    }

    // The Game button zeroes the counters and panels; the first tick on a board with no dark cell shows 1 and -4.
    void firstTickAfterGame()
    {
        game::frmquenchwick game;
        game.show();
        game.moves = 40;
        game.seconds = 17;
        pressGameButton(game);
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.Sb.panelText(2), QStringLiteral("0"));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
        QCOMPARE(game.tmr.interval(), 1000);
        QVERIFY(fireTimer(game.tmr));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("1"));
        QCOMPARE(game.Sb.panelText(2), QStringLiteral("-4"));
        game.a1_Click();
        game.a1_Click();
        game.a1_Click();
        QCOMPARE(game.moves, 4);
        QCOMPARE(game.Sb.panelText(2), QStringLiteral("-4")); // a press does not update the score shown
    }

    // Before any level or saved game is read, the first pass paints cells and window black.
    void blackBeforeAnyLevel()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(boardOf(game), (QStringList(5, "OOOOO")));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0));
        QCOMPARE(game.litecolor, tk::ColorValue(0));
        QCOMPARE(game.backcolor, tk::ColorValue(0));
    }

    // The arrow keys move between neighbours; Space presses. Tab leaves the board, and
    // Shift+Tab comes back to the cell left.
    void keyboard()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QApplication::setActiveWindow(game.widget());
        game.a1.widget()->setFocus();
        QTest::keyClick(game.a1.widget(), Qt::Key_Right);
        QVERIFY(game.b1.widget()->hasFocus());
        QTest::keyClick(game.b1.widget(), Qt::Key_Down);
        QVERIFY(game.b2.widget()->hasFocus());
        QTest::keyClick(game.b2.widget(), Qt::Key_Right);
        QVERIFY(game.c2.widget()->hasFocus());
        QTest::keyClick(game.c2.widget(), Qt::Key_Up);
        QTest::keyClick(game.c1.widget(), Qt::Key_Up); // stays at the edge
        QVERIFY(game.c1.widget()->hasFocus());
        QTest::keyClick(game.c1.widget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game.Toolbar1.button(0).widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(game.c1.widget()->hasFocus());

        QTest::keyClick(game.c1.widget(), Qt::Key_Space);
        QCOMPARE(boardOf(game), (QStringList{"O...O", "OO.OO", "OOOOO", "OOOOO", "OOOOO"}));
    }

    // Exit and the close box end the program at once.
    void exitEndsProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit entry") << false;
        QTest::newRow("close box") << true;
    }
    void exitEndsProgram()
    {
        QFETCH(bool, closeBox);
        game::frmquenchwick game;
        game.show();
        if (closeBox)
            game.widget()->close();
        else
            game.Toolbar1.button(0).menuEntry(QStringLiteral("Exit"))->trigger();
        QVERIFY(harness.end.ended());
        harness.end.reset();
        game.close();
    }
};

QTEST_MAIN(tst_GameBoard)
#include "tst_gameboard.moc"
