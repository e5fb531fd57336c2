// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/folderlisting.h"
#include "files/levelfile.h"
#include "files/nativename.h"
#include "files/ordinaryfile.h"
#include "files/savedgame.h"
#include "files/visibletext.h"
#include "tests/support/deadline.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/namefixtures.h"
#include "tests/support/testbench.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray levelBody()
{
    return fixtures::levelBytes(fixtures::level({"O.O.O"}));
}

std::optional<files::SavedGame> readBytes(const QByteArray &bytes, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return files::readSavedGame(buffer, error);
}

QByteArray numbers(const QByteArray &seconds, const QByteArray &moves, const QByteArray &dark, const QByteArray &level)
{
    return seconds + "\r\n" + moves + "\r\n" + dark + "\r\n" + level + "\r\n";
}

} // namespace

class tst_SavedGameFile : public QObject {
    Q_OBJECT

private slots:
    // A saved game is a level body followed by seconds, moves, dark cells and level number.
    void writesThirtyThreeLines()
    {
        files::SavedGame game{fixtures::level({"O.O.O"}), 40000, 12, 7, -3};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(files::writeSavedGame(buffer, game));
        QCOMPARE(buffer.data(), levelBody() + "40000\r\n12\r\n7\r\n-3\r\n");
        QCOMPARE(readBytes(buffer.data()), std::optional(game));
    }

    // Numbers are read back in the range the game writes them; anything else is refused with the line named.
    void numberLines_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("named");
        QTest::newRow("plain") << numbers("57", "3", "12", "4") << true << "";
        QTest::newRow("zeros") << numbers("0", "0", "0", "0") << true << "";
        QTest::newRow("past 16 bits") << numbers("32768", "40000", "25", "1") << true << "";
        QTest::newRow("counters at their limit") << numbers("1073741823", "1073741823", "0", "1") << true << "";
        QTest::newRow("lowest level") << numbers("1", "1", "1", "-32768") << true << "";
        QTest::newRow("seconds past the limit") << numbers("1073741824", "1", "1", "1") << false << "line 30";
        QTest::newRow("negative moves") << numbers("1", "-1", "1", "1") << false << "line 31";
        QTest::newRow("dark count 26") << numbers("1", "1", "26", "1") << false << "line 32";
        QTest::newRow("dark count 400") << numbers("1", "1", "400", "1") << false << "line 32";
        QTest::newRow("level 32768") << numbers("1", "1", "1", "32768") << false << "line 33";
        QTest::newRow("huge") << numbers("99999999999", "1", "1", "1") << false << "line 30";
        QTest::newRow("very long digits") << numbers(QByteArray(400, '9'), "1", "1", "1") << false << "line 30";
        QTest::newRow("plus sign") << numbers("+5", "1", "1", "1") << false << "line 30";
        QTest::newRow("leading blank") << numbers(" 5", "1", "1", "1") << false << "line 30";
        QTest::newRow("trailing blank") << numbers("5 ", "1", "1", "1") << false << "line 30";
        QTest::newRow("leading zeros") << numbers("1", "007", "1", "1") << false << "line 31";
        QTest::newRow("minus zero") << numbers("1", "1", "1", "-0") << false << "line 33";
        QTest::newRow("exponent") << numbers("1e3", "1", "1", "1") << false << "line 30";
        QTest::newRow("words") << numbers("1", "1", "1", "abc") << false << "line 33";
        // Only exact values are values: a byte-order mark is no part of plain decimal text.
        QTest::newRow("byte-order mark before a number") << numbers("\xEF\xBB\xBF"
                                                                    "57",
                                                                    "3", "12", "4")
                                                         << false << "line 30";
        // Digits of another script are not decimal digits here.
        QTest::newRow("Arabic-Indic digits") << numbers("1", "\xD9\xA3", "1", "1") << false << "line 31";
        QTest::newRow("empty") << numbers("1", "", "1", "1") << false << "line 31";
        QTest::newRow("32 lines") << QByteArray("1\r\n2\r\n3\r\n") << false << "32";
        QTest::newRow("29 lines") << QByteArray() << false << "29";
    }
    void numberLines()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, accepted);
        QFETCH(QString, named);
        QString error;
        const auto game = readBytes(levelBody() + tail, &error);
        QCOMPARE(game.has_value(), accepted);
        if (!accepted)
            QVERIFY2(error.contains(named), qPrintable(error));
    }

    // A short file says how long a saved game should be.
    void shortFileNamesItsLength()
    {
        QString error;
        QVERIFY(!readBytes("name\r\nyl2\r\n", &error));
        QVERIFY2(error.contains("33"), qPrintable(error));
    }

    // Reading a file names it in the message.
    void fileMessagesNameTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("broken.sav");
        fixtures::writeBytes(path, levelBody() + numbers("x", "1", "1", "1"));
        QString error;
        QVERIFY(!files::readSavedGameFile(path, &error));
        QVERIFY2(error.contains("broken.sav") && error.contains("line 30"), qPrintable(error));
        QVERIFY(!files::readSavedGameFile(folder.filePath("missing.sav"), &error));
        QVERIFY2(error.contains("missing.sav"), qPrintable(error));
    }

    // The pickers list ordinary files of one kind, by name ignoring case, numbers in natural order.
    void listing()
    {
        fixtures::TestBench bench;
        bench.enterNewFolder();
        for (const char *name : {"level10.lev", "level2.lev", "Level1.lev", "X.LEV", "b.lev", "a.sav", ".hidden.lev"})
            fixtures::writeBytes(name, "x");
        QVERIFY(QDir().mkdir("folder.lev"));
        QVERIFY(QFile::link("gone", "dangling.lev"));
        // Links are listed by what they lead to: an ordinary file, and nothing else.
        QVERIFY(QFile::link("b.lev", "linked.lev"));
        QVERIFY(QFile::link("/dev/zero", "zero.lev"));
        QVERIFY(QFile::link("/dev/null", "null.sav"));
        QCOMPARE(mkfifo("pipe", 0600), 0);
        QVERIFY(QFile::link("pipe", "pipe.sav"));
        QVERIFY(QFile::link("folder.lev", "tofolder.lev"));
        QCOMPARE(files::listWorkingFolder("*.lev"),
                 std::optional(QStringList{"b.lev", "Level1.lev", "level2.lev", "level10.lev", "linked.lev", "X.LEV"}));
        QCOMPARE(files::listWorkingFolder("*.sav"), std::optional(QStringList{"a.sav"}));
    }

    // The order is one order, whatever the names and the order they are listed in: digits
    // of other scripts are no numbers, so "a" < "٣" < "10" < "a" cannot come about.
    void listingOrderIsConsistent_data()
    {
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("Arabic-Indic three") << QStringList{"10.lev", "a.lev", "\u0663.lev"};
        QTest::newRow("Devanagari digits") << QStringList{"2.lev", "12.lev", "b.lev", "\u0967\u0968.lev"};
        QTest::newRow("full-width digits") << QStringList{"3.lev", "level3.lev", "level\uFF12.lev"};
    }
    void listingOrderIsConsistent()
    {
        QFETCH(QStringList, sorted);
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        for (const QString &name : sorted)
            fixtures::writeBytes(name, "x");
        QCOMPARE(files::listWorkingFolder("*.lev"), std::optional(sorted));
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    // A folder that is gone cannot be listed.
    void vanishedFolderCannotBeListed()
    {
        fixtures::TestBench bench;
        bench.enterNewFolder();
        bench.removeFolder();
        QCOMPARE(files::listWorkingFolder("*.lev"), std::nullopt);
    }

    // A message names a file with its direction controls and separators shown, not obeyed.
    void messageShowsNameVisibly()
    {
        fixtures::TestBench bench;
        bench.enterNewFolder();
        fixtures::writeBytes("evil\u202Eabc.sav", "short\r\n");
        QString error;
        QVERIFY(!files::readSavedGameFile(files::inWorkingFolder("evil\u202Eabc.sav"), &error));
        QVERIFY2(error.startsWith("The saved game \"evil\\u202Eabc.sav\" cannot be loaded: "), qPrintable(error));
    }

    // The windows show a name as it is, a backslash too; only what would hide or spoof it is
    // made visible, as the checker's report makes it visible, which doubles a backslash so
    // that an escape and a name that spells one stay apart.
    void namesShownVisibly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reported");
        QTest::newRow("plain") << "level1.lev"
                               << "level1.lev"
                               << "level1.lev";
        QTest::newRow("backslash") << "a\\b.lev"
                                   << "a\\b.lev"
                                   << "a\\\\b.lev";
        QTest::newRow("spelt escape") << "a\\u202E.lev"
                                      << "a\\u202E.lev"
                                      << "a\\\\u202E.lev";
        QTest::newRow("direction control") << "evil\u202Eabc.lev"
                                           << "evil\\u202Eabc.lev"
                                           << "evil\\u202Eabc.lev";
        QTest::newRow("line separator") << "two\u2028lines"
                                        << "two\\u2028lines"
                                        << "two\\u2028lines";
        QTest::newRow("tab") << "tab\there"
                             << "tab\\u0009here"
                             << "tab\\u0009here";
        for (const char16_t zeroWidth : {u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\uFEFF'}) {
            const QString code = QString::number(zeroWidth, 16).toUpper();
            QTest::addRow("zero-width %s", qPrintable(code))
                << QStringLiteral("a") + QChar(zeroWidth) + QStringLiteral("b.sav") << "a\\u" + code + "b.sav"
                << "a\\u" + code + "b.sav";
        }
        QTest::newRow("accents and signs") << "café €½.lev"
                                           << "café €½.lev"
                                           << "café €½.lev";
        QTest::newRow("surrogate pair") << "\U0001F600.lev"
                                        << "\U0001F600.lev"
                                        << "\U0001F600.lev";
        QTest::newRow("byte no UTF-8") << files::decodedText(fixtures::latinName) << "caf\\xE9.lev"
                                       << "caf\\xE9.lev";
    }
    void namesShownVisibly()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, reported);
        QCOMPARE(files::shownName(name), shown);
        QCOMPARE(files::visibleText(name), reported);
        QCOMPARE(files::visibleBytes(files::encodedText(name)), reported);
    }

    // A name longer than any window has room for keeps as many characters at each end around
    // "…", at once however long it is; escapes and surrogate pairs stay whole.
    void longNameElided_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QString>("ends");
        constexpr qsizetype ends = files::shownNameEnds;
        const QString longest = "begin" + QString(2 * ends - 9, u'x') + ".lev";
        QTest::newRow("longest, whole") << longest << longest << "";
        QTest::newRow("a file name's most, whole") << QString(251, u'x') + ".lev" << QString(251, u'x') + ".lev"
                                                   << "";
        QTest::newRow("one more") << "begin" + QString(2 * ends - 8, u'x') + ".lev"
                                  << "begin" + QString(ends - 5, u'x') + u'…'
                                  << u'…' + QString(ends - 4, u'x') + ".lev";
        QTest::newRow("4 MB") << "begin" + QString(4 << 20, u'x') + ".lev"
                              << "begin" + QString(ends - 5, u'x') + u'…' << u'…' + QString(ends - 4, u'x') + ".lev";
        QTest::newRow("zero-width spaces") << QString(3 * ends, u'\u200B') << "\\u200B"
                                           << "\\u200B";
        QTest::newRow("surrogate pairs") << u'x' + QString(2 * ends, u'x').replace(u'x', "\U0001F600") + u'x'
                                         << "x\U0001F600"
                                         << "\U0001F600x";
    }
    void longNameElided()
    {
        const fixtures::Deadline deadline;
        QFETCH(QString, name);
        QFETCH(QString, begins);
        QFETCH(QString, ends);
        const QString shown = files::shownName(name);
        QVERIFY2(shown.startsWith(begins) && shown.endsWith(ends), qPrintable(shown.left(80)));
        if (ends.isEmpty()) {
            QCOMPARE(shown, name);
            return;
        }
        // The gap stands between whole characters and whole escapes.
        const QStringList around = shown.split(u'…');
        QCOMPARE(around.size(), 2);
        QVERIFY(!shown.contains(QStringLiteral("\\uD8")));
        QVERIFY(!around[0].back().isHighSurrogate() && !around[1].front().isLowSurrogate());
        if (name.startsWith(u'\u200B')) {
            QCOMPARE(around[0], QStringLiteral("\\u200B").repeated(files::shownNameEnds));
            QCOMPARE(around[1], QStringLiteral("\\u200B").repeated(files::shownNameEnds));
        }
    }

    // A file name that is no UTF-8 comes from the listing as a text that names its file
    // again, and a UTF-8 name as itself.
    void nativeNamesComeBack_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::newRow("Latin-1") << fixtures::latinName;
        QTest::newRow("lone continuation bytes") << QByteArray("\x80\xbf.lev");
        QTest::newRow("overlong") << QByteArray("\xc1\x8f.lev");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xa9.lev");
        QTest::newRow("cut short at the end") << QByteArray("a.lev\xe2\x82");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80.lev");
    }
    void nativeNamesComeBack()
    {
        const fixtures::Deadline deadline;
        QFETCH(QByteArray, native);
        const QString name = files::decodedText(native);
        QCOMPARE(files::encodedText(name), native);
        if (QString::fromUtf8(native).toUtf8() == native)
            QCOMPARE(name, QString::fromUtf8(native));
        fixtures::TestBench bench;
        bench.enterNewFolder();
        const fixtures::NativeLevelFile file(native, fixtures::level({"O.O.O"}));
        if (native.endsWith(".lev"))
            QCOMPARE(files::listWorkingFolder("*.lev"), std::optional(QStringList{name}));
        QString error;
        QVERIFY2(files::readLevelFile(files::inWorkingFolder(name), &error), qPrintable(error));
    }

    // A level file or saved game larger than 64 KiB, far more than any holds, is refused with
    // a message that says so, however little of it is on the disk, and nothing more of it read.
    void bigFileRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qint64>("nameBytes");
        QTest::addColumn<bool>("reads");
        // A level body of the sample, with a name line that makes the file this long.
        const qint64 body = levelBody().size() - QByteArray("fixture").size();
        QTest::newRow("level of 64 KiB") << "big.lev" << files::maxLevelFileBytes - body << true;
        QTest::newRow("level one byte more") << "big.lev" << files::maxLevelFileBytes - body + 1 << false;
        QTest::newRow("level with a name of 4 MB") << "big.lev" << qint64(4 << 20) << false;
        QTest::newRow("saved game with a name of 4 MB") << "big.sav" << qint64(4 << 20) << false;
    }
    void bigFileRefused()
    {
        const fixtures::Deadline deadline;
        QFETCH(QString, fileName);
        QFETCH(qint64, nameBytes);
        QFETCH(bool, reads);
        fixtures::TestBench bench;
        bench.enterNewFolder();
        fixtures::writeSparseNameLevel(fileName, fixtures::level({"O.O.O"}), nameBytes);
        QString error;
        const bool savedGame = fileName.endsWith(".sav");
        const bool read = savedGame ? files::readSavedGameFile(fileName, &error).has_value()
                                    : files::readLevelFile(fileName, &error).has_value();
        QCOMPARE(read, reads);
        if (reads)
            return;
        QCOMPARE(error, savedGame ? "The saved game \"big.sav\" cannot be loaded: it is larger than 64 KiB, far larger "
                                    "than any level or saved game."
                                  : "The level file \"big.lev\" cannot be played: it is larger than 64 KiB, far larger "
                                    "than any level or saved game.");
    }

    // A save never follows a link, not even one put in the file's place while the save runs:
    // the file the link leads to, outside the folder, is never written.
    void linkSwappedInIsNotFollowed()
    {
        fixtures::TestBench bench;
        bench.enterNewFolder();
        QTemporaryDir outside;
        const QByteArray target = QFile::encodeName(outside.filePath("target.sav"));
        fixtures::writeBytes(outside.filePath("target.sav"), "outside\r\n");
        const files::SavedGame game{fixtures::level({"O.O.O"}), 1, 2, 3, 4};
        // Turns the name into a link and back as fast as it can, so that some saves find a
        // file at the look and a link at the write.
        std::atomic<bool> done = false;
        std::thread swapper([&] {
            while (!done) {
                ::unlink("x.sav");
                [[maybe_unused]] const int linked = ::symlink(target.constData(), "x.sav");
                ::unlink("x.sav");
                ::close(::open("x.sav", O_WRONLY | O_CREAT, 0644));
            }
        });
        for (int save = 0; save < 3000; ++save)
            files::writeSavedGameFile(files::inWorkingFolder("x.sav"), game, nullptr);
        done = true;
        swapper.join();
        QCOMPARE(fixtures::readBytes(outside.filePath("target.sav")), QByteArray("outside\r\n"));
    }

    // Once the folder the program started in is removed, a save says so and writes nothing
    // anywhere: not in the folder a path would now name, nor in "/" that a folder without a
    // path would lead to.
    void saveInRemovedFolder()
    {
        fixtures::TestBench bench;
        bench.enterNewFolder();
        const QString path = bench.folderPath();
        bench.removeFolder();
        QVERIFY(QDir().mkpath(path));
        const QString name = QStringLiteral("quenchwick-removed-folder-%1").arg(QCoreApplication::applicationPid());
        QString error;
        const bool saved = files::writeSavedGameFile(files::inWorkingFolder(name + ".sav"),
                                                     {fixtures::level({"O.O.O"}), 1, 2, 3, 4}, &error);
        const bool strayInRoot = QFile::remove("/" + name + ".sav");
        QVERIFY(!saved);
        QVERIFY(!strayInRoot);
        QCOMPARE(error, "\"" + name
                            + ".sav\" could not be saved: the folder it belongs in has been removed. Any earlier "
                              "file of that name is unchanged.");
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QDir(path).removeRecursively());
    }
};

QTEST_GUILESS_MAIN(tst_SavedGameFile)
#include "tst_savedgamefile.moc"
