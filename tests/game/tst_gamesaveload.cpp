// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/folderlisting.h"
#include "files/savedgame.h"
#include "tests/support/fulldevice.h"
#include "tests/support/gamewindow.h"
#include "tests/support/nofiles.h"
#include "tests/support/testbench.h"

#include <QDir>
#include <QFile>
#include <QTest>

using fixtures::boardOf;
using fixtures::pressGameButton;
using fixtures::sample;
using tk::Answer;
using tk::testing::fireTimer;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_GameSaveLoad : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { harness.enterNewFolder(); }

    void cleanup() { harness.checkLeftClean(); }

    // Saving and loading gives back colours, captions, seconds and level number, and one more move.
    void saveThenLoad()
    {
        fixtures::writeLevel("level3.lev", fixtures::level(sample, "gl3", "vl4", "ol0"));
        game::frmquenchwick game;
        game.show();
        game.loads = 3;
        pressGameButton(game);
        game.c3_Click();
        for (int i = 0; i < 5; ++i)
            fireTimer(game.tmr);
        const QStringList board = boardOf(game);
        const qint32 moves = game.moves;
        game.savename = QStringLiteral("mine");
        QVERIFY(game.savegame());

        fixtures::writeLevel("level5.lev", fixtures::level({"....."}, "rl2", "bl2", "wl0"));
        game.loads = 5;
        pressGameButton(game);
        QVERIFY(game.loadgame("mine.sav"));
        QCOMPARE(boardOf(game), board);
        QCOMPARE(game.litecolor, tk::ColorValue(0x00C000));
        QCOMPARE(game.darkcolor, tk::ColorValue(0x800080));
        QCOMPARE(game.backcolor, tk::ColorValue(0xC0E0FF));
        QCOMPARE(game.seconds, 5);
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("5"));
        QCOMPARE(game.moves, moves + 1);
        QCOMPARE(game.loads, qint16(3));
        QCOMPARE(game.savename, QStringLiteral("mine"));
        QVERIFY(game.a1.enabled());
        QVERIFY(fireTimer(game.tmr));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("6"));
    }

    // A game that never read a level file stores "wl5" three times; the file is 33 CR LF lines.
    void fileBytes()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.a1_Click();
        fireTimer(game.tmr);
        game.savename = QStringLiteral("first");
        QVERIFY(game.savegame());
        QByteArray expected = "first\r\nwl5\r\nwl5\r\nwl5\r\n";
        const auto captions = fixtures::captionsFromRows({"..OOO", ".OOOO"});
        for (const QString &caption : captions)
            expected += caption.toLatin1() + "\r\n";
        expected += "1\r\n2\r\n3\r\n1\r\n";
        QCOMPARE(bytesOf("first.sav"), expected);
        QCOMPARE(game.colorstr, QStringLiteral("wl5"));
    }

    // A colour line that is no code is saved as the colour the slot really had.
    void savesTheColourTheSlotHad()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(sample, "yl2", "GL3", "wl1"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.savename = QStringLiteral("odd");
        QVERIFY(game.savegame());
        QCOMPARE(bytesOf("odd.sav").split('\n').mid(1, 3), (QByteArrayList{"yl2\r", "wl5\r", "wl1\r"}));
    }

    // A game saved after 32767 seconds loads again.
    void longGameLoadsAgain()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.seconds = 40000;
        game.moves = 50000;
        game.savename = QStringLiteral("long");
        QVERIFY(game.savegame());
        QVERIFY(game.loadgame("long.sav"));
        QCOMPARE(game.seconds, 40000);
        QCOMPARE(game.moves, 50001);
        QCOMPARE(game.Sb.panelText(2), QString::number(-2 * 40000 - 2 * 50000));
    }

    // Loading before any level started enables the board, sets the colours and starts the clock.
    void loadBeforeAnyLevel()
    {
        files::SavedGame saved{fixtures::level(sample, "bl2", "rl2", "gl2"), 9, 4, 11, 2};
        QString error;
        QVERIFY(files::writeSavedGameFile("early.sav", saved, &error));
        game::frmquenchwick game;
        game.show();
        QVERIFY(game.loadgame("early.sav"));
        QVERIFY(game.a1.enabled());
        QCOMPARE(game.litecolor, tk::ColorValue(0xFF0000));
        QCOMPARE(game.tmr.interval(), 1000);
        QVERIFY(game.tmr.enabled());
        // The dark count shown is the stored one; the board's own count replaces it after.
        QCOMPARE(game.Sb.panelText(2), QString::number(100 * 11 - 2 * 4 - 2 * 9));
        QCOMPARE(game.darkcount, qint16(13));
        QCOMPARE(game.loads, qint16(2));
    }

    // A saved game that has gone since it was listed gives the all-lit board, clock at 1, level kept.
    void vanishedSavedGame()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(sample, "rl2"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.loads = 7;
        QVERIFY(game.loadgame("gone.sav"));
        QCOMPARE(boardOf(game), QStringList(5, "OOOOO"));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.loads, qint16(7));
        QVERIFY(game.tmr.enabled());
    }

    // A file that is no saved game is refused with a message naming it, and nothing changes.
    void corruptSavedGameChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray body;
        for (const char *line : {"x", "yl2", "bl4", "wl1"})
            body += QByteArray(line) + "\r\n";
        body += QByteArray("OFF\r\n").repeated(25);
        QTest::newRow("a level file") << body;
        QTest::newRow("32 lines") << body + "1\r\n2\r\n3\r\n";
        QTest::newRow("dark count 400") << body + "1\r\n2\r\n400\r\n1\r\n";
        QTest::newRow("seconds in words") << body + "soon\r\n2\r\n3\r\n1\r\n";
        QTest::newRow("empty") << QByteArray();
    }
    void corruptSavedGameChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        fixtures::writeBytes("bad.sav", bytes);
        fixtures::writeLevel("level1.lev", fixtures::level(sample));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        fireTimer(game.tmr);
        const QStringList board = boardOf(game);
        const qint32 moves = game.moves;
        harness.answerer.queue(Answer::Ok);
        QVERIFY(!game.loadgame("bad.sav"));
        QVERIFY(harness.answerer.takeShown().text.contains("bad.sav"));
        QCOMPARE(boardOf(game), board);
        QCOMPARE(game.moves, moves);
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.loads, qint16(1));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("1"));
    }

    // A failed save is reported, leaves what had that name as it was, and the game goes on.
    void failedSaveIsReported_data()
    {
        QTest::addColumn<bool>("takenByFolder");
        QTest::newRow("name taken by a folder") << true;
        QTest::newRow("full device") << false;
    }
    void failedSaveIsReported()
    {
        QFETCH(bool, takenByFolder);
        if (takenByFolder)
            QVERIFY(QDir().mkpath("taken.sav/inside"));
        else
            fixtures::writeBytes("taken.sav", "an earlier game\r\n");
        const QStringList names = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        fireTimer(game.tmr);
        const fixtures::Snapshot before(game);
        game.savename = QStringLiteral("taken");
        harness.answerer.queue(Answer::Ok);
        bool saved = true;
        if (takenByFolder)
            saved = game.savegame();
        else
            QVERIFY(fixtures::onFullDevice([&] { saved = game.savegame(); }));
        QVERIFY(!saved);
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains("taken.sav") && shown.text.contains("unchanged"), qPrintable(shown.text));
        QCOMPARE(shown.buttons, tk::Buttons::Ok);
        if (takenByFolder)
            QVERIFY(QFileInfo("taken.sav/inside").isDir());
        else
            QCOMPARE(bytesOf("taken.sav"), QByteArray("an earlier game\r\n"));
        // No half-written file is left beside it.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
        QVERIFY(fixtures::Snapshot(game) == before);

        // The game goes on, and saves under another name.
        game.savename = QStringLiteral("other");
        QVERIFY(game.savegame());
        QVERIFY(game.loadgame("other.sav"));
        QCOMPARE(boardOf(game), before.board);
    }

    // A save never writes outside the folder: over a name that is a link it is refused with a
    // message naming the file, the file the link leads to is neither changed nor made, and the
    // game goes on.
    void saveOverALinkIsRefused_data() { fixtures::LinkOutside::addRows(); }
    void saveOverALinkIsRefused()
    {
        QFETCH(bool, targetExists);
        const fixtures::LinkOutside link("x.sav", targetExists);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        const fixtures::Snapshot before(game);

        fixtures::chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        prompt->Text1.setText("x");
        harness.answerer.queue(Answer::Ok);
        prompt->command1_Click();
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains("\"x.sav\"") && shown.text.contains("link"), qPrintable(shown.text));
        QVERIFY(link.outsideUnchanged());
        QVERIFY(QFileInfo("x.sav").isSymLink());
        QVERIFY(fixtures::Snapshot(game) == before);
        QVERIFY(game.enabled());
    }

    // A name that Qt alone would take for a resource is a file of the folder like any other:
    // written there, listed, and loaded back.
    void nameBeginningWithAColon()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(sample));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        const QStringList board = boardOf(game);
        game.savename = QStringLiteral(":colon");
        QVERIFY(game.savegame());
        QVERIFY(QFileInfo(QDir::current().absoluteFilePath("./:colon.sav")).isFile());
        QCOMPARE(files::listWorkingFolder("*.sav"), std::optional(QStringList{":colon.sav"}));

        QVERIFY(QFile::copy("level1.lev", "./:level.lev"));
        pressGameButton(game);
        QVERIFY(game.loadgame(":colon.sav"));
        QCOMPARE(boardOf(game), board);
        QVERIFY(game.LoadLevel2(":level.lev"));
        QCOMPARE(boardOf(game), sample);
        QCOMPARE(harness.answerer.shown().size(), 0);
    }

    // A saved game copied to a ".lev" name plays as a level.
    void savedGamePlaysAsLevel()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(sample));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.savename = QStringLiteral("copy");
        QVERIFY(game.savegame());
        QVERIFY(QFile::copy("copy.sav", "copy.lev"));
        game.c3_Click();
        QVERIFY(game.LoadLevel2("copy.lev"));
        QCOMPARE(boardOf(game), sample);
        QCOMPARE(game.seconds, 1);
    }
};

QTEST_MAIN(tst_GameSaveLoad)
#include "tst_gamesaveload.moc"
