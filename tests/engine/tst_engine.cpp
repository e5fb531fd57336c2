// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/words.h"
#include "engine/board.h"
#include "engine/counters.h"
#include "engine/refresh.h"
#include "engine/win.h"
#include "tests/support/levelfixtures.h"
#include "translations/language.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <set>

Q_DECLARE_METATYPE(engine::Counters)
Q_DECLARE_METATYPE(engine::Start)

class tst_Engine : public QObject {
    Q_OBJECT

private slots:
    // Its words, numbers and plural forms in English, whatever the machine's language.
    void initTestCase() { language::useEnglish(); }

    // A press flips the pressed cell first, then exactly its orthogonal neighbours on the board.
    void pressFlipsCellAndNeighbours_data() { fixtures::addEveryCell(); }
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
        auto names = [](int cell) {
            QStringList result;
            for (int flipped : engine::flipSet(cell))
                result << board::cellName(flipped);
            return result;
        };
        QCOMPARE(names(0), (QStringList{"a1", "a2", "b1"}));
        QCOMPARE(names(12), (QStringList{"c3", "c2", "c4", "b3", "d3"}));
        QVERIFY(!names(2).contains("e3"));
    }

    // A refresh pass counts the cells whose caption is exactly "OFF"; the board is won when
    // all 25 are, and a neutral cell is never counted, so it keeps the board from being won.
    void darkCountAndWin_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("darkcount");
        QTest::addColumn<bool>("won");
        QTest::newRow("all lit") << fixtures::allLit << 0 << false;
        QTest::newRow("all dark") << fixtures::allDark << 25 << true;
        QTest::newRow("one press from dark") << fixtures::oneFromDark << 20 << false;
        QTest::newRow("a lone lit corner") << fixtures::loneCorner << 24 << false;
        QTest::newRow("the sample board") << fixtures::sample << 13 << false;
        QTest::newRow("24 dark and one neutral")
            << QStringList{".....", ".....", "..?..", ".....", "....."} << 24 << false;
        QTest::newRow("all neutral") << QStringList{"     ", "     ", "     ", "     ", "     "} << 0 << false;
    }
    void darkCountAndWin()
    {
        QFETCH(QStringList, board);
        QFETCH(int, darkcount);
        QFETCH(bool, won);
        const qint16 counted = engine::darkCount(fixtures::captionsFromRows(board));
        QCOMPARE(counted, qint16(darkcount));
        QCOMPARE(engine::isWon(counted), won);
    }

    // The win test asks for all 25 cells dark, no fewer and no more.
    void winNeedsExactly25()
    {
        QVERIFY(engine::isWon(25));
        QVERIFY(!engine::isWon(24));
        QVERIFY(!engine::isWon(26));
        QVERIFY(!engine::isWon(0));
    }

    // A level start resets the seconds alone; the "Game" button all four counters; a load
    // all four, with the clock at 1.
    void whatAStartResets_data()
    {
        using engine::Counters;
        using engine::Start;
        QTest::addColumn<Start>("start");
        QTest::addColumn<Counters>("before");
        QTest::addColumn<Counters>("after");
        const Counters playing{.score = -40, .seconds = 17, .darkcount = 3, .moves = 9};
        QTest::newRow("level start") << Start::Level << playing
                                     << Counters{.score = -40, .seconds = 0, .darkcount = 3, .moves = 9};
        QTest::newRow("Game button") << Start::NewGame << playing
                                     << Counters{.score = 0, .seconds = 0, .darkcount = 0, .moves = 0};
        QTest::newRow("load") << Start::Load << playing
                              << Counters{.score = 0, .seconds = 1, .darkcount = 0, .moves = 0};
        QTest::newRow("level start from nothing") << Start::Level << Counters{} << Counters{};
        QTest::newRow("load from nothing")
            << Start::Load << Counters{} << Counters{.score = 0, .seconds = 1, .darkcount = 0, .moves = 0};
    }
    void whatAStartResets()
    {
        QFETCH(engine::Start, start);
        QFETCH(engine::Counters, before);
        QFETCH(engine::Counters, after);
        const engine::Counters counted = engine::countersAt(start, before);
        QCOMPARE(counted.score, after.score);
        QCOMPARE(counted.seconds, after.seconds);
        QCOMPARE(counted.darkcount, after.darkcount);
        QCOMPARE(counted.moves, after.moves);
    }

    // A win shows "You win!! Your score was " and the score in plain decimal.
    void winMessage_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("message");
        QTest::newRow("at a win") << 2318 << "You win!! Your score was 2318";
        QTest::newRow("negative") << -4 << "You win!! Your score was -4";
        QTest::newRow("zero") << 0 << "You win!! Your score was 0";
    }
    void winMessage()
    {
        QFETCH(int, score);
        QFETCH(QString, message);
        QCOMPARE(engine::winMessage(score), message);
    }

    // After the score, a win offers the next level when its file is there, then "Play
    // again?"; Yes to the offer starts the next level, Yes to the replay the level won, and
    // No to both leaves the board idle one level on.
    void winOutcomes_data()
    {
        QTest::addColumn<int>("won");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("lookedFor");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("starts");
        const QStringList both{"level1.lev", "level2.lev"};
        const QString offer = "load level2.lev?";
        const QString replay = "Play again?";
        QTest::newRow("next there, Yes") << 1 << both << QList{true} << QStringList{"level2.lev"} << QStringList{offer}
                                         << 2 << true;
        QTest::newRow("next there, No, Yes")
            << 1 << both << QList{false, true} << QStringList{"level2.lev"} << QStringList{offer, replay} << 1 << true;
        QTest::newRow("next there, No, No") << 1 << both << QList{false, false} << QStringList{"level2.lev"}
                                            << QStringList{offer, replay} << 2 << false;
        QTest::newRow("next missing, Yes") << 1 << QStringList{"level1.lev"} << QList{true} << QStringList{"level2.lev"}
                                           << QStringList{replay} << 1 << true;
        QTest::newRow("next missing, No") << 1 << QStringList{"level1.lev"} << QList{false} << QStringList{"level2.lev"}
                                          << QStringList{replay} << 2 << false;
        QTest::newRow("twelfth to thirteenth")
            << 12 << QStringList{"level13.lev"} << QList{true} << QStringList{"level13.lev"}
            << QStringList{"load level13.lev?"} << 13 << true;
        QTest::newRow("past the last file")
            << 5 << both << QList{false} << QStringList{"level6.lev"} << QStringList{replay} << 6 << false;
        QTest::newRow("last level number, Yes") << 32767 << QStringList{"level32767.lev"} << QList{true}
                                                << QStringList{} << QStringList{replay} << 32767 << true;
        QTest::newRow("last level number, No") << 32767 << QStringList{"level32767.lev"} << QList{false}
                                               << QStringList{} << QStringList{replay} << 32767 << false;
    }
    void winOutcomes()
    {
        QFETCH(int, won);
        QFETCH(QStringList, files);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, lookedFor);
        QFETCH(QStringList, asked);
        QFETCH(int, loads);
        QFETCH(bool, starts);
        QStringList looked;
        QStringList questions;
        const engine::WinEnd end = engine::afterWin(
            qint16(won),
            [&](const QString &file) {
                looked << file;
                return files.contains(file);
            },
            [&](const QString &question) {
                questions << question;
                return !answers.isEmpty() && answers.takeFirst();
            });
        QCOMPARE(looked, lookedFor);
        QCOMPARE(questions, asked);
        QVERIFY(answers.isEmpty());
        QCOMPARE(end.loads, qint16(loads));
        QCOMPARE(end.starts, starts);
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
        QTest::newRow("dark count past 16 bits") << 400 << 0 << 0 << 40000;
        QTest::newRow("most negative dark count") << -32768 << 0 << 0 << -3276800;
        QTest::newRow("moves at their limit") << 25 << limit << 0 << 2500 - 2 * limit;
        QTest::newRow("both counters at their limit") << 25 << limit << limit << least;
        QTest::newRow("held at the bottom") << -32768 << most << most << least;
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
        QCOMPARE(engine::countOne(std::numeric_limits<qint32>::max()), board::counterLimit);
    }

    // The level number grows by one and stops at 32767.
    void levelNumberStopsAt32767()
    {
        QCOMPARE(engine::nextLevel(1), qint16(2));
        QCOMPARE(engine::nextLevel(-1), qint16(0));
        QCOMPARE(engine::nextLevel(32766), qint16(32767));
        QCOMPARE(engine::nextLevel(32767), qint16(32767));
    }
};

QTEST_GUILESS_MAIN(tst_Engine)
#include "tst_engine.moc"
