// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using colours::ColorValue;
using namespace Qt::StringLiterals;

namespace {

// The 48 codes as the rule spells them: eight families in table order, shades 0 to 5.
QStringList codesByRule()
{
    static const char *const families[] = {"wl", "rl", "ol", "yl", "gl", "lbl", "bl", "vl"};
    QStringList codes;
    for (const char *family : families) {
        for (int shade = 0; shade <= 5; ++shade)
            codes << QString::fromLatin1(family) + QString::number(shade);
    }
    return codes;
}

} // namespace

class tst_ColourCodes : public QObject
{
    Q_OBJECT

private slots:
    // The table holds exactly the eight families wl, rl, ol, yl, gl, lbl, bl, vl, each with shades 0 to 5, in that order.
    void tableHoldsTheFortyEightCodesInOrder();

    // Converting every code to its value and back yields the same code, for all 48 codes.
    void everyCodeRoundTrips_data();
    void everyCodeRoundTrips();

    // Each code gives the colour value 0x00BBGGRR that the table ties to it.
    void codeGivesItsTableValue_data();
    void codeGivesItsTableValue();

    // All 48 values are distinct, so the table is a one-to-one map.
    void valuesAreDistinct();

    // A text that is not one of the 48 codes (empty, other case, a blank before or after, any other text) has no value.
    void textThatIsNoCodeHasNoValue_data();
    void textThatIsNoCodeHasNoValue();

    // A value outside the table gives an empty text, so it never passes for a colour code.
    void valueOutsideTableHasNoCode_data();
    void valueOutsideTableHasNoCode();

    // A code handed out is the caller's own text: changing it leaves the table's code as it was.
    void returnedCodeIsIndependentOfTable();
};

void tst_ColourCodes::tableHoldsTheFortyEightCodesInOrder()
{
    QStringList inTable;
    for (const auto &entry : colours::codeTable)
        inTable << QString::fromUtf16(entry.code);
    QCOMPARE(inTable, codesByRule());
}

void tst_ColourCodes::everyCodeRoundTrips_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : codesByRule())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_ColourCodes::everyCodeRoundTrips()
{
    QFETCH(QString, code);
    const std::optional<ColorValue> value = colours::valueOfCode(code);
    QVERIFY2(value.has_value(), qPrintable(code));
    QCOMPARE(colours::codeOfValue(*value), code);
}

void tst_ColourCodes::codeGivesItsTableValue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<ColorValue>("value");
    QTest::newRow("wl0 white") << u"wl0"_s << ColorValue(0xFFFFFF);
    QTest::newRow("wl5 black, the slots' starting value") << u"wl5"_s << ColorValue(0x000000);
    QTest::newRow("rl2 pure red in the low byte") << u"rl2"_s << ColorValue(0x0000FF);
    QTest::newRow("ol4") << u"ol4"_s << ColorValue(0x004080);
    QTest::newRow("ol5 breaks the orange pattern") << u"ol5"_s << ColorValue(0x404080);
    QTest::newRow("yl2") << u"yl2"_s << ColorValue(0x00FFFF);
    QTest::newRow("gl0") << u"gl0"_s << ColorValue(0xC0FFC0);
    QTest::newRow("gl1") << u"gl1"_s << ColorValue(0x80FF80);
    QTest::newRow("gl2") << u"gl2"_s << ColorValue(0x00FF00);
    QTest::newRow("lbl1") << u"lbl1"_s << ColorValue(0xFFFF80);
    QTest::newRow("lbl2") << u"lbl2"_s << ColorValue(0xFFFF00);
    QTest::newRow("bl2 pure blue in the high byte") << u"bl2"_s << ColorValue(0xFF0000);
    QTest::newRow("bl4") << u"bl4"_s << ColorValue(0x800000);
    QTest::newRow("vl5") << u"vl5"_s << ColorValue(0x400040);
}

void tst_ColourCodes::codeGivesItsTableValue()
{
    QFETCH(QString, code);
    QFETCH(ColorValue, value);
    const std::optional<ColorValue> found = colours::valueOfCode(code);
    QVERIFY(found.has_value());
    QCOMPARE(*found, value);
}

void tst_ColourCodes::valuesAreDistinct()
{
    QSet<ColorValue> seen;
    for (const auto &entry : colours::codeTable) {
        QVERIFY2(!seen.contains(entry.value),
                 qPrintable(QString::fromUtf16(entry.code) + u" repeats an earlier value"_s));
        seen.insert(entry.value);
    }
    QCOMPARE(seen.size(), qsizetype(48));
}

void tst_ColourCodes::textThatIsNoCodeHasNoValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("empty but not null") << u""_s;
    QTest::newRow("capitals") << u"GL0"_s;
    QTest::newRow("one capital") << u"Gl0"_s;
    QTest::newRow("trailing blank") << u"gl0 "_s;
    QTest::newRow("leading blank") << u" gl0"_s;
    QTest::newRow("trailing CR") << u"gl0\r"_s;
    QTest::newRow("shade out of range") << u"gl6"_s;
    QTest::newRow("family without shade") << u"lbl"_s;
    QTest::newRow("prefix of a code") << u"gl"_s;
    QTest::newRow("code with extra digit") << u"gl00"_s;
    QTest::newRow("unknown text") << u"x"_s;
}

void tst_ColourCodes::textThatIsNoCodeHasNoValue()
{
    QFETCH(QString, text);
    const std::optional<ColorValue> value = colours::valueOfCode(text);
    QVERIFY2(!value.has_value(), qPrintable(u"got 0x"_s + QString::number(value.value_or(0), 16)));
}

void tst_ColourCodes::valueOutsideTableHasNoCode_data()
{
    QTest::addColumn<ColorValue>("value");
    QTest::newRow("system button face") << ColorValue(0x8000000F);
    QTest::newRow("arbitrary colour") << ColorValue(0x123456);
    QTest::newRow("bl2 with a high byte set") << ColorValue(0x01FF0000);
    QTest::newRow("one step from white") << ColorValue(0xFFFFFE);
}

void tst_ColourCodes::valueOutsideTableHasNoCode()
{
    QFETCH(ColorValue, value);
    QCOMPARE(colours::codeOfValue(value), QString());
    QVERIFY(colours::codeOfValue(value).isEmpty());
}

void tst_ColourCodes::returnedCodeIsIndependentOfTable()
{
    QString code = colours::codeOfValue(0xFF0000);
    QCOMPARE(code, u"bl2"_s);
    code[0] = u'X';
    code.append(u'!');
    QCOMPARE(colours::codeOfValue(0xFF0000), u"bl2"_s);
    QCOMPARE(colours::valueOfCode(u"bl2").value_or(0), ColorValue(0xFF0000));
}

QTEST_APPLESS_MAIN(tst_ColourCodes)
#include "tst_colourcodes.moc"
