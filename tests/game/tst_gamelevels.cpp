// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using tk::Answer;
using tk::testing::fireTimer;

namespace {

using fixtures::allDark;
using fixtures::boardOf;
using fixtures::ClockWatch;
using fixtures::oneMoveLevel;
using fixtures::pressGameButton;
using fixtures::Snapshot;

// One press on a1 wins it.
const QStringList oneMoveFromWin{"..OOO", ".OOOO", "OOOOO", "OOOOO", "OOOOO"};

} // namespace

class tst_GameLevels : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { harness.enterNewFolder(); }

    void cleanup() { harness.checkLeftClean(); }

    // The Game button plays level1.lev: its board, colours and captions; the clock from 0; one move.
    void gameStartsLevelOneFromItsFile()
    {
        fixtures::writeLevel("level1.lev",
                             fixtures::level({"O.O.O", "XXXXX", ".....", "OOOOO", "O...O"}, "yl2", "bl4", "gl3"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(boardOf(game), (QStringList{"O.O.O", "?????", ".....", "OOOOO", "O...O"}));
        QCOMPARE(game.a2.caption(), QStringLiteral("X"));
        QCOMPARE(game.litecolor, tk::ColorValue(0x00FFFF));
        QCOMPARE(game.darkcolor, tk::ColorValue(0x800000));
        QCOMPARE(game.backcolor, tk::ColorValue(0x00C000));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0x00FFFF));
        QCOMPARE(game.b1.backColor(), tk::ColorValue(0x800000));
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.seconds, 0);
        QCOMPARE(game.darkcount, qint16(10));
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.tmr.interval(), 1000);
    }

    // A colour line that is no colour code leaves that slot's colour as it was.
    void unknownColourKeepsSlot()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel, "gl0 ", "", "GL3"));
        game::frmquenchwick game;
        game.show();
        game.litecolor = 0x111111;
        game.darkcolor = 0x222222;
        game.backcolor = 0x333333;
        pressGameButton(game);
        QCOMPARE(game.litecolor, tk::ColorValue(0x111111));
        QCOMPARE(game.darkcolor, tk::ColorValue(0x222222));
        QCOMPARE(game.backcolor, tk::ColorValue(0x333333));
    }

    // "New" restarts the same level, resetting only the seconds: moves keep counting.
    void newKeepsCounting()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        fireTimer(game.tmr);
        game.Toolbar1_ButtonMenuClick({QStringLiteral("New")});
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.moves, 3);
        QCOMPARE(game.seconds, 0);
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("1"));
    }

    // A chosen level leaves the game's number as it was, so "New" starts the numbered level:
    // win level 1, load level5.lev, New: level 2.
    void newAfterLoadLevelStartsTheNumberedLevel()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        fixtures::writeLevel("level2.lev", fixtures::level(fixtures::sample));
        fixtures::writeLevel("level5.lev", fixtures::level(fixtures::allLit));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        QVERIFY(game.LoadLevel2("level5.lev"));
        QCOMPARE(boardOf(game), fixtures::allLit);
        fixtures::chooseMenuEntry(game, "New");
        QCOMPARE(boardOf(game), fixtures::sample);
        QCOMPARE(game.loads, qint16(2));
    }

    // A missing level file gives 25 lit cells in the colours last used.
    void missingLevelIsAllLit()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel, "rl2", "bl2", "wl0"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.loads = 12;
        game.Toolbar1_ButtonMenuClick({QStringLiteral("New")});
        QCOMPARE(boardOf(game), (QStringList(5, "OOOOO")));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(game.backcolor, tk::ColorValue(0xFFFFFF));
    }

    // Winning: the score, the offer of the next level if its file exists, then "Play again?".
    void winOutcomes_data()
    {
        QTest::addColumn<bool>("nextExists");
        QTest::addColumn<int>("offerAnswer");
        QTest::addColumn<int>("replayAnswer");
        QTest::addColumn<int>("loadsAfter");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("board");
        const int none = 0, yes = int(Answer::Yes), no = int(Answer::No);
        QTest::newRow("next exists, Yes") << true << yes << none << 2 << true << QStringList(5, "OOO..");
        QTest::newRow("next exists, No, replay") << true << no << yes << 1 << true << oneMoveLevel;
        QTest::newRow("next exists, No, No") << true << no << no << 2 << false << allDark;
        QTest::newRow("last level, replay") << false << none << yes << 1 << true << oneMoveLevel;
        QTest::newRow("last level, No") << false << none << no << 2 << false << allDark;
    }
    void winOutcomes()
    {
        QFETCH(bool, nextExists);
        QFETCH(int, offerAnswer);
        QFETCH(int, replayAnswer);
        QFETCH(int, loadsAfter);
        QFETCH(bool, playing);
        QFETCH(QStringList, board);
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        if (nextExists)
            fixtures::writeLevel("level2.lev", fixtures::level(QStringList(5, "OOO..")));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        fireTimer(game.tmr);
        fireTimer(game.tmr);

        harness.answerer.queue(Answer::Ok);
        if (offerAnswer)
            harness.answerer.queue(Answer(offerAnswer));
        if (replayAnswer)
            harness.answerer.queue(Answer(replayAnswer));
        const ClockWatch watch(game);
        game.a1_Click();
        // The clock stands still before the first box, so no second passes while the player reads.
        QCOMPARE(watch.ticking, QList<bool>(harness.answerer.shown().size(), false));

        // moves 2 (start and the winning press), seconds 2: 2500 - 4 - 4
        QCOMPARE(harness.answerer.takeShown(), (tk::MessageBoxRequest{"You win!! Your score was 2492", "quenchwick",
                                                                      tk::Buttons::Ok, tk::Icon::None}));
        if (offerAnswer)
            QCOMPARE(harness.answerer.takeShown(),
                     (tk::MessageBoxRequest{"load level2.lev?", "quenchwick", tk::Buttons::YesNo, tk::Icon::None}));
        if (replayAnswer)
            QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Play again?"));
        QCOMPARE(game.loads, qint16(loadsAfter));
        QCOMPARE(game.a1.enabled(), playing);
        QCOMPARE(game.tmr.enabled(), playing);
        QCOMPARE(boardOf(game), board);
        if (playing)
            QCOMPARE(game.seconds, 0);
    }

    // A level whose cells are all dark is won during its own start; the clock is still set going.
    void levelWonDuringItsStart()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(allDark));
        game::frmquenchwick game;
        game.show();
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        pressGameButton(game);
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("You win!! Your score was 2498"));
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Play again?"));
        QCOMPARE(game.loads, qint16(2));
        QVERIFY(!game.a1.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.tmr.interval(), 1000);
    }

    // Past the last file, Game starts an all-lit board in the colours last used.
    void pastTheLastLevel()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel, "vl2", "gl4", "ol1"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        harness.answerer.reset();
        pressGameButton(game);
        QCOMPARE(game.loads, qint16(2));
        QCOMPARE(boardOf(game), (QStringList(5, "OOOOO")));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0xFF00FF));
    }

    // At the highest level number no higher level exists, so none is offered, not even the
    // level just won; "Play again?" follows, and a replay restarts that level.
    void replayAtTheLastLevelNumber_data()
    {
        QTest::addColumn<int>("replayAnswer");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("board");
        QTest::newRow("replay") << int(Answer::Yes) << true << oneMoveLevel;
        QTest::newRow("no replay") << int(Answer::No) << false << allDark;
    }
    void replayAtTheLastLevelNumber()
    {
        QFETCH(int, replayAnswer);
        QFETCH(bool, playing);
        QFETCH(QStringList, board);
        fixtures::writeLevel("level32767.lev", fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        game.loads = 32767;
        pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer(replayAnswer));
        game.a1_Click();
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("You win!! Your score was 2496"));
        QCOMPARE(harness.answerer.takeShown(),
                 (tk::MessageBoxRequest{"Play again?", "quenchwick", tk::Buttons::YesNo, tk::Icon::None}));
        QCOMPARE(game.loads, qint16(32767));
        QCOMPARE(game.a1.enabled(), playing);
        QCOMPARE(boardOf(game), board);
    }

    // A level file that is there but cannot be played is named in a message, and nothing changes.
    // "New" and the "Game" button alike: the Game button's resets are abandoned with the start.
    void unplayableLevelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gameButton");
        const QList<QPair<const char *, QByteArray>> files{
            {"empty", QByteArray()},
            {"28 lines", QByteArray("x\r\nyl2\r\nbl4\r\nwl1\r\n").append(QByteArray("ON\r\n").repeated(24))},
            {"one line", QByteArray("just a name")},
            {"line of 5 MB", QByteArray(5 << 20, 'x').append("\r\n")}};
        for (const auto &[name, bytes] : files) {
            QTest::addRow("New, %s", name) << bytes << false;
            QTest::addRow("Game, %s", name) << bytes << true;
        }
    }
    void unplayableLevelChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gameButton);
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        fixtures::writeBytes("level2.lev", bytes);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        fireTimer(game.tmr);
        game.loads = 2;
        const Snapshot before(game);

        harness.answerer.queue(Answer::Ok);
        const ClockWatch watch(game);
        if (gameButton)
            pressGameButton(game);
        else
            game.Toolbar1_ButtonMenuClick({QStringLiteral("New")});
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains("level2.lev"), qPrintable(shown.text));
        QCOMPARE(shown.title, QStringLiteral("quenchwick"));
        // The clock is held while the message is up, and goes on afterwards.
        QCOMPARE(watch.ticking, QList<bool>{false});
        QCOMPARE(Snapshot(game), before);
    }

    // A folder of a level file's name is no level file: the board is all lit, with no message.
    void folderIsNoLevelFile()
    {
        QVERIFY(QDir().mkdir("level1.lev"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(boardOf(game), (QStringList(5, "OOOOO")));
        QVERIFY(game.a1.enabled());
    }

    // A level chosen by name starts with zeroed counters, the clock at 1 and level number kept.
    void loadLevelByName()
    {
        fixtures::writeLevel("picked.lev", fixtures::level(oneMoveLevel, "rl2"));
        game::frmquenchwick game;
        game.show();
        game.loads = 4;
        game.moves = 50;
        game.setEnabled(false);
        QVERIFY(game.LoadLevel2("picked.lev"));
        QVERIFY(game.enabled());
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.litecolor, tk::ColorValue(0x0000FF));
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.loads, qint16(4));
        QCOMPARE(game.Sb.panelText(2), QStringLiteral("0"));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
        QVERIFY(fireTimer(game.tmr));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("2"));

        // After a chosen level is won, the offers follow the level number, not the chosen file.
        fixtures::writeLevel("level5.lev", fixtures::level(allDark));
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        harness.answerer.takeShown();
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("load level5.lev?"));
    }

    // A chosen file that cannot be played is named, changes nothing, and reports no start.
    void loadLevelByNameRefusesShortFile()
    {
        fixtures::writeBytes("short.lev", "name\r\nyl2\r\n");
        game::frmquenchwick game;
        game.show();
        game.setEnabled(false);
        const Snapshot before(game);
        harness.answerer.queue(Answer::Ok);
        QVERIFY(!game.LoadLevel2("short.lev"));
        QVERIFY(harness.answerer.takeShown().text.contains("short.lev"));
        QCOMPARE(Snapshot(game), before);
        QVERIFY(!game.enabled());
    }

    // A level file given to the game from outside its folder plays where it lies, as Load Level
    // plays one of the folder; a game saved afterwards goes into the folder, not beside it.
    void levelFileGivenFromElsewhere()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString gift = elsewhere.filePath(QStringLiteral("gift.lev"));
        fixtures::writeLevel(gift, fixtures::level(oneMoveLevel, "rl2", "bl4", "gl3"));
        game::frmquenchwick game;
        game.show();
        QVERIFY(game.playLevelFile(gift));
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.litecolor, tk::ColorValue(0x0000FF));
        QCOMPARE(game.backcolor, tk::ColorValue(0x00C000));
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.loads, qint16(1));
        QVERIFY(game.a1.enabled());
        QVERIFY(game.tmr.enabled());

        game.savename = QStringLiteral("mine");
        QVERIFY(game.savegame());
        QVERIFY(QFile::exists(QStringLiteral("mine.sav")));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("gift.lev")});
    }

    // A file given that cannot be played is named in the game's own message, and the game is
    // as it starts without one: no level in play, the clock still.
    void unplayableFileGivenChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "cannot be opened: No such file or directory";
        QTest::newRow("short") << "short"
                               << "cannot be played: the file ends after line 2";
        QTest::newRow("folder") << "folder"
                                << "cannot be opened: it is not an ordinary file";
        QTest::newRow("pipe") << "pipe"
                              << "cannot be opened: it is not an ordinary file";
    }
    void unplayableFileGivenChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString given = elsewhere.filePath(QStringLiteral("gift.lev"));
        if (kind == "short")
            fixtures::writeBytes(given, "name\r\nyl2\r\n");
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(given));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(given).constData(), 0600), 0);
        game::frmquenchwick game;
        game.show();
        const Snapshot before(game);
        harness.answerer.queue(Answer::Ok);
        QVERIFY(!game.playLevelFile(given));
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.startsWith(QStringLiteral("The level file \"gift.lev\" ") + reason),
                 qPrintable(shown.text));
        QCOMPARE(shown.title, QStringLiteral("quenchwick"));
        QCOMPARE(Snapshot(game), before);
        QVERIFY(!game.a1.enabled());
    }

    // A saved game copied to a ".lev" name plays as a level: its extra lines are never read.
    void extraLinesAreIgnored()
    {
        QByteArray bytes;
        const auto record = fixtures::level(oneMoveLevel);
        for (const QString &line : {record.name, record.litestr, record.darkstr, record.backstr})
            bytes += line.toUtf8() + "\r\n";
        for (const QString &caption : record.captions)
            bytes += caption.toUtf8() + "\r\n";
        bytes += "57\r\n3\r\n12\r\n4\r\n";
        fixtures::writeBytes("copied.lev", bytes);
        game::frmquenchwick game;
        game.show();
        QVERIFY(game.LoadLevel2("copied.lev"));
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.loads, qint16(1));
    }
};

QTEST_MAIN(tst_GameLevels)
#include "tst_gamelevels.moc"
