// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelrecord.h"
#include "files/nativename.h"
#include "files/textlines.h"
#include "tests/support/crosslevel.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QTest>

using files::levelrecord;
using fixtures::crossBytes;
using fixtures::crossLines;
using fixtures::crossRecord;
using namespace Qt::StringLiterals;

namespace {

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

} // namespace

class tst_LevelRecord : public QObject {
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
    mixed.replace("yl2\r\n", "yl2\n")
        .replace("OFF\r\nON\r\nON\r\nON\r\nON\r\nON\r\n", "OFF\nON\r\nON\nON\r\nON\r\nON\n");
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
    // Each byte that is no UTF-8 is kept, and written back as that byte.
    const QByteArray crLf("\r\n");
    QTest::newRow("no UTF-8, the limit") << QByteArray(files::maxLineBytes, '\xff') << crLf << true;
    QTest::newRow("no UTF-8, one past") << QByteArray(files::maxLineBytes + 1, '\xff') << crLf << false;
    QTest::newRow("no UTF-8 among UTF-8") << QByteArray("caf\xe9 \xc3\xa9\xe2\x82 \xef\xbb\xbfON") << crLf << true;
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
    QCOMPARE(files::encodedText(record->captions[24]), value);
    QVERIFY(written(*record).endsWith(value + "\r\n"));
    const std::optional<levelrecord> again = readFrom(written(*record), &error);
    QVERIFY2(again.has_value(), qPrintable(error));
    QVERIFY(*again == *record);
}

QTEST_APPLESS_MAIN(tst_LevelRecord)
#include "tst_levelrecord.moc"
