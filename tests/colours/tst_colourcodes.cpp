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

class tst_ColourCodes : public QObject {
    Q_OBJECT

private slots:
    // The table holds exactly the eight families wl, rl, ol, yl, gl, lbl, bl, vl, each with shades 0 to 5, in that order.
    void tableHoldsTheFortyEightCodesInOrder();

    // Converting every code to its value and back yields the same code, for all 48 codes.
    void everyCodeRoundTrips_data();
    void everyCodeRoundTrips();

    // Each of the 48 codes gives the colour value 0x00BBGGRR that the table ties to it.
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
    // Written out here, not read from the table under test, so that a changed value is
    // caught by this suite. wl5, black, is the slots' starting value; rl2 has pure
    // red in the low byte, bl2 pure blue in the high byte; ol5 breaks the orange pattern.
    struct Entry {
        const char16_t *code;
        ColorValue value;
    };
    static constexpr Entry table[] = {
        {u"wl0", 0xFFFFFF},  {u"wl1", 0xE0E0E0},  {u"wl2", 0xC0C0C0},  {u"wl3", 0x808080},  {u"wl4", 0x404040},
        {u"wl5", 0x000000},  {u"rl0", 0xC0C0FF},  {u"rl1", 0x8080FF},  {u"rl2", 0x0000FF},  {u"rl3", 0x0000C0},
        {u"rl4", 0x000080},  {u"rl5", 0x000040},  {u"ol0", 0xC0E0FF},  {u"ol1", 0x80C0FF},  {u"ol2", 0x0080FF},
        {u"ol3", 0x0040C0},  {u"ol4", 0x004080},  {u"ol5", 0x404080},  {u"yl0", 0xC0FFFF},  {u"yl1", 0x80FFFF},
        {u"yl2", 0x00FFFF},  {u"yl3", 0x00C0C0},  {u"yl4", 0x008080},  {u"yl5", 0x004040},  {u"gl0", 0xC0FFC0},
        {u"gl1", 0x80FF80},  {u"gl2", 0x00FF00},  {u"gl3", 0x00C000},  {u"gl4", 0x008000},  {u"gl5", 0x004000},
        {u"lbl0", 0xFFFFC0}, {u"lbl1", 0xFFFF80}, {u"lbl2", 0xFFFF00}, {u"lbl3", 0xC0C000}, {u"lbl4", 0x808000},
        {u"lbl5", 0x404000}, {u"bl0", 0xFFC0C0},  {u"bl1", 0xFF8080},  {u"bl2", 0xFF0000},  {u"bl3", 0xC00000},
        {u"bl4", 0x800000},  {u"bl5", 0x400000},  {u"vl0", 0xFFC0FF},  {u"vl1", 0xFF80FF},  {u"vl2", 0xFF00FF},
        {u"vl3", 0xC000C0},  {u"vl4", 0x800080},  {u"vl5", 0x400040},
    };
    for (const Entry &entry : table)
        QTest::newRow(qPrintable(QString::fromUtf16(entry.code))) << QString::fromUtf16(entry.code) << entry.value;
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
