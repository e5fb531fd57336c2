// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/boardmaker.h"

#include <QTest>

#include <bit>
#include <map>
#include <set>

using solver::BoardMaker;
using solver::Cells;

namespace {

int fewestPresses(Cells lit)
{
    const auto solution = solver::shortestSolution(lit);
    return solution ? std::popcount(*solution) : -1;
}

// How many shortest solutions a board has.
int shortestSolutions(Cells lit)
{
    const Cells one = *solver::shortestSolution(lit);
    int count = 0;
    solver::forEachEquivalent(one, [&](Cells presses) { count += std::popcount(presses) == std::popcount(one); });
    return count;
}

} // namespace

class tst_BoardMaker : public QObject {
    Q_OBJECT

private slots:
    void makesExactlyTheAskedPresses_data();
    void makesExactlyTheAskedPresses();
    void neverTheSameBoardTwiceRunning_data();
    void neverTheSameBoardTwiceRunning();
    void drawsEveryBoardOfOnePress();
    void drawsBoardsEvenlyWhateverTheirShortestSolutions();
    void sameSeedSameBoards();
    void refusesPressesNoBoardTakes_data();
    void refusesPressesNoBoardTakes();
};

void tst_BoardMaker::makesExactlyTheAskedPresses_data()
{
    QTest::addColumn<int>("presses");
    for (int presses = 1; presses <= solver::hardestPresses; ++presses)
        QTest::addRow("%d", presses) << presses;
}

// Every number from 1 to 15 gives boards whose fewest presses are exactly that number.
void tst_BoardMaker::makesExactlyTheAskedPresses()
{
    QFETCH(int, presses);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        BoardMaker maker(seed);
        const auto lit = maker.make(presses);
        QVERIFY(lit);
        QCOMPARE(*lit & ~solver::allCells, Cells(0));
        QCOMPARE(fewestPresses(*lit), presses);
    }
}

void tst_BoardMaker::neverTheSameBoardTwiceRunning_data()
{
    QTest::addColumn<int>("presses");
    // Of 200 boards drawn: only 25 boards take one press and 300 two; the others number
    // thousands, so few of 200 draws repeat one.
    QTest::addColumn<int>("fewestDifferent");
    for (int presses = 1; presses <= solver::hardestPresses; ++presses)
        QTest::addRow("%d", presses) << presses << (presses == 1 ? 25 : presses == 2 ? 120 : 180);
}

// Each call gives another board than the one before, and over many calls many boards.
void tst_BoardMaker::neverTheSameBoardTwiceRunning()
{
    QFETCH(int, presses);
    QFETCH(int, fewestDifferent);
    BoardMaker maker(7);
    std::set<Cells> seen;
    Cells previous = 0;
    constexpr int calls = 200;
    for (int i = 0; i < calls; ++i) {
        const Cells lit = *maker.make(presses);
        QVERIFY(lit != previous);
        previous = lit;
        seen.insert(lit);
    }
    QVERIFY2(seen.size() >= std::size_t(fewestDifferent), qPrintable(QString::number(seen.size())));
}

// Over many draws, each of the 25 one-press boards comes about as often as any other.
void tst_BoardMaker::drawsEveryBoardOfOnePress()
{
    BoardMaker maker(11);
    std::map<Cells, int> drawn;
    constexpr int draws = 25'000;
    for (int i = 0; i < draws; ++i)
        ++drawn[*maker.make(1)];
    QCOMPARE(drawn.size(), std::size_t(25));
    for (const auto &[lit, times] : drawn)
        QVERIFY2(times > 850 && times < 1150, qPrintable(QString::number(times)));
}

// A board with four shortest solutions is drawn no more often than one with two: of the
// 82,614 boards of 14 presses, 36,750 have four, which a draw that favoured them would
// give well over half the time.
void tst_BoardMaker::drawsBoardsEvenlyWhateverTheirShortestSolutions()
{
    BoardMaker maker(13);
    constexpr int draws = 20'000;
    int withFour = 0;
    for (int i = 0; i < draws; ++i)
        withFour += shortestSolutions(*maker.make(14)) == 4;
    const double share = double(withFour) / draws;
    QVERIFY2(share > 0.43 && share < 0.46, qPrintable(QString::number(share)));
}

// Seeded, a maker is repeatable for tests; two seeds draw different boards.
void tst_BoardMaker::sameSeedSameBoards()
{
    BoardMaker first(42), second(42), other(43);
    bool differs = false;
    for (int presses = 1; presses <= solver::hardestPresses; ++presses) {
        const Cells lit = *first.make(presses);
        QCOMPARE(*second.make(presses), lit);
        differs = differs || *other.make(presses) != lit;
    }
    QVERIFY(differs);
}

void tst_BoardMaker::refusesPressesNoBoardTakes_data()
{
    QTest::addColumn<int>("presses");
    QTest::newRow("none") << 0;
    QTest::newRow("more than the hardest") << 16;
    QTest::newRow("all 25") << 25;
    QTest::newRow("negative") << -1;
}

// No board is won in none or in more than 15 presses, so none is made.
void tst_BoardMaker::refusesPressesNoBoardTakes()
{
    QFETCH(int, presses);
    BoardMaker maker(1);
    QVERIFY(!maker.make(presses));
}

QTEST_APPLESS_MAIN(tst_BoardMaker)
#include "tst_boardmaker.moc"
