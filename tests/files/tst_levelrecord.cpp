// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"
#include "files/levelrecord.h"
#include "files/plainname.h"
#include "files/replacementfile.h"
#include "files/textlines.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"
#include "tests/support/levelfixtures.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <climits>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using files::levelrecord;
using namespace Qt::StringLiterals;

namespace {

// The level "cross": lit cells yl2, dark cells bl4, background wl1, and the plus sign
// b3, c2, c3, c4, d3 dark in the middle of an otherwise lit board.
levelrecord crossRecord()
{
    levelrecord record;
    record.name = u"cross"_s;
    record.litestr = u"yl2"_s;
    record.darkstr = u"bl4"_s;
    record.backstr = u"wl1"_s;
    record.captions = {
        u"ON"_s, u"ON"_s, u"ON"_s,  u"ON"_s,  u"ON"_s,  // a1 … a5
        u"ON"_s, u"ON"_s, u"OFF"_s, u"ON"_s,  u"ON"_s,  // b1 … b5
        u"ON"_s, u"OFF"_s, u"OFF"_s, u"OFF"_s, u"ON"_s, // c1 … c5
        u"ON"_s, u"ON"_s, u"OFF"_s, u"ON"_s,  u"ON"_s,  // d1 … d5
        u"ON"_s, u"ON"_s, u"ON"_s,  u"ON"_s,  u"ON"_s,  // e1 … e5
    };
    return record;
}

// The file of the level "cross", byte for byte.
const QByteArray crossBytes = QByteArrayLiteral(
    "cross\r\n"
    "yl2\r\n"
    "bl4\r\n"
    "wl1\r\n"
    "ON\r\nON\r\nON\r\nON\r\nON\r\n"      // lines 5-9: a1 … a5
    "ON\r\nON\r\nOFF\r\nON\r\nON\r\n"     // lines 10-14: b1 … b5, b3 on line 12
    "ON\r\nOFF\r\nOFF\r\nOFF\r\nON\r\n"   // lines 15-19: c1 … c5, c2 c3 c4 on lines 16-18
    "ON\r\nON\r\nOFF\r\nON\r\nON\r\n"     // lines 20-24: d1 … d5, d3 on line 22
    "ON\r\nON\r\nON\r\nON\r\nON\r\n");    // lines 25-29: e1 … e5

QByteArray written(const levelrecord &record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!files::writelevellines(buffer, record))
        return "<write failed>";
    return buffer.data();
}

std::optional<levelrecord> readFrom(const QByteArray &bytes, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return files::readlevellines(buffer, error);
}

// The first `count` lines of the cross file, each still ended by CR LF.
QByteArray crossLines(int count)
{
    const QList<QByteArray> lines = crossBytes.split('\n');
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += lines.at(i) + '\n';
    return bytes;
}

} // namespace

class tst_LevelRecord : public QObject
{
    Q_OBJECT

private slots:
    // Writing a level gives 29 lines in file order, every line ended by CR LF, the last one included.
    void writeGivesTheFileByteForByte();

    // Reading a level file gives back the name, the three codes and the 25 captions in cell order.
    void readGivesTheRecord();

    // Values are stored exactly as they are: no quoting, no trimming, no escaping; a value may be empty.
    void valuesAreKeptExactly_data();
    void valuesAreKeptExactly();

    // A record of empty values is still written as 29 lines, each only CR LF.
    void emptyValuesStillGiveTwentyNineLines();

    // A level has 29 lines; an input that ends sooner gives no record and says how many lines it had.
    void shortInputIsRefused_data();
    void shortInputIsRefused();

    // The end of the file also ends a line, so the last line needs no CR LF.
    void lastLineNeedsNoCrLf();

    // A lone LF also ends a line, so files edited elsewhere still read.
    void loneLfEndsALine_data();
    void loneLfEndsALine();

    // Only CR LF or LF ends a line: a lone CR is part of the value.
    void loneCrStaysInTheValue_data();
    void loneCrStaysInTheValue();

    // Lines after line 29 are never read: the input is left just after line 29, so a caller can read on.
    void linesAfterTwentyNineAreLeftUnread_data();
    void linesAfterTwentyNineAreLeftUnread();

    // A line longer than the limit is refused rather than held in memory whole.
    void overlongLineIsRefused();

    // The limit is on the value, however its line ends and as it is written back, so every
    // line that is read can be written and read again.
    void lineLimitIsOnTheValue_data();
    void lineLimitIsOnTheValue();

    // A level written to a file reads back the same, cell for cell and slot for slot.
    void fileRoundTrip();

    // Writing replaces an existing file of the same name without asking.
    void writingReplacesAnExistingFile();

    // A missing level file gives no record and an error naming the file.
    void missingFileIsReported();

    // A level file that ends too soon gives no record and an error naming the file.
    void shortFileIsReported();

    // A path that is a folder cannot be written: the write fails and the folder stays as it was.
    void writeOntoAFolderFails();

    // A path in a folder that does not exist cannot be written, and the write never reports success.
    void writeIntoAMissingFolderFails();

    // A write that fails part way leaves any earlier file of that name unchanged.
    void failedWriteKeepsTheEarlierFile();

    // The new file a save writes first has a short name of its own, so that a file is saved
    // under any name the folder takes, the longest too, and nothing else is left beside it.
    void longestNameIsSaved();

    // A game that starts removes the new files a killed save left: old ones of the writer's
    // own pattern only, never a link, a folder, a young one or another name.
    void leftReplacementsAreRemoved();

    // A typed name stands for a file in the working directory and nothing else.
    void plainNameProblem_data();
    void plainNameProblem();

    // A save never writes through a link: over a link it is refused, naming the file, and
    // nothing outside the folder is written or created.
    void saveThroughALinkIsRefused_data();
    void saveThroughALinkIsRefused();

    // Only an ordinary file is opened for reading; a pipe, a device or a folder is refused
    // at once, naming the file.
    void onlyAnOrdinaryFileIsRead_data();
    void onlyAnOrdinaryFileIsRead();
};

void tst_LevelRecord::writeGivesTheFileByteForByte()
{
    QCOMPARE(written(crossRecord()), crossBytes);
}

void tst_LevelRecord::readGivesTheRecord()
{
    QString error;
    const std::optional<levelrecord> record = readFrom(crossBytes, &error);
    QVERIFY2(record.has_value(), qPrintable(error));
    QCOMPARE(record->name, u"cross"_s);
    QCOMPARE(record->litestr, u"yl2"_s);
    QCOMPARE(record->darkstr, u"bl4"_s);
    QCOMPARE(record->backstr, u"wl1"_s);
    QCOMPARE(record->captions[7], u"OFF"_s);  // b3
    QCOMPARE(record->captions[11], u"OFF"_s); // c2
    QCOMPARE(record->captions[12], u"OFF"_s); // c3
    QCOMPARE(record->captions[13], u"OFF"_s); // c4
    QCOMPARE(record->captions[17], u"OFF"_s); // d3
    QCOMPARE(record->captions[0], u"ON"_s);   // a1
    QCOMPARE(record->captions[24], u"ON"_s);  // e5
    QVERIFY(*record == crossRecord());
}

void tst_LevelRecord::valuesAreKeptExactly_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty colour on line 2") << 2 << QString();
    QTest::newRow("trailing blank on line 4") << 4 << u"wl1 "_s;
    QTest::newRow("leading blank on line 3") << 3 << u" bl4"_s;
    QTest::newRow("ON followed by a blank on line 5") << 5 << u"ON "_s;
    QTest::newRow("other case on line 29") << 29 << u"off"_s;
    QTest::newRow("only blanks on line 17") << 17 << u"   "_s;
    QTest::newRow("quotes are not stripped") << 1 << u"\"cross\""_s;
    QTest::newRow("non-ASCII name") << 1 << u"Kreuz über Ørsted ✓ 十字"_s;
    // 254 ASCII bytes and then a two-byte character, so a line crosses the reader's 255-byte chunk mid-character.
    QTest::newRow("long name across the read chunk")
        << 1 << QString(254, u'x') + u"ééé"_s + QString(300, u'y') + u"✓"_s;
    // A byte-order mark is a character like any other: "ON" after one is no "ON".
    QTest::newRow("byte-order mark before ON on line 5") << 5 << u"\uFEFFON"_s;
    QTest::newRow("byte-order mark before a code on line 2") << 2 << u"\uFEFFyl2"_s;
    QTest::newRow("byte-order mark beginning the name") << 1 << u"\uFEFFcross"_s;
    QTest::newRow("byte-order mark beginning a long name") << 1 << u"\uFEFF"_s + QString(300, u'x');
}

void tst_LevelRecord::valuesAreKeptExactly()
{
    QFETCH(int, line);
    QFETCH(QString, value);

    levelrecord record = crossRecord();
    QString *fields[] = {&record.name, &record.litestr, &record.darkstr, &record.backstr};
    QString &field = line <= 4 ? *fields[line - 1] : record.captions[line - 5];
    field = value;

    const QByteArray bytes = written(record);
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), qsizetype(30));
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.at(line - 1), value.toUtf8() + '\r');

    QString error;
    const std::optional<levelrecord> back = readFrom(bytes, &error);
    QVERIFY2(back.has_value(), qPrintable(error));
    const QString *backFields[] = {&back->name, &back->litestr, &back->darkstr, &back->backstr};
    QCOMPARE(line <= 4 ? *backFields[line - 1] : back->captions[line - 5], value);
    QVERIFY(*back == record);
}

void tst_LevelRecord::emptyValuesStillGiveTwentyNineLines()
{
    const QByteArray bytes = written(levelrecord{});
    QCOMPARE(bytes, QByteArray("\r\n").repeated(29));

    const std::optional<levelrecord> back = readFrom(bytes);
    QVERIFY(back.has_value());
    QVERIFY(*back == levelrecord{});
}

void tst_LevelRecord::shortInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("linesPresent");
    QTest::newRow("no bytes") << QByteArray() << 0;
    QTest::newRow("one line") << crossLines(1) << 1;
    QTest::newRow("one line without CR LF") << QByteArray("cross") << 1;
    QTest::newRow("28 lines with final CR LF") << crossLines(28) << 28;
}

void tst_LevelRecord::shortInputIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, linesPresent);

    QString error;
    QVERIFY(!readFrom(bytes, &error).has_value());
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QRegularExpression(u"\\b29\\b"_s)), qPrintable(error));
    if (linesPresent > 0) {
        const QRegularExpression count(u"\\b%1\\b"_s.arg(linesPresent));
        QVERIFY2(error.contains(count), qPrintable(error));
    }
    // Without a place for the reason the refusal is the same.
    QVERIFY(!readFrom(bytes).has_value());
}

void tst_LevelRecord::lastLineNeedsNoCrLf()
{
    QByteArray bytes = crossBytes;
    bytes.chop(2);
    QVERIFY(bytes.endsWith("\nON"));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const std::optional<levelrecord> record = files::readlevellines(buffer, &error);
    QVERIFY2(record.has_value(), qPrintable(error));
    QVERIFY(*record == crossRecord());
    QVERIFY(buffer.atEnd());
}

void tst_LevelRecord::loneLfEndsALine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray allLf = crossBytes;
    allLf.replace("\r\n", "\n");
    QTest::newRow("every line ended by LF") << allLf;

    QByteArray mixed = crossBytes;
    mixed.replace("yl2\r\n", "yl2\n").replace("OFF\r\nON\r\nON\r\nON\r\nON\r\nON\r\n", "OFF\nON\r\nON\nON\r\nON\r\nON\n");
    QVERIFY(mixed != crossBytes);
    QTest::newRow("CR LF and LF mixed") << mixed;
}

void tst_LevelRecord::loneLfEndsALine()
{
    QFETCH(QByteArray, bytes);
    QString error;
    const std::optional<levelrecord> record = readFrom(bytes, &error);
    QVERIFY2(record.has_value(), qPrintable(error));
    QVERIFY(*record == crossRecord());
}

void tst_LevelRecord::loneCrStaysInTheValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");

    QByteArray inside = crossBytes;
    inside.replace("cross\r\n", "cr\ross\r\n");
    QTest::newRow("CR inside the name") << inside << 1 << u"cr\ross"_s;

    QByteArray beforeCrLf = crossBytes;
    beforeCrLf.replace("yl2\r\n", "yl2\r\r\n");
    QTest::newRow("CR before the CR LF") << beforeCrLf << 2 << u"yl2\r"_s;

    QByteArray beforeLf = crossBytes;
    beforeLf.replace("bl4\r\n", "bl4\r\r\n").replace("wl1\r\n", "wl1\n");
    QTest::newRow("CR CR LF then LF") << beforeLf << 3 << u"bl4\r"_s;

    QByteArray atEnd = crossBytes;
    atEnd.chop(1); // the last line ends in a lone CR at the end of the input
    QTest::newRow("CR at the end of the input") << atEnd << 29 << u"ON\r"_s;
}

void tst_LevelRecord::loneCrStaysInTheValue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, value);

    QString error;
    const std::optional<levelrecord> record = readFrom(bytes, &error);
    QVERIFY2(record.has_value(), qPrintable(error));
    const QString *fields[] = {&record->name, &record->litestr, &record->darkstr, &record->backstr};
    QCOMPARE(line <= 4 ? *fields[line - 1] : record->captions[line - 5], value);
}

void tst_LevelRecord::linesAfterTwentyNineAreLeftUnread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("line30");

    QTest::newRow("CR LF lines") << crossBytes + "42\r\n7\r\n" << QByteArray("42\r\n");
    QTest::newRow("an empty line 30") << crossBytes + "\r\n7\r\n" << QByteArray("\r\n");
    QTest::newRow("line 30 without CR LF") << crossBytes + "42" << QByteArray("42");

    QByteArray lf = crossBytes + "42\r\n7\r\n";
    lf.replace("\r\n", "\n");
    QTest::newRow("LF lines") << lf << QByteArray("42\n");

    QByteArray longLast = crossBytes;
    longLast.chop(4);
    longLast += QByteArray(700, 'L') + "\r\n42\r\n";
    QTest::newRow("line 29 longer than the read chunk") << longLast << QByteArray("42\r\n");
}

void tst_LevelRecord::linesAfterTwentyNineAreLeftUnread()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, line30);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    QVERIFY2(files::readlevellines(buffer, &error).has_value(), qPrintable(error));
    QCOMPARE(buffer.readLine(), line30);
}

void tst_LevelRecord::overlongLineIsRefused()
{
    QByteArray bytes = QByteArray(files::maxLineBytes + 1024, 'x') + "\r\n" + crossBytes;
    QString error;
    QVERIFY(!readFrom(bytes, &error).has_value());
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QRegularExpression(u"\\bline 1\\b"_s)), qPrintable(error));
}

void tst_LevelRecord::lineLimitIsOnTheValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("accepted");
    const QByteArray limit(files::maxLineBytes, 'x');
    QTest::newRow("the limit, then CR LF") << limit << QByteArray("\r\n") << true;
    QTest::newRow("the limit, then LF") << limit << QByteArray("\n") << true;
    QTest::newRow("the limit at the end of the input") << limit << QByteArray() << true;
    QTest::newRow("one past, then CR LF") << limit + 'x' << QByteArray("\r\n") << false;
    QTest::newRow("one past, then LF") << limit + 'x' << QByteArray("\n") << false;
    QTest::newRow("one past at the end of the input") << limit + 'x' << QByteArray() << false;
    QTest::newRow("two past at the end of the input") << limit + "xx" << QByteArray() << false;
    QTest::newRow("a lone CR one past") << limit + '\r' << QByteArray("\r\n") << false;
    // Each byte that is no UTF-8 is written back as a replacement character of three bytes.
    const qsizetype third = files::maxLineBytes / 3;
    const QByteArray crLf("\r\n");
    QTest::newRow("no UTF-8, within the limit as written") << QByteArray(third, '\xff') << crLf << true;
    QTest::newRow("no UTF-8, past the limit as written") << QByteArray(third + 1, '\xff') << crLf << false;
}

void tst_LevelRecord::lineLimitIsOnTheValue()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, ending);
    QFETCH(bool, accepted);

    QString error;
    const std::optional<levelrecord> record = readFrom(crossLines(28) + value + ending, &error);
    QCOMPARE(record.has_value(), accepted);
    if (!accepted) {
        QVERIFY2(error.contains(u"line 29"_s) && error.contains(u"4 MB"_s), qPrintable(error));
        return;
    }
    QCOMPARE(record->captions[24], QString::fromUtf8(value));
    const std::optional<levelrecord> again = readFrom(written(*record), &error);
    QVERIFY2(again.has_value(), qPrintable(error));
    QVERIFY(*again == *record);
}

void tst_LevelRecord::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);

    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);

    const std::optional<levelrecord> back = files::readLevelFile(path, &error);
    QVERIFY2(back.has_value(), qPrintable(error));
    QVERIFY(*back == crossRecord());
}

void tst_LevelRecord::writingReplacesAnExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    fixtures::writeBytes(path, QByteArray("an earlier, longer file\r\n").repeated(40));

    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"cross.lev"_s});
}

void tst_LevelRecord::missingFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"level12.lev"_s);

    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"level12.lev\""_s), qPrintable(error));
}

void tst_LevelRecord::shortFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"short.lev"_s);
    fixtures::writeBytes(path, crossLines(28));

    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"short.lev\""_s), qPrintable(error));
    QVERIFY2(error.contains(QRegularExpression(u"\\b28\\b"_s)), qPrintable(error));
}

void tst_LevelRecord::writeOntoAFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"cross.lev"_s));
    const QString inside = path + u"/kept.txt"_s;
    fixtures::writeBytes(inside, "kept\r\n");

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(fixtures::readBytes(inside), QByteArray("kept\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"cross.lev"_s});
}

void tst_LevelRecord::writeIntoAMissingFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"missing/cross.lev"_s);

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"missing"_s)));

    // Without a place for the reason the write fails just the same.
    QVERIFY(!files::writeLevelFile(path, crossRecord(), nullptr));
}

void tst_LevelRecord::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));

    const bool saved = files::saveTextFile(
        path,
        [](QIODevice &out) {
            out.write("half a level\r\n");
            return false;
        },
        &error);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"cross.lev"_s});
}

void tst_LevelRecord::longestNameIsSaved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QString(NAME_MAX - 4, u'x') + u".lev"_s;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void tst_LevelRecord::leftReplacementsAreRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto make = [&dir](const QString &name, std::chrono::minutes age) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const timespec when{std::time(nullptr) - std::time_t(std::chrono::seconds(age).count()), 0};
        const timespec times[2] = {when, when};
        return ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    };
    const QStringList kept{u".quenchwick-young.tmp"_s, u".quenchwick-abc.tmp.sav"_s, u".quenchwick-toolong7.tmp"_s,
                           u"quenchwick-abc.tmp"_s,    u".quenchwick-lnk.tmp"_s,     u".quenchwick-dir.tmp"_s,
                           u"mine.sav"_s};
    for (const QString &name : {u".quenchwick-abc.tmp"_s, u".quenchwick-0z9.tmp"_s, u".quenchwick-young.tmp"_s,
                                u".quenchwick-abc.tmp.sav"_s, u".quenchwick-toolong7.tmp"_s, u"quenchwick-abc.tmp"_s,
                                u"mine.sav"_s})
        fixtures::writeBytes(dir.filePath(name), "half a save\r\n");
    QVERIFY(QFile::link(dir.filePath(u"mine.sav"_s), dir.filePath(u".quenchwick-lnk.tmp"_s)));
    QVERIFY(QDir(dir.path()).mkdir(u".quenchwick-dir.tmp"_s));
    for (const QString &name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY(make(name, name == u".quenchwick-young.tmp" ? std::chrono::minutes(1) : std::chrono::minutes(120)));

    files::removeLeftReplacements(dir.path(), std::chrono::hours(1));
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(fixtures::readBytes(dir.filePath(u"mine.sav"_s)), QByteArray("half a save\r\n"));
}

void tst_LevelRecord::plainNameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain word") << u"abc"_s << false;
    QTest::newRow("name with a blank") << u"my level"_s << false;
    QTest::newRow("name with a dot inside") << u"my.level"_s << false;
    QTest::newRow("non-ASCII name") << u"Kreuz über"_s << false;
    // Qt would take the bare name for a resource; the programs never use it bare.
    QTest::newRow("leading colon") << u":abc"_s << false;
    QTest::newRow("dot at the end") << u"abc."_s << false;
    // The pickers list no hidden file.
    QTest::newRow("leading dot") << u".abc"_s << true;
    QTest::newRow("three dots") << u"..."_s << true;
    // A line break would split the file's name line; no control character is a name's.
    QTest::newRow("LF inside") << u"nl\nname"_s << true;
    QTest::newRow("CR at the end") << u"name\r"_s << true;
    QTest::newRow("tab") << u"a\tb"_s << true;
    QTest::newRow("NUL") << QString(u"a\0b"_s) << true;
    QTest::newRow("DEL") << u"a\x7f"_s << true;
    QTest::newRow("C1 next line") << u"a\u0085b"_s << true;
    QTest::newRow("slash inside") << u"a/b"_s << true;
    QTest::newRow("leading slash") << u"/abc"_s << true;
    QTest::newRow("parent folder path") << u"../abc"_s << true;
    QTest::newRow("dot") << u"."_s << true;
    QTest::newRow("dot dot") << u".."_s << true;
}

void tst_LevelRecord::plainNameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const QString problem = files::plainNameProblem(name);
    QCOMPARE(!problem.isEmpty(), refused);
}

void tst_LevelRecord::saveThroughALinkIsRefused_data()
{
    fixtures::LinkOutside::addRows();
}

void tst_LevelRecord::saveThroughALinkIsRefused()
{
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"x.lev"_s);
    const fixtures::LinkOutside link(path, targetExists);

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY2(error.contains(u"\"x.lev\""_s) && error.contains(u"link"_s), qPrintable(error));
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(link.outsideUnchanged());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"x.lev"_s});
}

void tst_LevelRecord::onlyAnOrdinaryFileIsRead_data()
{
    QTest::addColumn<QString>("made");
    for (const QString &kind : fixtures::noFileKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void tst_LevelRecord::onlyAnOrdinaryFileIsRead()
{
    QFETCH(QString, made);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"odd.lev"_s);
    fixtures::makeNoFile(path, made);

    // A pipe without a writer would keep an opening for reading waiting for ever.
    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"odd.lev\""_s) && error.contains(u"not an ordinary file"_s), qPrintable(error));
}

QTEST_APPLESS_MAIN(tst_LevelRecord)
#include "tst_levelrecord.moc"
