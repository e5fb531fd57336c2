// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The game's hint: the H key and the Help menu's last entry.
#include "game/frmquenchwick.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

using fixtures::allLit;
using fixtures::boardOf;

// Starts level 1 with the Game button, as the player does.
void startLevel(game::frmquenchwick &game, const QStringList &rows)
{
    fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(rows));
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(game.widget()));
    QTest::mouseClick(game.Toolbar1.button(0).widget(), Qt::LeftButton, {}, QPoint(4, 8));
    QVERIFY(game.a1.enabled());
}

void pressHintKey(game::frmquenchwick &game)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : game.widget(), Qt::Key_H);
}

QList<tk::CommandButton *> markedCells(game::frmquenchwick &game)
{
    QList<tk::CommandButton *> marked;
    for (tk::CommandButton *cell : fixtures::cellsOf(game))
        if (cell->marked())
            marked << cell;
    return marked;
}

QAction *menuEntry(game::frmquenchwick &game, const QString &text)
{
    return game.Toolbar1.button(1).menuEntry(text);
}

} // namespace

class tst_GameHint : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // Following hints with the H key and Space, from any board that can be won, wins it
    // in exactly its fewest presses: no press more, and the win comes on the last one.
    void hintsWinInFewestPresses_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("fewest");
        QTest::newRow("one press") << QStringList{".....", "..O..", ".OOO.", "..O..", "....."} << 1;
        QTest::newRow("two corners") << QStringList{"OO...", "O....", ".....", "....O", "...OO"} << 2;
        QTest::newRow("shipped level 1") << QStringList{".....", "OO...", "..O..", "OO...", "....."} << 2;
        QTest::newRow("all lit") << allLit << 15;
        QTest::newRow("three apart") << QStringList{"OO...", "O.O..", ".OOO.", "..O.O", "...OO"} << 3;
    }
    void hintsWinInFewestPresses()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, fewest);
        game::frmquenchwick game;
        startLevel(game, rows);
        const qint32 movesAtStart = game.moves;

        int presses = 0;
        while (game.a1.enabled() && presses <= fewest) {
            pressHintKey(game);
            const QList<tk::CommandButton *> marked = markedCells(game);
            QCOMPARE(marked.size(), 1);
            QCOMPARE(QApplication::focusWidget(), marked.first()->widget());
            ++presses;
            if (presses == fewest) {
                harness.answerer.queue(tk::Answer::Ok); // "You win!!"
                harness.answerer.queue(tk::Answer::No); // "Play again?"
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(!marked.first()->marked());
        }
        QCOMPARE(presses, fewest);
        QVERIFY(!game.a1.enabled());
        QCOMPARE(harness.answerer.takeShown().text.left(9), QStringLiteral("You win!!"));
        // The hints counted no move of their own.
        QCOMPARE(game.moves, movesAtStart + fewest);
    }

    // The Help menu's "Hint", whose key is H, marks a cell; the mark says so to a screen reader.
    void menuEntryMarksCell()
    {
        game::frmquenchwick game;
        startLevel(game, {"O....", "OO...", "O....", ".....", "....."});
        QAction *entry = menuEntry(game, QStringLiteral("Hint"));
        QVERIFY(entry);
        // The menu shows its key.
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_H));
        entry->trigger();
        QCOMPARE(markedCells(game), QList<tk::CommandButton *>{&game.a2});
        QCOMPARE(QApplication::focusWidget(), game.a2.widget());
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(game.a2.widget());
        QVERIFY(reader && reader->text(QAccessible::Description).startsWith(QStringLiteral("Hint")));
    }

    // The mark lasts until the next press, whichever cell it is on.
    void markLastsUntilNextPress()
    {
        game::frmquenchwick game;
        startLevel(game, {"O....", "OO...", "O....", ".....", "....."});
        game.hint();
        QVERIFY(game.a2.marked());
        QTest::mouseClick(game.e5.widget(), Qt::LeftButton);
        QVERIFY(markedCells(game).isEmpty());
        QVERIFY(game.a1.enabled());
    }

    // A hint changes no counter, the score, the panels or the clock.
    void hintChangesNoCounter()
    {
        game::frmquenchwick game;
        startLevel(game, allLit);
        QTest::mouseClick(game.c3.widget(), Qt::LeftButton);
        QVERIFY(tk::testing::fireTimer(game.tmr));
        QVERIFY(tk::testing::fireTimer(game.tmr));
        const fixtures::Snapshot before(game);
        pressHintKey(game);
        QCOMPARE(markedCells(game).size(), 1);
        QVERIFY(fixtures::Snapshot(game) == before);
    }

    // A board that cannot be won gets a message box with the program's title, and no mark.
    void unwinnableBoard_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("unwinnable level") << QStringList{"O....", ".....", ".....", ".....", "....."}
                                          << "Cannot be won: no set of presses turns every cell dark";
        QTest::newRow("neutral cell") << QStringList{"OOOOO", "OOOOO", "OOxOO", "OOOOO", "OOOOO"}
                                      << "Cannot be won: cell c3 is neither ON nor OFF, so it never turns dark";
    }
    void unwinnableBoard()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        game::frmquenchwick game;
        startLevel(game, rows);
        const fixtures::Snapshot before(game);
        harness.answerer.queue(tk::Answer::Ok);
        pressHintKey(game);
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, QStringLiteral("quenchwick"));
        QVERIFY(markedCells(game).isEmpty());
        QVERIFY(fixtures::Snapshot(game) == before);
    }

    // With no level in play, before the first start and after a win, Hint does nothing.
    void noLevelInPlay()
    {
        game::frmquenchwick game;
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(game.widget()));
        const fixtures::Snapshot idle(game);
        pressHintKey(game);
        menuEntry(game, QStringLiteral("Hint"))->trigger();
        QVERIFY(markedCells(game).isEmpty());
        QVERIFY(fixtures::Snapshot(game) == idle);

        startLevel(game, {".....", "..O..", ".OOO.", "..O..", "....."});
        harness.answerer.queue(tk::Answer::Ok);
        harness.answerer.queue(tk::Answer::No);
        game.c3_Click();
        harness.answerer.reset();
        QVERIFY(!game.a1.enabled());
        const fixtures::Snapshot won(game);
        game.hint();
        QVERIFY(markedCells(game).isEmpty());
        QVERIFY(fixtures::Snapshot(game) == won);
    }
};

QTEST_MAIN(tst_GameHint)

#include "tst_gamehint.moc"
