// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/dialogkeys.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QTest>

#include <functional>
#include <map>

using namespace fixtures;

namespace {

// What the player sees of the clock and the board after a step: the clock ticking on an
// uncovered board (T), standing still on one (S), or standing still under the pause cover (P).
QChar stateOf(const game::frmquenchwick &game)
{
    const bool ticking = game.tmr.enabled() && game.tmr.interval() > 0;
    const bool covered = game.pausecover.widget()->isVisible();
    if (covered != game.gamePaused())
        return u'?';
    if (covered)
        return ticking ? u'!' : u'P';
    return ticking ? u'T' : u'S';
}

// The player's steps, by name, as the table below writes them.
const std::map<QString, std::function<void(game::frmquenchwick &)>> &steps()
{
    static const std::map<QString, std::function<void(game::frmquenchwick &)>> table{
        {"pause", [](game::frmquenchwick &game) { chooseMenuEntry(game, "Pause"); }},
        {"P",
         [](game::frmquenchwick &game) {
             QVERIFY(activate(game));
             typeKey(game, Qt::Key_P);
         }},
        {"tick", [](game::frmquenchwick &game) { tk::testing::fireTimer(game.tmr); }},
        {"New", [](game::frmquenchwick &game) { chooseMenuEntry(game, "New"); }},
        {"Load Game", [](game::frmquenchwick &game) { chooseMenuEntry(game, "Load Game"); }},
        {"cancel Load Game", [](game::frmquenchwick &game) { game.frmloadgame.get()->cancel_Click(); }},
        {"Load Level", [](game::frmquenchwick &game) { chooseMenuEntry(game, "Load Level"); }},
        {"cancel Load Level", [](game::frmquenchwick &game) { game.frmLoadLevel.get()->cancel_Click(); }},
        {"Save Game", [](game::frmquenchwick &game) { chooseMenuEntry(game, "Save Game"); }},
        {"cancel Save Game", [](game::frmquenchwick &game) { game.levelname.get()->Command2_Click(); }},
        {"About", [](game::frmquenchwick &game) { chooseMenuEntry(game, "About"); }},
        {"close About", [](game::frmquenchwick &game) { game.about.get()->Ok_Click(); }},
        {"Random Board", [](game::frmquenchwick &game) { chooseMenuEntry(game, "Random Board"); }},
        {"OK Random Board", [](game::frmquenchwick &game) { game.boardorder.prompt()->OK_Click(); }},
        {"minimise", [](game::frmquenchwick &game) { game.widget()->setWindowState(Qt::WindowMinimized); }},
        {"restore", [](game::frmquenchwick &game) { game.widget()->setWindowState(Qt::WindowNoState); }},
    };
    return table;
}

} // namespace

class tst_GamePause : public QObject {
    Q_OBJECT

    TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { enterFolderWithFirstLevel(harness); }
    void cleanup() { harness.checkLeftClean(); }

    // The pause, the minimised window and every window that holds the clock stand each on
    // their own: the clock goes on only once none holds it, and never under the cover.
    void pauseAndMinimiseWithTheOtherHolds_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("states");
        QTest::newRow("pause, go on") << QStringList{"pause", "pause"} << "PT";
        QTest::newRow("P, P") << QStringList{"P", "P"} << "PT";
        QTest::newRow("no tick counts while paused") << QStringList{"P", "tick", "P"} << "PPT";
        QTest::newRow("a picker opened while paused")
            << QStringList{"pause", "Load Game", "cancel Load Game", "pause"} << "PPPT";
        QTest::newRow("paused while a picker is open")
            << QStringList{"Load Game", "pause", "cancel Load Game", "pause"} << "SPPT";
        QTest::newRow("going on while a picker is open")
            << QStringList{"Load Game", "pause", "pause", "cancel Load Game"} << "SPST";
        QTest::newRow("the level picker while paused")
            << QStringList{"pause", "Load Level", "cancel Load Level", "P"} << "PPPT";
        QTest::newRow("the name prompt while paused")
            << QStringList{"pause", "Save Game", "cancel Save Game", "pause"} << "PPPT";
        QTest::newRow("the About box while paused") << QStringList{"pause", "About", "close About", "pause"} << "PPPT";
        QTest::newRow("minimised and restored") << QStringList{"minimise", "tick", "restore"} << "SST";
        QTest::newRow("minimised while paused") << QStringList{"pause", "minimise", "restore", "pause"} << "PPPT";
        QTest::newRow("a picker closed while minimised")
            << QStringList{"Load Game", "minimise", "cancel Load Game", "restore"} << "SSST";
        QTest::newRow("a random board ends the pause")
            << QStringList{"pause", "Random Board", "OK Random Board"} << "PPT";
        QTest::newRow("a new start ends the pause") << QStringList{"P", "New"} << "PT";
    }
    void pauseAndMinimiseWithTheOtherHolds()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, states);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QString seen;
        for (const QString &step : taken) {
            steps().at(step)(game);
            seen += stateOf(game);
        }
        QCOMPARE(seen, states);
    }

    // The pause hides the cells' states and takes their presses and hints, and leaves their
    // captions, the counters and the status bar as they stood.
    void pauseCoversTheBoard()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        QVERIFY(activate(game));
        game.c3.setFocus();
        tk::testing::fireTimer(game.tmr);
        const Snapshot before(game);
        chooseMenuEntry(game, "Pause");
        QVERIFY(game.pausecover.widget()->isVisible());
        QVERIFY(game.pausecover.widget()->geometry().contains(game.a1.widget()->geometry()));
        QVERIFY(game.pausecover.widget()->geometry().contains(game.e5.widget()->geometry()));
        for (const tk::CommandButton *cell : cellsOf(game))
            QVERIFY(!cell->widget()->isVisible());
        // A click where c3 stands reaches whatever lies there now.
        const QPoint c3 = game.c3.widget()->geometry().center();
        QWidget *under = game.widget()->childAt(c3);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(game.widget(), c3));
        typeKey(game, Qt::Key_Space);
        typeKey(game, Qt::Key_H);
        tk::testing::fireTimer(game.tmr);

        chooseMenuEntry(game, "Pause");
        for (const tk::CommandButton *cell : cellsOf(game))
            QVERIFY(!cell->marked());
        Snapshot after(game);
        QCOMPARE(after, before);
        QVERIFY(game.c3.widget()->isVisible());
        QVERIFY(!game.pausecover.widget()->isVisible());
        QCOMPARE(QApplication::focusWidget(), game.c3.widget());
    }

    // Before any level and after a won level that was not started again there is no play
    // to pause: P does nothing.
    void nothingToPauseOutOfPlay()
    {
        writeLevel("level1.lev", level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Pause");
        QVERIFY(!game.gamePaused());
        pressGameButton(game);
        harness.answerer.queue(tk::Answer::Ok);
        harness.answerer.queue(tk::Answer::No);
        game.a1_Click();
        QVERIFY(!game.a1.enabled());
        chooseMenuEntry(game, "Pause");
        QVERIFY(!game.gamePaused());
        QVERIFY(!game.pausecover.widget()->isVisible());
        harness.answerer.reset();
    }

    // A win while the window was minimised and restored during its messages leaves the
    // clock stopped, and after a pause a win stops the clock as always.
    void winWithPauseAndMinimise_data()
    {
        QTest::addColumn<bool>("pausedFirst");
        QTest::newRow("minimised during the win's message") << false;
        QTest::newRow("paused and gone on before the win") << true;
    }
    void winWithPauseAndMinimise()
    {
        QFETCH(bool, pausedFirst);
        writeLevel("level1.lev", level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        if (pausedFirst) {
            chooseMenuEntry(game, "Pause");
            chooseMenuEntry(game, "Pause");
        }
        const tk::testing::Answerer previous = tk::testing::setMessageBoxAnswerer([&](const tk::MessageBoxRequest &) {
            steps().at("minimise")(game);
            steps().at("restore")(game);
            return tk::Answer::No;
        });
        game.a1_Click();
        tk::testing::setMessageBoxAnswerer(previous);
        QVERIFY(!game.a1.enabled());
        QVERIFY(!game.tmr.enabled());
        QVERIFY(!game.gamePaused());
    }

    // P typed into the name prompt is part of the name: it does not pause the game.
    void keyPStaysInTheNamePrompt()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname &prompt = *game.levelname.get();
        QVERIFY(activate(prompt));
        prompt.Text1.setFocus();
        QTest::keyClicks(prompt.Text1.widget(), "pp");
        QCOMPARE(prompt.Text1.text(), QStringLiteral("pp"));
        QVERIFY(!game.gamePaused());
        prompt.Command2_Click();
    }
};

QTEST_MAIN(tst_GamePause)
#include "tst_gamepause.moc"
