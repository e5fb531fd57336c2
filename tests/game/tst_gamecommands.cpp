// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QTest>

using fixtures::chooseMenuEntry;
using fixtures::pressGameButton;
using tk::Answer;

class tst_GameCommands : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        harness.enterNewFolder();
        fixtures::writeBytes("gnu.txt", "GNU GENERAL PUBLIC LICENSE\nVersion 3\nPreamble\n");
    }

    void cleanup() { harness.checkLeftClean(); }

    // "About" opens the About box, which holds the clock of a level in play until Ok.
    void aboutHoldsTheClock()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "About");
        about::frmabout *box = game.about.get();
        QVERIFY(box);
        QCOMPARE(box->caption(), QStringLiteral("About Quenchwick"));
        QVERIFY(game.enabled());
        QVERIFY(!game.tmr.enabled());
        QCOMPARE(box->List1.list(1), QStringLiteral("Version 3"));
        chooseMenuEntry(game, "About");
        QCOMPARE(game.about.get(), box);
        QTest::mouseClick(box->Ok.widget(), Qt::LeftButton);
        QVERIFY(!game.about.get());
        QVERIFY(game.tmr.enabled());
    }

    // A level won while the About box is open, both offers declined, ends the play: Ok leaves
    // the clock stopped, so neither time nor score counts on behind the disabled board.
    void aboutAfterAWinKeepsTheClockStopped()
    {
        fixtures::writeLevel("level1.lev", fixtures::level({"OO...", "O....", ".....", ".....", "....."}));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "About");
        about::frmabout *box = game.about.get();
        QCOMPARE(box->paused, qint16(1));
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        QVERIFY(!game.a1.enabled());

        QTest::mouseClick(box->Ok.widget(), Qt::LeftButton);
        QVERIFY(!game.tmr.enabled());
        QVERIFY(!tk::testing::fireTimer(game.tmr));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
    }

    // The Help button and the Contents entry open the game's help file in the help window.
    void helpOpensTheHelpFile_data()
    {
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("Help button") << true;
        QTest::newRow("Contents entry") << false;
    }
    void helpOpensTheHelpFile()
    {
        QFETCH(bool, fromButton);
        fixtures::writeBytes("help.hlp", "# Quenchwick\n\nPress a cell to flip it and its neighbours.\n");
        game::frmquenchwick game;
        game.show();
        if (fromButton)
            game.Toolbar1_ButtonClick(game.Toolbar1.button(1));
        else
            chooseMenuEntry(game, "Contents");
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window);
        QVERIFY(window->isOpen());
        QVERIFY(window->contents().text().contains("flip it and its neighbours"));
        window->close();
    }

    // Without its help file the game says which file it could not find.
    void missingHelpFileIsNamed()
    {
        game::frmquenchwick game;
        game.show();
        harness.answerer.queue(Answer::Ok);
        chooseMenuEntry(game, "Contents");
        QVERIFY(harness.answerer.takeShown().text.contains("help.hlp"));
    }

    // The help engine's messages during play are boxes like the game's own: the clock stands
    // still while they are up and goes on once they close.
    void helpMessageHoldsTheClock_data()
    {
        QTest::addColumn<QByteArray>("helpFile");
        QTest::newRow("help file missing") << QByteArray();
        QTest::newRow("help file too long") << QByteArray(1 << 20, '#');
    }
    void helpMessageHoldsTheClock()
    {
        QFETCH(QByteArray, helpFile);
        if (!helpFile.isEmpty())
            fixtures::writeBytes("help.hlp", helpFile);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        const fixtures::ClockWatch watch(game);
        chooseMenuEntry(game, "Contents");
        QVERIFY(harness.answerer.takeShown().text.contains("help.hlp"));
        QCOMPARE(watch.ticking, QList<bool>{false});
        QVERIFY(game.tmr.enabled());
        QVERIFY(tk::testing::fireTimer(game.tmr));
    }
};

QTEST_MAIN(tst_GameCommands)
#include "tst_gamecommands.moc"
