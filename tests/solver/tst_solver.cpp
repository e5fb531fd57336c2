// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/words.h"
#include "engine/board.h"
#include "solver/boardbits.h"
#include "solver/boardmaker.h"
#include "solver/solver.h"

#include <QTest>

#include <array>
#include <bit>
#include <random>
#include <vector>

using solver::Cells;

namespace {

constexpr std::uint32_t boardCount = std::uint32_t(1) << board::cellCount;
constexpr std::uint8_t unreachable = 0xFF;

// The fewest presses that light exactly each board from an all-dark one, found by
// trying every press set in Gray-code order, so that each step presses one cell.
// Pressing the same set on the board darkens it again, so this is also what wins it.
std::vector<std::uint8_t> fewestPressesByExhaustiveSearch()
{
    std::array<Cells, board::cellCount> flipsOf{};
    for (int press = 0; press < board::cellCount; ++press)
        for (const int cell : engine::flipSet(press))
            flipsOf[std::size_t(press)] |= Cells(1) << cell;

    std::vector<std::uint8_t> fewest(boardCount, unreachable);
    Cells presses = 0, board = 0;
    fewest[0] = 0;
    for (std::uint32_t step = 1; step < boardCount; ++step) {
        const int press = std::countr_zero(step);
        presses ^= Cells(1) << press;
        board ^= flipsOf[std::size_t(press)];
        fewest[board] = std::min(fewest[board], std::uint8_t(std::popcount(presses)));
    }
    return fewest;
}

// Presses the cells on the captions with the game's move rule.
std::array<QString, board::cellCount> pressed(std::array<QString, board::cellCount> captions, Cells presses)
{
    for (int press = 0; press < board::cellCount; ++press) {
        if (!((presses >> press) & 1))
            continue;
        for (const int cell : engine::flipSet(press))
            captions[std::size_t(cell)] = board::flipped(captions[std::size_t(cell)]);
    }
    return captions;
}

QStringList asList(const std::array<QString, board::cellCount> &captions)
{
    return QStringList(captions.begin(), captions.end());
}

std::vector<Cells> sampleBoards()
{
    std::mt19937 random(7);
    std::vector<Cells> boards{0, solver::allCells, 1, Cells(1) << 12, Cells(1) << 24};
    while (boards.size() < 20000)
        boards.push_back(Cells(random()) & solver::allCells);
    return boards;
}

} // namespace

class tst_Solver : public QObject {
    Q_OBJECT

    std::vector<std::uint8_t> fewest;

private slots:
    void initTestCase() { fewest = fewestPressesByExhaustiveSearch(); }

    // A board can be won exactly when some set of presses darkens it.
    void canWinAgreesWithExhaustiveSearch()
    {
        for (Cells board = 0; board < boardCount; ++board) {
            if (solver::canWin(board) != (fewest[board] != unreachable))
                QFAIL(qPrintable(QStringLiteral("board %1").arg(board, 7, 16, QChar(u'0'))));
        }
    }

    // Exactly a quarter of all boards can be won.
    void aQuarterOfAllBoardsCanBeWon()
    {
        std::uint32_t winnable = 0;
        for (Cells board = 0; board < boardCount; ++board)
            winnable += solver::canWin(board);
        QCOMPARE(winnable, boardCount / 4);
    }

    // The hardest boards take 15 presses, which is as many as the board maker is asked for.
    void hardestBoardsTakeFifteen()
    {
        std::uint8_t hardest = 0;
        for (const std::uint8_t presses : fewest)
            if (presses != unreachable)
                hardest = std::max(hardest, presses);
        QCOMPARE(int(hardest), solver::hardestPresses);
    }

    // The shortest solution has as few presses as the fewest that exhaustive search found,
    // and a board that cannot be won has none.
    void shortestSolutionIsAsShortAsAny()
    {
        for (Cells board = 0; board < boardCount; ++board) {
            const auto solution = solver::shortestSolution(board);
            const int length = solution ? std::popcount(*solution) : unreachable;
            if (length != fewest[board])
                QFAIL(qPrintable(QStringLiteral("board %1: %2 presses, exhaustive search %3")
                                     .arg(board, 7, 16, QChar(u'0'))
                                     .arg(length)
                                     .arg(fewest[board])));
        }
    }

    // Pressing the solution's cells on the board with the game's move rule darkens every cell.
    void solutionWinsWithTheMoveRule()
    {
        const auto allDark = solver::captionsWithLit(0);
        for (const Cells board : sampleBoards()) {
            const auto solution = solver::shortestSolution(board);
            if (!solution)
                continue;
            QCOMPARE(asList(pressed(solver::captionsWithLit(board), *solution)), asList(allDark));
        }
    }

    // The flips of a press set are what the move rule does to an all-dark board.
    void flipsFollowTheMoveRule()
    {
        for (const Cells presses : sampleBoards())
            QCOMPARE(solver::litCells(pressed(solver::captionsWithLit(0), presses)),
                     std::optional(solver::flips(presses)));
    }

    // A board's captions give its lit cells; a neutral caption gives none, as such a board cannot be won.
    void litCellsOfCaptions_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isBoard");
        QTest::newRow("a1 lit") << 0 << "ON" << true;
        QTest::newRow("e5 lit") << 24 << "ON" << true;
        QTest::newRow("c3 dark") << 12 << "OFF" << true;
        QTest::newRow("a1 neutral") << 0 << "X" << false;
        QTest::newRow("e5 lower case") << 24 << "on" << false;
        QTest::newRow("c3 with a blank") << 12 << "OFF " << false;
        QTest::newRow("b2 empty") << 6 << "" << false;
    }
    void litCellsOfCaptions()
    {
        QFETCH(int, cell);
        QFETCH(QString, caption);
        QFETCH(bool, isBoard);
        auto captions = solver::captionsWithLit(0);
        captions[std::size_t(cell)] = caption;
        const auto lit = solver::litCells(captions);
        QCOMPARE(lit.has_value(), isBoard);
        if (isBoard)
            QCOMPARE(*lit, caption == board::lit ? Cells(1) << cell : Cells(0));
    }

    // Captions made from lit cells give back the same cells.
    void captionsRoundTrip()
    {
        for (const Cells board : sampleBoards())
            QCOMPARE(solver::litCells(solver::captionsWithLit(board)), std::optional(board));
    }

    // Cells are named by column letter and row digit, in cell order, one blank apart.
    void cellNames_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("names");
        QTest::newRow("none") << Cells(0) << "";
        QTest::newRow("a1") << Cells(1) << "a1";
        QTest::newRow("a2 and b1") << Cells(0b100010) << "a2 b1";
        QTest::newRow("e5") << (Cells(1) << 24) << "e5";
        QTest::newRow("corners") << Cells(1 | 1 << 4 | 1 << 20 | 1 << 24) << "a1 a5 e1 e5";
    }
    void cellNames()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, names);
        QCOMPARE(solver::cellNames(cells), names);
        QCOMPARE(solver::cellsNamed(names), std::optional(cells));
    }

    // A list with a word that names no cell, or that names a cell twice, names no set of cells.
    void badCellNames_data()
    {
        QTest::addColumn<QString>("names");
        QTest::newRow("f1") << "a1 f1";
        QTest::newRow("a6") << "a6";
        QTest::newRow("a0") << "a0";
        QTest::newRow("upper case") << "A1";
        QTest::newRow("twice") << "c3 b2 c3";
        QTest::newRow("comma") << "a1,b2";
    }
    void badCellNames()
    {
        QFETCH(QString, names);
        QVERIFY(!solver::cellsNamed(names));
    }
};

QTEST_APPLESS_MAIN(tst_Solver)
#include "tst_solver.moc"
