// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/pressspeech.h"
#include "board/words.h"

#include <array>

#include <QTest>

// Checks the words used for a board: cell numbers against names, captions against states and
// flips, and the sentence spoken after a press. Most checks come as a pair of slots, in which the
// one ending in _data fills a table and its namesake runs once per row, fetching each column by
// the name and type it was added with. The declaration here lets a cell state be a column of such
// a table.
Q_DECLARE_METATYPE(board::CellState)

class tst_BoardWords : public QObject {
    Q_OBJECT

private slots:
    // Cell order runs down each column: a1 … a5, then b1 … e5.
    void namesFollowCellOrder_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "a1";
        QTest::newRow("down the column") << 1 << "a2";
        QTest::newRow("foot of a column") << 4 << "a5";
        // Five cells fill column a, so cell 5 starts column b: 5 / 5 is column 1 and 5 % 5 is row
        // 0, both counted from zero.
        QTest::newRow("next column") << 5 << "b1";
        QTest::newRow("centre") << 12 << "c3";
        QTest::newRow("last") << 24 << "e5";
    }
    void namesFollowCellOrder()
    {
        QFETCH(int, cell);
        QFETCH(QString, name);
        QCOMPARE(board::cellName(cell), name);
        // The lookup returns an optional, so the expected number is wrapped to give both sides of
        // the comparison one type.
        QCOMPARE(board::cellNamed(name), std::optional<int>(cell));
        // Column comes first, then row; swapping them would go unnoticed for c3, where both are 2,
        // but not for a2 or b1.
        QCOMPARE(board::cellIndex(cell / board::rows, cell % board::rows), cell);
    }

    void everyCellHasItsOwnName()
    {
        // A set drops duplicates, so two cells sharing a name would leave it with fewer than 25
        // entries.
        QSet<QString> names;
        for (int cell = 0; cell < board::cellCount; ++cell) {
            const QString name = board::cellName(cell);
            QCOMPARE(board::cellNamed(name), std::optional<int>(cell));
            names << name;
        }
        QCOMPARE(names.size(), board::cellCount);
    }

    // Only the exact name of a cell on the board names it.
    void otherTextsNameNoCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("letter alone") << "a";
        QTest::newRow("row 0") << "a0";
        QTest::newRow("row 6") << "a6";
        QTest::newRow("column f") << "f1";
        // The backtick is the character just before "a", as "f" is the one just after "e", so
        // these two rows probe both ends of the column range.
        QTest::newRow("before a") << "`1";
        QTest::newRow("capital") << "A1";
        QTest::newRow("trailing blank") << "a1 ";
        QTest::newRow("leading blank") << " a1";
        QTest::newRow("two digits") << "a12";
        QTest::newRow("reversed") << "1a";
    }
    void otherTextsNameNoCell()
    {
        QFETCH(QString, text);
        QCOMPARE(board::cellNamed(text), std::nullopt);
    }

    void captionsAndLimits()
    {
        QCOMPARE(board::lit, QStringLiteral("ON"));
        QCOMPARE(board::dark, QStringLiteral("OFF"));
        QCOMPARE(board::cellCount, 25);
        // Doubled, the limit still fits 32 bits; one more would not.
        QVERIFY(2 * qint64(board::counterLimit) <= std::numeric_limits<qint32>::max());
        // Together the two checks pin the limit to exactly 1073741823: doubled it is 2147483646,
        // and one more would give 2147483648. Widening to 64 bits before multiplying keeps the
        // test itself from overflowing.
        QVERIFY(2 * (qint64(board::counterLimit) + 1) > std::numeric_limits<qint32>::max());
    }

    // "ON" is lit and "OFF" dark, compared exactly, and the two swap; any other caption is
    // neutral and never flips.
    void flipOfOneCell_data()
    {
        using board::CellState;
        QTest::addColumn<QString>("caption");
        QTest::addColumn<CellState>("state");
        QTest::addColumn<QString>("after");
        QTest::newRow("lit") << "ON" << CellState::Lit << "OFF";
        QTest::newRow("dark") << "OFF" << CellState::Dark << "ON";
        QTest::newRow("blank") << " " << CellState::Neutral << " ";
        QTest::newRow("lower case") << "on" << CellState::Neutral << "on";
        QTest::newRow("lower case dark") << "off" << CellState::Neutral << "off";
        QTest::newRow("trailing blank") << "ON " << CellState::Neutral << "ON ";
        // A caption that keeps the carriage return of a line end is not trimmed into "OFF".
        QTest::newRow("dark with a line end") << "OFF\r" << CellState::Neutral << "OFF\r";
        QTest::newRow("empty") << "" << CellState::Neutral << "";
    }
    void flipOfOneCell()
    {
        QFETCH(QString, caption);
        QFETCH(board::CellState, state);
        QFETCH(QString, after);
        QCOMPARE(board::stateOf(caption), state);
        // For neutral rows the expected caption equals the given one, so the text must come back
        // unchanged, blanks included.
        QCOMPARE(board::flipped(caption), after);
    }

    // After a press a screen reader hears the pressed cell's state, the other cells flipped,
    // lit ones first, and the lit cells left; neutral cells, never flipped, are not among them.
    void pressIsSpokenInBrief_data()
    {
        QTest::addColumn<QList<int>>("flipped");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QStringList>("neutral");
        QTest::addColumn<QString>("said");
        // The first number is the pressed cell, here a1, and the lit names describe the board
        // after the press. The closing count takes in the pressed cell, hence 3.
        QTest::newRow("a corner lit") << QList<int>{0, 1, 5} << QStringList{"a1", "a2", "b1"} << QStringList()
                                      << "a1 lit; a2, b1 lit; 3 lit";
        QTest::newRow("one lit") << QList<int>{0, 1, 5} << QStringList{"a1"} << QStringList()
                                 << "a1 lit; a2, b1 dark; 1 lit";
        // Within the lit and the dark part, cells keep the order of the flipped list: 11, 13, 7,
        // 17 are c2, c4, b3, d3, giving "c2, d3" and then "c4, b3".
        QTest::newRow("both ways") << QList<int>{12, 11, 13, 7, 17} << QStringList{"c2", "d3"} << QStringList()
                                   << "c3 dark; c2, d3 lit; c4, b3 dark; 2 lit";
        // b1 is in the flipped list but neutral, so it is named in neither part.
        QTest::newRow("a neutral neighbour")
            << QList<int>{0, 1, 5} << QStringList{"a1"} << QStringList{"b1"} << "a1 lit; a2 dark; 1 lit";
        // A neutral pressed cell is spoken as its own caption after a comma, while its neighbours
        // are still reported.
        QTest::newRow("a neutral cell pressed")
            << QList<int>{0, 1, 5} << QStringList{"a2", "b1"} << QStringList{"a1"} << "a1, ?; a2, b1 lit; 2 lit";
    }
    void pressIsSpokenInBrief()
    {
        QFETCH(QList<int>, flipped);
        QFETCH(QStringList, lit);
        QFETCH(QStringList, neutral);
        QFETCH(QString, said);
        std::array<QString, board::cellCount> captions;
        for (int cell = 0; cell < board::cellCount; ++cell) {
            const QString name = board::cellName(cell);
            // Cells named in neither list become dark, so a row needs to name just the exceptions.
            captions[std::size_t(cell)] = lit.contains(name)       ? board::lit
                                          : neutral.contains(name) ? QStringLiteral("?")
                                                                   : board::dark;
        }
        QCOMPARE(board::spokenPress(flipped, captions), said);
    }
};

// This main creates no application object, so the checks here must not depend on one.
QTEST_APPLESS_MAIN(tst_BoardWords)
#include "tst_boardwords.moc"
