// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The player's best results without a window: the records, their file, par and the rows
// the Best Results window lists.
#include "results/resultsformat.h"
#include "results/resultsrows.h"
#include "results/resultsstore.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using results::BestRecord;
using results::Records;

// Checks the best results in three layers: functions on records and boards in memory, the text
// format through a buffer, and the store on real files. Tests draw a board as rows of text, which
// become cell captions and then a string of 25 digits that serves as the key in Records. Qt Test
// runs each function ending in _data first, then calls its partner once per row it adds. The two
// metatype declarations let records and optional numbers travel in those rows as column values.
Q_DECLARE_METATYPE(BestRecord)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

QString keyOf(const QStringList &rows)
{
    // A board that has no key becomes an empty string, so a comparison with a real key fails as an
    // ordinary mismatch.
    return results::boardKey(fixtures::captionsFromRows(rows)).value_or(QString());
}

Records readBack(const QByteArray &bytes, QString *reason)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    // A refused file comes back as one record under a key that no readable file can hold, since
    // keys are 25 digits of 0 and 1. That tells a refusal apart from a file that holds no records.
    return results::readResults(in, reason).value_or(Records{{QStringLiteral("unreadable"), {}}});
}

// The keys of the fully lit and the fully dark board, used as ready-made map keys where the board
// itself does not matter.
const QString all1(board::cellCount, u'1');
const QString all0(board::cellCount, u'0');

} // namespace

class tst_BestResults : public QObject {
    Q_OBJECT

    fixtures::TestBench bench;

private slots:
    // Runs before every test and every data row, so files of one row never meet the next. The rows
    // of damagedFileIsKept depend on this, as they make a file, a link and a folder under the same
    // name.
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
        // The fields are presses, score and seconds. An unknown press count must not count as
        // zero, which would beat 7; the time still improves from 40 to 10.
        QTest::newRow("no presses won") << BestRecord{7, 100, 40} << BestRecord{{}, 50, 10} << BestRecord{7, 100, 10};
        // The other way round, a first known count of 12 fills the gap although that win is worse
        // in score and time.
        QTest::newRow("no presses kept") << BestRecord{{}, 100, 40} << BestRecord{12, 50, 50} << BestRecord{12, 100, 40};
        // Scores may be negative: -20 beats -80, and zero must not slip in as a starting best.
        QTest::newRow("below zero") << BestRecord{3, -80, 90} << BestRecord{4, -20, 95} << BestRecord{3, -20, 90};
    }
    void improvesFieldByField()
    {
        QFETCH(BestRecord, kept);
        QFETCH(BestRecord, won);
        QFETCH(BestRecord, best);
        Records records;
        // The first win enters an empty map as it is; the second meets it under the same key.
        // Comparing the whole map also shows that no second entry appeared.
        results::addWin(records, all1, kept);
        results::addWin(records, all1, won);
        QCOMPARE(records, (Records{{all1, best}}));
    }

    // A board's key is its 25 cells in cell order, 1 lit and 0 dark; a neutral cell gives none.
    void keyIsTheBoard()
    {
        QCOMPARE(keyOf(fixtures::loneCorner), QStringLiteral("1") + QString(24, u'0'));
        // Cell order runs down the columns, so the first cell of the second row is digit 2 of the
        // key, not digit 6.
        QCOMPARE(keyOf({".....", "O....", ".....", ".....", "....."}), QStringLiteral("01") + QString(23, u'0'));
        auto captions = fixtures::captionsFromRows(fixtures::allLit);
        // The last cell gets a caption that is neither lit nor dark; one such cell is enough to
        // leave the board without a key.
        captions[24] = QStringLiteral("ON ");
        QVERIFY(!results::boardKey(captions));
    }

    // The file is the header, then a line per board in key order; it reads back as written.
    void fileReadsBackAsWritten()
    {
        // The fully lit board is given first but expected last in the file, because lines follow
        // key order. The other record has no press count, which is written as "-" and must read
        // back as unknown rather than 0.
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
        QTest::newRow("other header") << QByteArray("Quenchwick best results 2\r\n") << "line 1 is not \"Quenchwick best results 1\"";
        QTest::newRow("short key") << header + key.left(24) + " 1 2 3\r\n" << "line 2 is no record of a board";
        // The key has the right length here, but its last digit is neither 0 nor 1.
        QTest::newRow("key of captions") << header + key.left(24) + "2 1 2 3\r\n" << "line 2 is no record of a board";
        QTest::newRow("three fields") << header + key + " 1 2\r\n" << "line 2 is no record of a board";
        QTest::newRow("two blanks") << header + key + " 1  2 3\r\n" << "line 2 is no record of a board";
        QTest::newRow("leading zero") << header + key + " 01 2 3\r\n" << "line 2 is no record of a board";
        QTest::newRow("presses below zero") << header + key + " -1 2 3\r\n" << "line 2 is no record of a board";
        // This number still fits a 32-bit int, so a check for overflow alone would let it through.
        QTest::newRow("seconds past the limit") << header + key + " 1 2 1073741824\r\n" << "line 2 is no record of a board";
        QTest::newRow("blank line") << header + key + " 1 2 3\r\n\r\n" << "line 3 is no record of a board";
    }
    void damageIsNamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString why;
        QCOMPARE(readBack(bytes, &why), (Records{{QStringLiteral("unreadable"), {}}}));
        QCOMPARE(why, reason);
    }

    // Par is the fewest presses that win a board; a board that no presses win has none.
    void parOfBoard_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<std::optional<int>>("par");
        QTest::newRow("one press") << fixtures::oneFromDark << std::optional<int>(1);
        QTest::newRow("all lit") << fixtures::allLit << std::optional<int>(15);
        // Zero presses is a real par, distinct from the empty value of a board that cannot be won.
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
        // The level's board with a1 and e5 pressed: a1 flips a1, b1 and a2, and e5 flips e5, d5
        // and e4. Two presses are needed, so two moves allow it and one does not.
        const QStringList afterA1E5{"OO...", "O.O..", ".OOO.", "..O.O", "...OO"};
        QTest::newRow("after a1 and e5") << afterA1E5 << 2 << true;
        QTest::newRow("a1 and e5 in one move") << afterA1E5 << 1 << false;
        // One press on c3 takes a dark board to the level's board, and all lit is 15 presses from
        // dark, so at least 14 presses lie between them, far more than 4.
        QTest::newRow("another winnable board") << fixtures::allLit << 4 << false;
        // This differs from the level's board only in a1, a lone corner that no presses can
        // produce, so even 99 moves do not help.
        QTest::newRow("one cell off the way") << QStringList{"O....", "..O..", ".OOO.", "..O..", "....."} << 99 << false;
        QTest::newRow("neutral cell") << QStringList{"x....", "..O..", ".OOO.", "..O..", "....."} << 99 << false;
    }
    void savedGameContinuesLevel()
    {
        QFETCH(QStringList, saved);
        QFETCH(int, moves);
        QFETCH(bool, continues);
        const auto board = results::continuedBoard(fixtures::captionsFromRows(fixtures::oneFromDark),
                                                   fixtures::captionsFromRows(saved), moves);
        // The result is the key of the board the level started with, not of the saved one, so a
        // win after loading counts for the level.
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
        // The cross with a1 pressed as well: its par is 2, and it has no record of its own.
        fixtures::writeLevel(QStringLiteral("edited.lev"), fixtures::level({"OO...", "O.O..", ".OOO.", "..O..", "....."}));
        fixtures::writeLevel(QStringLiteral("corner.lev"), fixtures::level(fixtures::loneCorner));
        fixtures::writeBytes(QStringLiteral("short.lev"), "one line\r\n");
        // No file listed below holds the fully lit board, so its record must yield no row.
        const Records records{{keyOf(fixtures::oneFromDark), {1, 2398, 3}}, {keyOf(fixtures::allLit), {15, 2000, 9}}};

        const QStringList files{"cross.lev", "copy.lev", "edited.lev", "corner.lev", "short.lev"};
        QStringList shown;
        for (const results::ResultsRow &row : results::resultsRows(files, records))
            shown << QStringList{row.level, row.name, row.par, row.fewest, row.score, row.fastest,
                                 row.atPar ? "at par" : ""}
                         .join(u'|');
        // Rows keep the order of the file list. An unreadable file still gets its row, with the
        // trouble told in the par column.
        QCOMPARE(shown, (QStringList{"cross.lev|Cross|1|1|2398|3|at par", "copy.lev|fixture|1|1|2398|3|at par",
                                     "edited.lev|fixture|2||||", "corner.lev|fixture|cannot be won||||",
                                     "short.lev||cannot be read||||"}));
    }

    // A results file that cannot be read is reported once, by name and reason, and kept byte
    // for byte; the records go on in a fresh file, and a later game says nothing more of it.
    void damagedFileIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << "bytes" << "The best results file \"bestresults.txt\" is damaged: line 2 is no record of a board.";
        QTest::newRow("link") << "link" << "The best results file \"bestresults.txt\" cannot be used: it is a link to another file.";
        QTest::newRow("folder") << "folder" << "The best results file \"bestresults.txt\" cannot be opened: it is not an ordinary file.";
    }
    void damagedFileIsKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QByteArray damaged = "Quenchwick best results 1\r\nnot a record\r\n";
        const QString name = results::resultsFileName;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("theirs.txt"));
        if (kind == u"bytes")
            fixtures::writeBytes(name, damaged);
        if (kind == u"link") {
            // The target holds the same damaged bytes, yet the expected reason speaks of the link,
            // so the link must be noticed before the content is judged.
            fixtures::writeBytes(target, damaged);
            QVERIFY(QFile::link(target, name));
        }
        if (kind == u"folder")
            QVERIFY(QDir().mkdir(name));

        QStringList reports;
        results::ResultsStore store;
        QVERIFY(store.record(all1, {15, 2000, 40}, reports));
        // Fewer presses, but a lower score and a longer time: the merged record is 14, 2000, 40.
        // This call must also go on in the second file without reporting the first again.
        QVERIFY(store.record(all1, {14, 1000, 50}, reports));
        QCOMPARE(reports, QStringList{reason + " It is kept as it is; the best results are kept in \"bestresults-2.txt\" from now on."});
        QCOMPARE(store.read(reports), (Records{{all1, {14, 2000, 40}}}));
        QCOMPARE(reports.size(), 1);

        // A new store remembers nothing of the first, so it has to find the file in use from the
        // folder alone, and still add no report.
        results::ResultsStore laterGame;
        QCOMPARE(laterGame.read(reports), (Records{{all1, {14, 2000, 40}}}));
        QCOMPARE(reports.size(), 1);
        if (kind == u"bytes")
            QCOMPARE(fixtures::readBytes(name), damaged);
        if (kind == u"link") {
            // Both the link and the bytes behind it must survive; writing through the link or
            // replacing it would break one or the other.
            QCOMPARE(QFileInfo(name).symLinkTarget(), target);
            QCOMPARE(fixtures::readBytes(target), damaged);
        }
        if (kind == u"folder")
            QVERIFY(QFileInfo(name).isDir());
    }

    // Two games writing in one folder at once each keep what the other wrote.
    void twoWritersMerge()
    {
        const int count = 40;
        QProcess first;
        QProcess second;
        // Both processes are started before either is waited for, so that their writes can
        // overlap.
        first.start(QStringLiteral(QUENCHWICK_RESULTS_WRITER), {"0", QString::number(count), "9", "1500", "30"});
        second.start(QStringLiteral(QUENCHWICK_RESULTS_WRITER), {QString::number(count), QString::number(count), "7", "1400", "40"});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        QStringList reports;
        const Records records = results::ResultsStore().read(reports);
        QVERIFY(reports.isEmpty());
        // Two sets of 40 boards plus the fully lit one that both share make 81 records.
        QCOMPARE(records.size(), std::size_t(2 * count + 1));
        // The shared record takes 7 presses from the second process, and 1500 points and 30
        // seconds from the first, so neither overwrote the other.
        QCOMPARE(records.at(all1), (BestRecord{7, 1500, 30}));
        // The last board's key is its number in binary, padded to 25 digits: 79 is 1001111 after
        // 18 zeros. Its expected record is 79 % 7 = 2 presses, 79 points and 60 seconds.
        QCOMPARE(records.at(QString::number(2 * count - 1, 2).rightJustified(board::cellCount, u'0')),
                 (BestRecord{(2 * count - 1) % 7, 2 * count - 1, 60}));
    }
};

// Runs with a core application only, so the tests need no display, and nothing added here may
// create a widget.
QTEST_GUILESS_MAIN(tst_BestResults)
#include "tst_bestresults.moc"
