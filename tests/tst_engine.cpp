// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/boardwords.h"
#include "engine/board.h"
#include "engine/counters.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <set>

class tst_Engine : public QObject {
    Q_OBJECT

private slots:
    // A press flips the pressed cell first, then exactly its orthogonal neighbours on the board.
    void pressFlipsCellAndNeighbours_data()
    {
        QTest::addColumn<int>("cell");
        for (int cell = 0; cell < board::cellCount; ++cell)
            QTest::newRow(qPrintable(board::cellName(cell))) << cell;
    }
    void pressFlipsCellAndNeighbours()
    {
        QFETCH(int, cell);
        const int column = cell / board::rows;
        const int row = cell % board::rows;
        std::set<int> expected{cell};
        for (const auto &[dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int c = column + dc;
            const int r = row + dr;
            if (c >= 0 && c < board::columns && r >= 0 && r < board::rows)
                expected.insert(board::cellIndex(c, r));
        }
        const auto flips = engine::flipSet(cell);
        QCOMPARE(flips.front(), cell);
        QCOMPARE(std::set<int>(flips.begin(), flips.end()), expected);
        QCOMPARE(flips.size(), expected.size()); // each cell at most once
    }

    // The named examples: a1 flips a1, a2, b1; c3 its cross; a3 never reaches e3.
    void namedExamples()
    {
        // The names keep the order flipSet returns, so the comparisons below also fix the order of
        // the neighbours: the row before, the row after, then the column before and the column
        // after.
        auto names = [](int cell) {
            QStringList result;
            for (int flipped : engine::flipSet(cell))
                result << board::cellName(flipped);
            return result;
        };
        QCOMPARE(names(0), (QStringList{"a1", "a2", "b1"}));
        QCOMPARE(names(12), (QStringList{"c3", "c2", "c4", "b3", "d3"}));
        // Here a3 is cell 2, in the first column, and e3 is in the last one, so this fails if
        // columns wrap around the board's edge.
        QVERIFY(!names(2).contains("e3"));
    }

    // "ON" and "OFF" swap; any other caption is neutral and never flips.
    void flipOfOneCell_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::newRow("lit") << "ON" << "OFF";
        QTest::newRow("dark") << "OFF" << "ON";
        QTest::newRow("blank") << " " << " ";
        QTest::newRow("lower case") << "on" << "on";
        QTest::newRow("trailing blank") << "ON " << "ON ";
        QTest::newRow("empty") << "" << "";
    }
    void flipOfOneCell()
    {
        QFETCH(QString, caption);
        QFETCH(QString, after);
        QCOMPARE(engine::flipped(caption), after);
    }

    // score = 100 × dark cells − 2 × moves − 2 × seconds, never wrapping.
    void score_data()
    {
        QTest::addColumn<int>("darkcount");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("score");
        constexpr int limit = board::counterLimit;
        constexpr int most = std::numeric_limits<qint32>::max();
        constexpr int least = std::numeric_limits<qint32>::min();
        QTest::newRow("first tick after Game") << 0 << 1 << 1 << -4;
        QTest::newRow("during play") << 10 << 7 << 30 << 926;
        QTest::newRow("at a win") << 25 << 31 << 60 << 2318;
        // 400 × 100 is 40000, beyond the 32767 a qint16 holds, so the product has to be formed in
        // a wider type than the count.
        QTest::newRow("dark count past 16 bits") << 400 << 0 << 0 << 40000;
        QTest::newRow("most negative dark count") << -32768 << 0 << 0 << -3276800;
        // The result, 2500 - 2147483646 = -2147481146, still fits 32 bits and must come out exact.
        // With both counters at the limit, as in the next row, the sum falls below the range and
        // is held at the minimum.
        QTest::newRow("moves at their limit") << 25 << limit << 0 << 2500 - 2 * limit;
        QTest::newRow("both counters at their limit") << 25 << limit << limit << least;
        QTest::newRow("held at the bottom") << -32768 << most << most << least;
        // Negative moves and seconds add to the score, which is how the upper bound is reached.
        QTest::newRow("held at the top") << 32767 << least << least << most;
    }
    void score()
    {
        QFETCH(int, darkcount);
        QFETCH(int, moves);
        QFETCH(int, seconds);
        QFETCH(int, score);
        QCOMPARE(engine::scoreFor(qint16(darkcount), moves, seconds), score);
    }

    // Moves and seconds count up to the largest value whose doubling fits 32 bits, then stop.
    void countersStopAtTheirLimit()
    {
        QCOMPARE(engine::countOne(0), 1);
        QCOMPARE(engine::countOne(board::counterLimit - 1), board::counterLimit);
        QCOMPARE(engine::countOne(board::counterLimit), board::counterLimit);
        // A value already above the limit is brought down to it, not left where it is.
        QCOMPARE(engine::countOne(std::numeric_limits<qint32>::max()), board::counterLimit);
    }

    // The level number grows by one and stops at 32767.
    void levelNumberStopsAt32767()
    {
        QCOMPARE(engine::nextLevel(1), qint16(2));
        // Negative level numbers count upwards like the others, so -1 is followed by 0.
        QCOMPARE(engine::nextLevel(-1), qint16(0));
        QCOMPARE(engine::nextLevel(32766), qint16(32767));
        // A wrapping qint16 would give -32768 here.
        QCOMPARE(engine::nextLevel(32767), qint16(32767));
    }

    // Level files are "level" + the number in plain decimal + ".lev".
    void levelFileNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "level1.lev";
        QTest::newRow("twelfth") << 12 << "level12.lev";
        // The minus sign goes into the name as it is, since the level is a signed number.
        QTest::newRow("negative") << -3 << "level-3.lev";
        QTest::newRow("last") << 32767 << "level32767.lev";
    }
    void levelFileNames()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(engine::levelFileName(qint16(level)), name);
    }
};

// The tests call plain functions on values and need no event loop, so no application object is
// created. The moc output is included after the class because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_APPLESS_MAIN(tst_Engine)
#include "tst_engine.moc"
