// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/folderlisting.h"
#include "files/levelrecord.h"
#include "files/savedgame.h"
#include "files/textlines.h"
#include "tests/support/gamewindow.h"
#include "tests/support/nofiles.h"
#include "tests/support/testbench.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>

using fixtures::allLit;
using fixtures::boardOf;
using fixtures::cellsOf;
using fixtures::pressGameButton;
using fixtures::sample;
using fixtures::Snapshot;
using tk::Answer;
using tk::testing::fireTimer;

namespace {

// The colours of the sample level, yl2, bl4 and gl3, and the ones a game holds before it.
constexpr tk::ColorValue yl2 = 0x00FFFF, bl4 = 0x800000, gl3 = 0x00C000;
constexpr tk::ColorValue earlierLite = 0x111111, earlierDark = 0x222222, earlierBack = 0x333333;

// A line as long as a file can be, nearly: its bound is 64 KiB.
const QByteArray longLine(60 << 10, 'x');
constexpr qint64 hundredMegabytes = qint64(100) << 20;

// The 29 lines of the sample level, each without its CR LF.
QList<QByteArray> levelLines()
{
    const files::levelrecord record = fixtures::level(sample, "yl2", "bl4", "gl3");
    QList<QByteArray> lines{record.name.toUtf8(), record.litestr.toUtf8(), record.darkstr.toUtf8(),
                            record.backstr.toUtf8()};
    for (const QString &caption : record.captions)
        lines << caption.toUtf8();
    return lines;
}

// The sample level followed by 57 seconds, 3 moves, 9 dark cells and level 4.
QList<QByteArray> savedGameLines()
{
    return levelLines() << "57"
                        << "3"
                        << "9"
                        << "4";
}

// The lines with line `number`, counted from 1, replaced by `text`.
QList<QByteArray> withLine(QList<QByteArray> lines, int number, const QByteArray &text)
{
    lines[number - 1] = text;
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &ending = "\r\n", bool endLast = true)
{
    return lines.join(ending) + (endLast ? ending : QByteArray());
}

// Writes `head` and makes the file 100 MB long; the rest is a hole that costs no disk.
void writeHugeFile(const QString &fileName, const QByteArray &head)
{
    fixtures::writeBytes(fileName, head);
    QVERIFY(QFile::resize(fileName, hundredMegabytes));
}

// A value of /proc/self/status in kB, such as the resident memory "VmRSS" or its peak "VmHWM".
qint64 memoryStatus(const QByteArray &key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Makes the peak of resident memory start again from what is resident now.
bool resetMemoryPeak()
{
    QFile clearRefs("/proc/self/clear_refs");
    return clearRefs.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clearRefs.write("5") == 1;
}

} // namespace

class tst_HostileFiles : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

    // A game in play on the sample level1.lev, one press and one tick into it.
    void startPlaying(game::frmquenchwick &game)
    {
        fixtures::writeLevel("level1.lev", fixtures::level(sample, "rl2", "bl2", "wl0"));
        game.show();
        pressGameButton(game);
        game.c3_Click();
        fireTimer(game.tmr);
    }

    void checkRefusal(const QString &fileName, const QString &reason)
    {
        QCOMPARE(harness.answerer.shown().size(), 1);
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains('"' + fileName + '"') && shown.text.contains(reason), qPrintable(shown.text));
        // However long the line at fault, the message stays short enough to read.
        QVERIFY2(shown.text.size() < 300, qPrintable(QString::number(shown.text.size())));
        QCOMPARE(shown.title, QStringLiteral("quenchwick"));
        QCOMPARE(shown.buttons, tk::Buttons::Ok);
    }

private slots:
    void init() { harness.enterNewFolder(); }

    void cleanup() { harness.checkLeftClean(); }

    // A level file of 29 lines plays however odd its lines: a caption that is neither "ON" nor
    // "OFF" is a neutral cell, a colour line that is no code keeps the slot's colour, and lines
    // after line 29 are never read. No message is shown.
    void oddLevelPlays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<tk::ColorValue>("lite");
        QTest::addColumn<tk::ColorValue>("dark");
        QTest::addColumn<tk::ColorValue>("back");
        QTest::addColumn<int>("neutralCell");
        QTest::addColumn<QString>("neutralCaption");

        const QList<QByteArray> lines = levelLines();
        // The neutral cells of the rows: a1 on line 5, a2 on line 6, a3 on line 7.
        const QStringList a1Neutral{"?.O.O", ".O.O.", "OO..O", "O...O", "..OO."};
        const QStringList a2Neutral{"O.O.O", "?O.O.", "OO..O", "O...O", "..OO."};
        const QStringList a3Neutral{"O.O.O", ".O.O.", "?O..O", "O...O", "..OO."};
        const QByteArray offWithNul("OFF\0", 4);

        QTest::newRow("29 lines without a final CR LF")
            << joined(lines, "\r\n", false) << sample << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("a name of 60 KiB")
            << joined(withLine(lines, 1, longLine)) << sample << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("a caption of 60 KiB") << joined(withLine(lines, 5, longLine)) << a1Neutral << yl2 << bl4 << gl3
                                             << 0 << QString::fromLatin1(longLine);
        QTest::newRow("a colour line of 60 KiB")
            << joined(withLine(lines, 2, "yl2" + longLine)) << sample << earlierLite << bl4 << gl3 << -1 << QString();
        QTest::newRow("a NUL byte in the name")
            << joined(withLine(lines, 1, QByteArray("na\0me", 5))) << sample << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("a NUL byte in a caption") << joined(withLine(lines, 6, offWithNul)) << a2Neutral << yl2 << bl4
                                                 << gl3 << 1 << QString::fromLatin1(offWithNul);
        QTest::newRow("a NUL byte in a colour line") << joined(withLine(lines, 3, QByteArray("bl4\0", 4))) << sample
                                                     << yl2 << earlierDark << gl3 << -1 << QString();
        QTest::newRow("no UTF-8 in the name")
            << joined(withLine(lines, 1, "\xff\xfe")) << sample << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("no UTF-8 in a caption")
            << joined(withLine(lines, 5, "O\xffN")) << a1Neutral << yl2 << bl4 << gl3 << -1 << QString();
        // "O" and "N" each in two bytes, a form UTF-8 forbids.
        QTest::newRow("ON in overlong UTF-8")
            << joined(withLine(lines, 5, "\xc1\x8f\xc1\x8e")) << a1Neutral << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("no UTF-8 in a colour line") << joined(withLine(lines, 4,
                                                                      "gl\xff"
                                                                      "3"))
                                                   << sample << yl2 << bl4 << earlierBack << -1 << QString();
        QTest::newRow("a CR without LF in a caption")
            << joined(withLine(lines, 7, "ON\r")) << a3Neutral << yl2 << bl4 << gl3 << 2 << QStringLiteral("ON\r");
        QTest::newRow("a CR without LF in a colour line")
            << joined(withLine(lines, 2, "yl\r2")) << sample << earlierLite << bl4 << gl3 << -1 << QString();
        QTest::newRow("a leading blank in a caption")
            << joined(withLine(lines, 5, " ON")) << a1Neutral << yl2 << bl4 << gl3 << 0 << QStringLiteral(" ON");
        QTest::newRow("a leading blank in a colour line")
            << joined(withLine(lines, 4, " gl3")) << sample << yl2 << bl4 << earlierBack << -1 << QString();
        // A byte-order mark is kept as a character, so what follows it is no exact value.
        QTest::newRow("a byte-order mark before a caption")
            << joined(withLine(lines, 5,
                               "\xEF\xBB\xBF"
                               "ON"))
            << a1Neutral << yl2 << bl4 << gl3 << 0 << QStringLiteral("\uFEFFON");
        QTest::newRow("a byte-order mark beginning the file")
            << "\xEF\xBB\xBF" + joined(lines) << sample << yl2 << bl4 << gl3 << -1 << QString();
        QTest::newRow("a byte-order mark before a colour line")
            << joined(withLine(lines, 2,
                               "\xEF\xBB\xBF"
                               "yl2"))
            << sample << earlierLite << bl4 << gl3 << -1 << QString();
        QTest::newRow("60 KiB of stray bytes after line 29")
            << joined(lines) + QByteArray(60 << 10, '\0') + "\xff\r\r\n"
            << sample << yl2 << bl4 << gl3 << -1 << QString();
    }
    void oddLevelPlays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, board);
        QFETCH(tk::ColorValue, lite);
        QFETCH(tk::ColorValue, dark);
        QFETCH(tk::ColorValue, back);
        QFETCH(int, neutralCell);
        QFETCH(QString, neutralCaption);

        fixtures::writeBytes("odd.lev", bytes);
        game::frmquenchwick game;
        game.show();
        game.litecolor = earlierLite;
        game.darkcolor = earlierDark;
        game.backcolor = earlierBack;
        QVERIFY(game.LoadLevel2("odd.lev"));
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(game), board);
        QCOMPARE(game.litecolor, lite);
        QCOMPARE(game.darkcolor, dark);
        QCOMPARE(game.backcolor, back);
        if (neutralCell >= 0)
            QCOMPARE(cellsOf(game)[std::size_t(neutralCell)]->caption(), neutralCaption);
        QCOMPARE(game.seconds, 1);
        QVERIFY(game.tmr.enabled());
        // The odd captions are painted as they are.
        QVERIFY(!game.widget()->grab().isNull());
    }

    // A level file that is there but cannot be played is refused with a message that names it
    // and the reason, and the game in play goes on unchanged.
    void brokenLevelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QList<QByteArray> lines = levelLines();
        QTest::newRow("CR without LF throughout") << joined(lines, "\r") << "ends after line 1,";
        QTest::newRow("NUL bytes and no line end") << QByteArray(1000, '\0') << "ends after line 1,";
        QTest::newRow("28 lines without a final CR LF")
            << joined(lines.first(28), "\r\n", false) << "ends after line 28,";
        QTest::newRow("a file over 64 KiB")
            << joined(withLine(lines, 5, QByteArray(64 << 10, 'O'))) << "it is larger than 64 KiB";
    }
    void brokenLevelChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        fixtures::writeBytes("bad.lev", bytes);
        game::frmquenchwick game;
        startPlaying(game);
        const Snapshot before(game);

        harness.answerer.queue(Answer::Ok);
        const fixtures::ClockWatch watch(game);
        QVERIFY(!game.LoadLevel2("bad.lev"));
        checkRefusal("bad.lev", reason);
        // No second passes behind the message.
        QCOMPARE(watch.ticking, QList<bool>{false});
        QVERIFY(Snapshot(game) == before);
    }

    // A level the game plays can be saved and loaded back whole, however long its lines; a
    // file too long for that is refused when the level is read.
    void playedLevelLoadsBackWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("plays");
        // The sample level with line 29, e5's caption, replaced.
        const auto withLast = [](const QByteArray &last) { return withLine(levelLines(), 29, last); };
        QTest::newRow("60 KiB, then LF") << joined(withLast(longLine), "\n") << true;
        QTest::newRow("60 KiB at the end of the file") << joined(withLast(longLine), "\r\n", false) << true;
        QTest::newRow("64 KiB, then LF") << joined(withLast(QByteArray(64 << 10, 'x')), "\n") << false;
        // Each byte that is no UTF-8 is written back as three.
        QTest::newRow("no UTF-8, within the bound once written")
            << joined(withLast(QByteArray(20 << 10, '\xff'))) << true;
    }
    void playedLevelLoadsBackWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, plays);
        fixtures::writeBytes("long.lev", bytes);
        game::frmquenchwick game;
        game.show();
        if (!plays) {
            harness.answerer.queue(Answer::Ok);
            QVERIFY(!game.LoadLevel2("long.lev"));
            checkRefusal("long.lev", "it is larger than 64 KiB");
            return;
        }
        QVERIFY(game.LoadLevel2("long.lev"));
        const auto board = fixtures::captionsOf(game);
        game.savename = QStringLiteral("long");
        QVERIFY(game.savegame());
        QVERIFY(game.loadgame("long.sav"));
        QCOMPARE(harness.answerer.shown().size(), 0);
        QVERIFY(fixtures::captionsOf(game) == board);
    }

    // A saved game of 33 lines loads however odd its level lines, by the rules of a level file;
    // the stored seconds and level number come back, and lines after line 33 are never read.
    void oddSavedGameLoads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<tk::ColorValue>("lite");
        const QList<QByteArray> lines = savedGameLines();
        const QStringList a2Neutral{"O.O.O", "?O.O.", "OO..O", "O...O", "..OO."};
        QTest::newRow("33 lines without a final CR LF") << joined(lines, "\r\n", false) << sample << yl2;
        QTest::newRow("a NUL byte in a caption")
            << joined(withLine(lines, 6, QByteArray("OFF\0", 4))) << a2Neutral << yl2;
        QTest::newRow("no UTF-8 in the name") << joined(withLine(lines, 1, "\xc3\x28")) << sample << yl2;
        QTest::newRow("a CR without LF in a caption") << joined(withLine(lines, 6, "OFF\r")) << a2Neutral << yl2;
        QTest::newRow("a colour line that is no code")
            << joined(withLine(lines, 2, "\xffyl2")) << sample << earlierLite;
        QTest::newRow("60 KiB of stray bytes after line 33")
            << joined(lines) + QByteArray(60 << 10, '\xff') << sample << yl2;
    }
    void oddSavedGameLoads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, board);
        QFETCH(tk::ColorValue, lite);
        fixtures::writeBytes("odd.sav", bytes);
        game::frmquenchwick game;
        game.show();
        game.litecolor = earlierLite;
        QVERIFY(game.loadgame("odd.sav"));
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(game), board);
        QCOMPARE(game.litecolor, lite);
        QCOMPARE(game.seconds, 57);
        QCOMPARE(game.moves, 4);
        QCOMPARE(game.loads, qint16(4));
        QVERIFY(!game.widget()->grab().isNull());
    }

    // A saved game that cannot be loaded is refused with a message that names it and the
    // reason, and the game in play goes on unchanged.
    void brokenSavedGameChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QList<QByteArray> lines = savedGameLines();
        QTest::newRow("28 lines") << joined(lines.first(28)) << "ends after line 28, and it should have 33";
        QTest::newRow("29 lines without a final CR LF")
            << joined(lines.first(29), "\r\n", false) << "ends after line 29, and it should have 33";
        QTest::newRow("CR without LF throughout") << joined(lines, "\r") << "ends after line 1,";
        QTest::newRow("a NUL byte in a number") << joined(withLine(lines, 30, QByteArray("5\0", 2))) << "line 30";
        QTest::newRow("no UTF-8 in a number") << joined(withLine(lines, 31,
                                                                 "\xff"
                                                                 "3"))
                                              << "line 31";
        QTest::newRow("a CR without LF after a number") << joined(withLine(lines, 30, "57\r")) << "line 30";
        QTest::newRow("60 KiB of digits") << joined(withLine(lines, 30, QByteArray(60 << 10, '7'))) << "line 30";
        QTest::newRow("a file over 64 KiB")
            << joined(withLine(lines, 5, QByteArray(5 << 20, 'O'))) << "it is larger than 64 KiB";
    }
    void brokenSavedGameChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        fixtures::writeBytes("bad.sav", bytes);
        game::frmquenchwick game;
        startPlaying(game);
        const Snapshot before(game);

        harness.answerer.queue(Answer::Ok);
        const fixtures::ClockWatch watch(game);
        QVERIFY(!game.loadgame("bad.sav"));
        checkRefusal("bad.sav", reason);
        QCOMPARE(watch.ticking, QList<bool>{false});
        QVERIFY(Snapshot(game) == before);
    }

    // A file of 100 MB is never read whole: a reader stops at the line limit, or once the lines
    // it needs are read, and the game refuses the file unread, for its size; memory grows by
    // far less than the file.
    void hugeFileIsNotReadWhole_data()
    {
        QTest::addColumn<bool>("savedGame");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a level of NUL bytes") << false << QByteArray() << "line 1 is longer than 4 MB";
        QTest::newRow("a level, then NUL bytes") << false << joined(levelLines()) << "";
        QTest::newRow("a saved game of NUL bytes") << true << QByteArray() << "line 1 is longer than 4 MB";
        QTest::newRow("a saved game, then NUL bytes") << true << joined(savedGameLines()) << "";
    }
    void hugeFileIsNotReadWhole()
    {
        QFETCH(bool, savedGame);
        QFETCH(QByteArray, head);
        QFETCH(QString, reason);
        const QString fileName = savedGame ? "huge.sav" : "huge.lev";
        writeHugeFile(fileName, head);
        const bool plays = reason.isEmpty();

        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const bool read = savedGame ? files::readSavedGame(file, &error).has_value()
                                    : files::readlevellines(file, &error).has_value();
        QCOMPARE(read, plays);
        if (plays)
            QCOMPARE(file.pos(), qint64(head.size()));
        else
            QVERIFY2(file.pos() <= files::maxLineBytes + 4096, qPrintable(QString::number(file.pos())));

        game::frmquenchwick game;
        game.show();
        if (!resetMemoryPeak())
            QSKIP("the peak of resident memory cannot be reset on this system");
        harness.answerer.queue(Answer::Ok);
        const qint64 resident = memoryStatus("VmRSS");
        QVERIFY(!(savedGame ? game.loadgame(fileName) : game.LoadLevel2(fileName)));
        const qint64 grownKb = memoryStatus("VmHWM") - resident;
        QVERIFY2(resident > 0 && grownKb < 32 * 1024, qPrintable(QString::number(grownKb)));
        checkRefusal(fileName, "it is larger than 64 KiB");
    }

    // A pipe or a device named like a level or a saved game, or a link to one, is no file: the
    // game never opens it for reading, so it waits for no writer and reads no endless device,
    // and lists it in no picker. Chosen by name, it is refused with a message and changes nothing.
    void pipeIsNotWaitedFor_data()
    {
        QTest::addColumn<bool>("savedGame");
        QTest::addColumn<QString>("made");
        for (const bool savedGame : {false, true}) {
            for (const QString &made : fixtures::noFileKinds()) {
                if (made != u"folder")
                    QTest::addRow("%s, %s", savedGame ? "saved game" : "level", qPrintable(made)) << savedGame << made;
            }
        }
    }
    void pipeIsNotWaitedFor()
    {
        QFETCH(bool, savedGame);
        QFETCH(QString, made);
        const QString fileName = savedGame ? "odd.sav" : "odd.lev";
        fixtures::makeNoFile(fileName, made);
        QCOMPARE(files::listWorkingFolder(savedGame ? "*.sav" : "*.lev"), std::optional(QStringList()));

        game::frmquenchwick game;
        startPlaying(game);
        const Snapshot before(game);
        harness.answerer.queue(Answer::Ok);
        QVERIFY(!(savedGame ? game.loadgame(fileName) : game.LoadLevel2(fileName)));
        checkRefusal(fileName, "not an ordinary file");
        QVERIFY(Snapshot(game) == before);
    }

    // A numbered level that is a pipe is taken for a missing file, as a folder is: the board is
    // all lit, and nothing waits for a writer.
    void pipeAsNumberedLevelIsAllLit()
    {
        QCOMPARE(mkfifo("level1.lev", 0600), 0);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(game), allLit);
        QVERIFY(game.a1.enabled());
    }
};

QTEST_MAIN(tst_HostileFiles)
#include "tst_hostilefiles.moc"
