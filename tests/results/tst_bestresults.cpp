// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The player's best results without a window: the records, their file, par and the rows
// the Best Results window lists.
#include "results/resultsformat.h"
#include "results/resultsrows.h"
#include "results/resultsstore.h"
#include "tests/support/deadline.h"
#include "tests/support/fulldevice.h"
#include "tests/support/heldresultslock.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <sys/stat.h>

using results::BestRecord;
using results::Records;

Q_DECLARE_METATYPE(BestRecord)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

QString boardNumbered(int number)
{
    return QString::number(number, 2).rightJustified(board::cellCount, u'0');
}

// `count` records of different boards.
QByteArray manyRecords(int count)
{
    QByteArray lines;
    for (int number = 0; number < count; ++number)
        lines += boardNumbered(number).toLatin1() + " 1 2 3\r\n";
    return lines;
}

QString keyOf(const QStringList &rows)
{
    return results::boardKey(fixtures::captionsFromRows(rows)).value_or(QString());
}

Records readBack(const QByteArray &bytes, QString *reason)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return results::readResults(in, reason).value_or(Records{{QStringLiteral("unreadable"), {}}});
}

const QString all1(board::cellCount, u'1');
const QString all0(board::cellCount, u'0');

// Far more than a write of the results takes, and than the wait for another game's.
constexpr std::chrono::seconds hangLimit{30};

const QString keptForLater = QStringLiteral(
    " The wins not written yet are kept and written at the next chance; those not written before the game ends "
    "are lost.");
const QString busy = QStringLiteral(
    "The best results cannot be written now: another game in this folder is writing them.");

} // namespace

class tst_BestResults : public QObject {
    Q_OBJECT

    fixtures::TestBench bench;

private slots:
    void init() { bench.enterNewFolder(); }

    // A record improves field by field: fewer presses, a higher score, fewer seconds; a
    // win whose presses are unknown leaves the known fewest as it was.
    void improvesFieldByField_data()
    {
        QTest::addColumn<BestRecord>("kept");
        QTest::addColumn<BestRecord>("won");
        QTest::addColumn<BestRecord>("best");
        QTest::newRow("all better") << BestRecord{9, 100, 40} << BestRecord{7, 200, 30} << BestRecord{7, 200, 30};
        QTest::newRow("all worse") << BestRecord{7, 200, 30} << BestRecord{9, 100, 40} << BestRecord{7, 200, 30};
        QTest::newRow("each its own") << BestRecord{7, 100, 40} << BestRecord{9, 200, 30} << BestRecord{7, 200, 30};
        QTest::newRow("no presses won") << BestRecord{7, 100, 40} << BestRecord{{}, 50, 10} << BestRecord{7, 100, 10};
        QTest::newRow("no presses kept") << BestRecord{{}, 100, 40} << BestRecord{12, 50, 50}
                                         << BestRecord{12, 100, 40};
        QTest::newRow("below zero") << BestRecord{3, -80, 90} << BestRecord{4, -20, 95} << BestRecord{3, -20, 90};
    }
    void improvesFieldByField()
    {
        QFETCH(BestRecord, kept);
        QFETCH(BestRecord, won);
        QFETCH(BestRecord, best);
        Records records;
        results::addWin(records, all1, kept);
        results::addWin(records, all1, won);
        QCOMPARE(records, (Records{{all1, best}}));
    }

    // A board's key is its 25 cells in cell order, 1 lit and 0 dark; a neutral cell gives none.
    void keyIsTheBoard()
    {
        QCOMPARE(keyOf(fixtures::loneCorner), QStringLiteral("1") + QString(24, u'0'));
        QCOMPARE(keyOf({".....", "O....", ".....", ".....", "....."}), QStringLiteral("01") + QString(23, u'0'));
        auto captions = fixtures::captionsFromRows(fixtures::allLit);
        captions[24] = QStringLiteral("ON ");
        QVERIFY(!results::boardKey(captions));
    }

    // The file is the header, then a line per board in key order; it reads back as written.
    void fileReadsBackAsWritten()
    {
        const Records records{{all1, {15, 1200, 31}}, {all0, {{}, -4, 2}}};
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(results::writeResults(out, records));
        const QByteArray expected = "Quenchwick best results 1\r\n" + all0.toLatin1() + " - -4 2\r\n" + all1.toLatin1()
                                    + " 15 1200 31\r\n";
        QCOMPARE(out.data(), expected);
        QString reason;
        QCOMPARE(readBack(out.data(), &reason), records);
    }

    // Any other content is damage, and the reason names where.
    void damageIsNamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray header = "Quenchwick best results 1\r\n";
        const QByteArray key = all1.toLatin1();
        QTest::newRow("empty") << QByteArray() << "line 1 is not \"Quenchwick best results 1\"";
        QTest::newRow("other header") << QByteArray("Quenchwick best results 2\r\n")
                                      << "line 1 is not \"Quenchwick best results 1\"";
        QTest::newRow("short key") << header + key.left(24) + " 1 2 3\r\n"
                                   << "line 2 is no record of a board";
        QTest::newRow("key of captions") << header + key.left(24) + "2 1 2 3\r\n"
                                         << "line 2 is no record of a board";
        QTest::newRow("three fields") << header + key + " 1 2\r\n"
                                      << "line 2 is no record of a board";
        QTest::newRow("two blanks") << header + key + " 1  2 3\r\n"
                                    << "line 2 is no record of a board";
        QTest::newRow("leading zero") << header + key + " 01 2 3\r\n"
                                      << "line 2 is no record of a board";
        QTest::newRow("presses below zero") << header + key + " -1 2 3\r\n"
                                            << "line 2 is no record of a board";
        QTest::newRow("seconds past the limit") << header + key + " 1 2 1073741824\r\n"
                                                << "line 2 is no record of a board";
        QTest::newRow("blank line") << header + key + " 1 2 3\r\n\r\n" + key + " 1 2 3\r\n"
                                    << "line 3 is no record of a board";
        QTest::newRow("two empty lines at the end") << header + key + " 1 2 3\r\n\r\n\r\n"
                                                    << "line 3 is no record of a board";
        QTest::newRow("more records than any file holds")
            << header + manyRecords(results::mostResults + 1)
            << "the file holds more than 100000 records, more than any results file holds";
        QTest::newRow("larger than any file") << header + QByteArray(results::mostResultsBytes, ' ')
                                              << "the file is larger than 8 MB, more than any results file holds";
    }
    void damageIsNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString why;
        QCOMPARE(readBack(bytes, &why), (Records{{QStringLiteral("unreadable"), {}}}));
        QCOMPARE(why, reason);
    }

    // One more line break after the last record is no damage, however the lines end; and a
    // file of as many records as any may hold is read whole.
    void emptyLineEndsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        const QByteArray header = "Quenchwick best results 1\r\n";
        const QByteArray record = all1.toLatin1() + " 1 2 3";
        QTest::newRow("CR LF") << header + record + "\r\n\r\n" << 1;
        QTest::newRow("LF") << header + record + "\n\n" << 1;
        QTest::newRow("no record") << header + "\r\n" << 0;
        QTest::newRow("the most records") << header + manyRecords(results::mostResults) << results::mostResults;
    }
    void emptyLineEndsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        QString why;
        const auto records = results::readResults(in, &why);
        QVERIFY2(records, qPrintable(why));
        QCOMPARE(records->size(), std::size_t(count));
    }

    // Par is the fewest presses that win a board; a board that no presses win has none.
    void parOfBoard_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<std::optional<int>>("par");
        QTest::newRow("one press") << fixtures::oneFromDark << std::optional<int>(1);
        QTest::newRow("all lit") << fixtures::allLit << std::optional<int>(15);
        QTest::newRow("already dark") << fixtures::allDark << std::optional<int>(0);
        QTest::newRow("lone corner") << fixtures::loneCorner << std::optional<int>();
        QTest::newRow("neutral cell") << QStringList{"x...."} << std::optional<int>();
    }
    void parOfBoard()
    {
        QFETCH(QStringList, rows);
        QFETCH(std::optional<int>, par);
        QCOMPARE(results::par(fixtures::captionsFromRows(rows)), par);
    }

    // A saved game continues a level when no more presses than its moves lead from the
    // level's board to the saved one.
    void savedGameContinuesLevel_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("continues");
        QTest::newRow("as it started") << fixtures::oneFromDark << 1 << true;
        QTest::newRow("after c3") << fixtures::allDark << 2 << true;
        const QStringList afterA1E5{"OO...", "O.O..", ".OOO.", "..O.O", "...OO"};
        QTest::newRow("after a1 and e5") << afterA1E5 << 2 << true;
        QTest::newRow("a1 and e5 in one move") << afterA1E5 << 1 << false;
        QTest::newRow("another winnable board") << fixtures::allLit << 4 << false;
        QTest::newRow("one cell off the way")
            << QStringList{"O....", "..O..", ".OOO.", "..O..", "....."} << 99 << false;
        QTest::newRow("neutral cell") << QStringList{"x....", "..O..", ".OOO.", "..O..", "....."} << 99 << false;
    }
    void savedGameContinuesLevel()
    {
        QFETCH(QStringList, saved);
        QFETCH(int, moves);
        QFETCH(bool, continues);
        const auto board = results::continuedBoard(fixtures::captionsFromRows(fixtures::oneFromDark),
                                                   fixtures::captionsFromRows(saved), moves);
        QCOMPARE(board, continues ? std::optional(keyOf(fixtures::oneFromDark)) : std::nullopt);
    }

    // A record shows under every level file holding its board, whatever the file is called;
    // a board edited into another starts afresh. Names come from line 1.
    void rowsFollowTheBoard()
    {
        auto renamed = fixtures::level(fixtures::oneFromDark);
        renamed.name = QStringLiteral("Cross");
        fixtures::writeLevel(QStringLiteral("cross.lev"), renamed);
        fixtures::writeLevel(QStringLiteral("copy.lev"), fixtures::level(fixtures::oneFromDark));
        fixtures::writeLevel(QStringLiteral("edited.lev"),
                             fixtures::level({"OO...", "O.O..", ".OOO.", "..O..", "....."}));
        fixtures::writeLevel(QStringLiteral("corner.lev"), fixtures::level(fixtures::loneCorner));
        fixtures::writeBytes(QStringLiteral("short.lev"), "one line\r\n");
        const Records records{{keyOf(fixtures::oneFromDark), {1, 2398, 3}}, {keyOf(fixtures::allLit), {15, 2000, 9}}};

        const QStringList files{"cross.lev", "copy.lev", "edited.lev", "corner.lev", "short.lev"};
        QStringList shown;
        for (const results::ResultsRow &row : results::resultsRows(files, records))
            shown << QStringList{row.level,
                                 row.name,
                                 row.par,
                                 row.fewest,
                                 row.score,
                                 row.fastest,
                                 row.atPar ? "at par" : ""}
                         .join(u'|');
        QCOMPARE(shown, (QStringList{"cross.lev|Cross|1|1|2398|3|at par", "copy.lev|fixture|1|1|2398|3|at par",
                                     "edited.lev|fixture|2||||", "corner.lev|fixture|cannot be won||||",
                                     "short.lev||cannot be read||||"}));
    }

    // A results file that cannot be read, or holds as many records as any may, is reported
    // once, by name and reason, and kept byte for byte; the records go on in a fresh file, and
    // a later game says nothing more of it.
    void damagedFileIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged")
            << "bytes"
            << "The best results file \"bestresults.txt\" is damaged: line 2 is no record of a board.";
        QTest::newRow("link")
            << "link"
            << "The best results file \"bestresults.txt\" cannot be used: it is a link to another file.";
        QTest::newRow("folder")
            << "folder"
            << "The best results file \"bestresults.txt\" cannot be opened: it is not an ordinary file.";
        QTest::newRow("sparse and huge")
            << "huge"
            << "The best results file \"bestresults.txt\" is damaged: the file is larger than 8 MB, more than any results file holds.";
        QTest::newRow("too many records")
            << "many"
            << "The best results file \"bestresults.txt\" is damaged: the file holds more than 100000 records, more than any results file holds.";
        QTest::newRow("full") << "full"
                              << "The best results file \"bestresults.txt\" holds as many records as it can, 100000.";
    }
    void damagedFileIsKept()
    {
        const fixtures::Deadline deadline(hangLimit);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray damaged = "Quenchwick best results 1\r\nnot a record\r\n";
        const QString name = results::resultsFileName;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("theirs.txt"));
        if (kind == u"bytes")
            fixtures::writeBytes(name, damaged);
        if (kind == u"link") {
            fixtures::writeBytes(target, damaged);
            QVERIFY(QFile::link(target, name));
        }
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(name));
        QByteArray over = "Quenchwick best results 1\r\n";
        if (kind == u"many")
            over += manyRecords(results::mostResults + 1);
        if (kind == u"full")
            over += manyRecords(results::mostResults);
        if (kind == u"huge" || kind == u"many" || kind == u"full")
            fixtures::writeBytes(name, over);
        // A gigabyte that takes no room on the disk.
        if (kind == u"huge")
            QVERIFY(QFile::resize(name, qint64(1) << 30));

        QStringList reports;
        results::ResultsStore store;
        QVERIFY(store.record(all1, {15, 2000, 40}, reports));
        QVERIFY(store.record(all1, {14, 1000, 50}, reports));
        QCOMPARE(reports,
                 QStringList{
                     reason + " It is kept as it is; the best results are kept in \"bestresults-2.txt\" from now on."});
        QCOMPARE(store.read(reports), (Records{{all1, {14, 2000, 40}}}));
        QCOMPARE(reports.size(), 1);

        results::ResultsStore laterGame;
        QCOMPARE(laterGame.read(reports), (Records{{all1, {14, 2000, 40}}}));
        QCOMPARE(reports.size(), 1);
        if (kind == u"bytes")
            QCOMPARE(fixtures::readBytes(name), damaged);
        if (kind == u"link") {
            QCOMPARE(QFileInfo(name).symLinkTarget(), target);
            QCOMPARE(fixtures::readBytes(target), damaged);
        }
        if (kind == u"folder")
            QVERIFY(QFileInfo(name).isDir());
        if (kind == u"huge")
            QCOMPARE(QFileInfo(name).size(), qint64(1) << 30);
        if (kind == u"many" || kind == u"full")
            QCOMPARE(fixtures::readBytes(name), over);
    }

    // Wins kept for later that a file one short of full cannot all take fill it, and the
    // rest go on in the next file; a full file takes no more wins, not even for its boards.
    void fillingFileLeavesTheRestForTheNext()
    {
        const fixtures::Deadline deadline(hangLimit);
        fixtures::writeBytes(results::resultsFileName,
                             "Quenchwick best results 1\r\n" + manyRecords(results::mostResults - 1));
        const QString held = boardNumbered(0);
        const QString last = boardNumbered(results::mostResults);
        results::ResultsStore store;
        QStringList reports;
        // A lock that cannot be taken keeps both wins for later.
        QVERIFY(QDir().mkdir(results::resultsLockName));
        QVERIFY(!store.record(all1, {15, 2000, 40}, reports));
        QVERIFY(!store.record(last, {4, 500, 7}, reports));
        QVERIFY(QDir().rmdir(results::resultsLockName));
        reports.clear();

        QVERIFY(store.record(held, {0, 5, 1}, reports));
        QCOMPARE(reports, QStringList{"The best results file \"bestresults.txt\" holds as many records as it can, "
                                      "100000. It is kept as it is; the best results are kept in "
                                      "\"bestresults-2.txt\" from now on."});
        const QByteArray full = fixtures::readBytes(results::resultsFileName);
        QString reason;
        const Records first = readBack(full, &reason);
        QCOMPARE(first.size(), std::size_t(results::mostResults));
        QCOMPARE(first.at(held), (BestRecord{0, 5, 1}));
        QCOMPARE(first.at(last), (BestRecord{4, 500, 7}));
        QCOMPARE(store.read(reports), (Records{{all1, {15, 2000, 40}}}));

        QVERIFY(store.record(boardNumbered(1), {0, 9, 1}, reports));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(fixtures::readBytes(results::resultsFileName), full);
        QCOMPARE(results::ResultsStore().read(reports),
                 (Records{{all1, {15, 2000, 40}}, {boardNumbered(1), {0, 9, 1}}}));
        QCOMPARE(reports.size(), 1);
    }

    // A lock name that holds no ordinary file of its own is told at once, naming the file to
    // remove, and is never opened through, waited on, read or written; the win is kept, and
    // written once the name is removed, when Best Results opens.
    void lockThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        const QString notOrdinary = QStringLiteral("is not an ordinary file.");
        QTest::newRow("pipe") << "pipe" << notOrdinary;
        QTest::newRow("link to a device") << "device" << notOrdinary;
        QTest::newRow("folder") << "folder" << notOrdinary;
        QTest::newRow("link to nothing") << "dangling" << notOrdinary;
        QTest::newRow("link to a lock elsewhere") << "link" << notOrdinary;
        QTest::newRow("hard link to a file of the folder") << "hard link"
                                                           << "is also another file's name.";
    }
    void lockThatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const QByteArray lock = QFile::encodeName(results::resultsLockName);
        QTemporaryDir elsewhere;
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(lock.constData(), 0600), 0);
        if (kind == u"device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), results::resultsLockName));
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(results::resultsLockName));
        if (kind == u"dangling")
            QVERIFY(QFile::link(QStringLiteral("nowhere"), results::resultsLockName));
        if (kind == u"link") {
            fixtures::writeBytes(elsewhere.filePath("their.lock"), "theirs");
            QVERIFY(QFile::link(elsewhere.filePath("their.lock"), results::resultsLockName));
        }
        if (kind == u"hard link") {
            fixtures::writeBytes(QStringLiteral("notes.txt"), "sixteen bytes...");
            QCOMPARE(::link("notes.txt", lock.constData()), 0);
        }
        struct stat before {};
        QCOMPARE(::lstat(lock.constData(), &before), 0);

        results::ResultsStore store;
        QStringList reports;
        bool recorded = true;
        fixtures::finishWithin(hangLimit, [&] { recorded = store.record(all1, {15, 2000, 40}, reports); });
        QVERIFY(!recorded);
        const QStringList told{"The best results cannot be written in this folder: \"bestresults.lock\" " + why
                               + " Remove it so that wins can be written again." + keptForLater};
        QCOMPARE(reports, told);
        // Best Results shows the win kept, and says once why it is not written.
        reports.clear();
        Records shown;
        fixtures::finishWithin(hangLimit, [&] { shown = store.read(reports); });
        QCOMPARE(shown, (Records{{all1, {15, 2000, 40}}}));
        QCOMPARE(reports, told);
        QVERIFY(!QFileInfo::exists(results::resultsFileName));
        struct stat after {};
        QCOMPARE(::lstat(lock.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (kind == u"link")
            QCOMPARE(fixtures::readBytes(elsewhere.filePath("their.lock")), QByteArray("theirs"));
        if (kind == u"hard link")
            QCOMPARE(fixtures::readBytes(QStringLiteral("notes.txt")), QByteArray("sixteen bytes..."));

        QVERIFY(kind == u"folder" ? QDir().rmdir(results::resultsLockName) : QFile::remove(results::resultsLockName));
        reports.clear();
        QCOMPARE(store.read(reports), (Records{{all1, {15, 2000, 40}}}));
        QCOMPARE(reports, QStringList());
        QCOMPARE(results::ResultsStore().read(reports), (Records{{all1, {15, 2000, 40}}}));
    }

    // A lock file that no game holds is taken, whatever an older game left in it, which is
    // left as it is: a huge one costs no time or memory.
    void staleLockIsTakenAsItIs_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("a few bytes") << qint64(20);
        QTest::newRow("a sparse gigabyte") << (qint64(1) << 30);
    }
    void staleLockIsTakenAsItIs()
    {
        QFETCH(qint64, size);
        fixtures::writeBytes(results::resultsLockName, "12345\nquenchwick\nhost\n");
        QVERIFY(QFile::resize(results::resultsLockName, size));
        results::ResultsStore store;
        QStringList reports;
        bool recorded = false;
        fixtures::finishWithin(hangLimit, [&] { recorded = store.record(all1, {15, 2000, 40}, reports); });
        QVERIFY2(recorded, qPrintable(reports.join(u' ')));
        QCOMPARE(QFileInfo(results::resultsLockName).size(), size);
        QFile lock(results::resultsLockName);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.read(5), QByteArray("12345"));
        QCOMPARE(results::ResultsStore().read(reports), (Records{{all1, {15, 2000, 40}}}));
        QCOMPARE(reports, QStringList());
    }

    // While another game holds the lock past the wait, each win is kept and each failure
    // told; the wins are written at the next chance: the next win, or opening Best Results.
    void busyLockKeepsWins_data()
    {
        QTest::addColumn<bool>("nextWin");
        QTest::newRow("next win") << true;
        QTest::newRow("Best Results") << false;
    }
    void busyLockKeepsWins()
    {
        QFETCH(bool, nextWin);
        results::ResultsStore store;
        QStringList reports;
        {
            fixtures::HeldResultsLock other;
            bool recorded = true;
            fixtures::finishWithin(hangLimit, [&] {
                recorded = store.record(all1, {15, 2000, 40}, reports) || store.record(all0, {0, 3000, 1}, reports);
            });
            QVERIFY(!recorded);
            QCOMPARE(reports, (QStringList{busy + keptForLater, busy + keptForLater}));
            QVERIFY(!QFileInfo::exists(results::resultsFileName));
        }
        reports.clear();
        const QString third = boardNumbered(5);
        if (nextWin)
            QVERIFY(store.record(third, {3, 100, 9}, reports));
        const Records expected = nextWin ? Records{{all1, {15, 2000, 40}}, {all0, {0, 3000, 1}}, {third, {3, 100, 9}}}
                                         : Records{{all1, {15, 2000, 40}}, {all0, {0, 3000, 1}}};
        QCOMPARE(store.read(reports), expected);
        QCOMPARE(reports, QStringList());
        QCOMPARE(results::ResultsStore().read(reports), expected);
    }

    // The end of the game is one last try, made at once: the wins kept are written then, or,
    // when another game holds the lock, lost without a wait and without a word, as the
    // failure's report said.
    void endOfGameTriesOnceAtOnce_data()
    {
        QTest::addColumn<bool>("stillHeld");
        QTest::newRow("written") << false;
        QTest::newRow("lost") << true;
    }
    void endOfGameTriesOnceAtOnce()
    {
        QFETCH(bool, stillHeld);
        results::ResultsStore store;
        QStringList reports;
        auto other = std::make_unique<fixtures::HeldResultsLock>();
        bool recorded = true;
        fixtures::finishWithin(hangLimit, [&] { recorded = store.record(all1, {15, 2000, 40}, reports); });
        QVERIFY(!recorded);
        QCOMPARE(reports, QStringList{busy + keptForLater});
        if (!stillHeld)
            other.reset();
        QElapsedTimer ending;
        ending.start();
        store.finish();
        // Well short of the wait a win's record makes for the lock.
        QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
        other.reset();
        const Records expected = stillHeld ? Records{} : Records{{all1, {15, 2000, 40}}};
        reports.clear();
        QCOMPARE(results::ResultsStore().read(reports), expected);
        QCOMPARE(reports, QStringList());
    }

    // A full device is told in the system's words, however short a write it cut; the file
    // is left as it was and the win is written at the next chance.
    void fullDeviceIsNamed()
    {
        results::ResultsStore store;
        QStringList reports;
        QVERIFY(store.record(all0, {0, 3000, 1}, reports));
        const QByteArray earlier = fixtures::readBytes(results::resultsFileName);
        QVERIFY(earlier.size() > 16);
        bool recorded = true;
        QVERIFY(fixtures::onFullDevice([&] { recorded = store.record(all1, {15, 2000, 40}, reports); }));
        QVERIFY(!recorded);
        QCOMPARE(reports, QStringList{"\"bestresults.txt\" could not be saved: " + qt_error_string(EFBIG)
                                      + ". Any earlier file of that name is unchanged." + keptForLater});
        QCOMPARE(fixtures::readBytes(results::resultsFileName), earlier);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
                 (QStringList{results::resultsLockName, results::resultsFileName}));
        reports.clear();
        QCOMPARE(store.read(reports), (Records{{all0, {0, 3000, 1}}, {all1, {15, 2000, 40}}}));
        QCOMPARE(reports, QStringList());
    }

    // Two games writing in one folder at once each keep what the other wrote.
    void twoWritersMerge()
    {
        const int count = 40;
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(QUENCHWICK_RESULTS_WRITER), {"0", QString::number(count), "9", "1500", "30"});
        second.start(QStringLiteral(QUENCHWICK_RESULTS_WRITER),
                     {QString::number(count), QString::number(count), "7", "1400", "40"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        QStringList reports;
        const Records records = results::ResultsStore().read(reports);
        QVERIFY(reports.isEmpty());
        QCOMPARE(records.size(), std::size_t(2 * count + 1));
        QCOMPARE(records.at(all1), (BestRecord{7, 1500, 30}));
        QCOMPARE(records.at(QString::number(2 * count - 1, 2).rightJustified(board::cellCount, u'0')),
                 (BestRecord{(2 * count - 1) % 7, 2 * count - 1, 60}));
    }
};

QTEST_GUILESS_MAIN(tst_BestResults)
#include "tst_bestresults.moc"
