// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "solver/boardbits.h"
#include "solver/solver.h"
#include "solver/verdict.h"
#include "translations/language.h"

#include <QTest>

#include <bit>

using solver::Cells;

namespace {

using Captions = std::array<QString, board::cellCount>;

// Bits follow cell order, five to a column letter: c3 is 2 * 5 + 2 = 12, e5 is 4 * 5 + 4 = 24.
constexpr Cells a1 = Cells(1) << 0;
constexpr Cells c3 = Cells(1) << 12;
constexpr Cells e5 = Cells(1) << 24;

// Takes the board by value, so the caller's copy stays as it was and calls can be nested to change
// several cells.
Captions withCaption(Captions captions, int cell, const QString &caption)
{
    captions[std::size_t(cell)] = caption;
    return captions;
}

} // namespace

// Lets a test table hold a whole board. The macro specializes a Qt template, so it stands outside
// the unnamed namespace, and the alias keeps the comma of std::array out of its argument.
Q_DECLARE_METATYPE(Captions)

class tst_Verdict : public QObject {
    Q_OBJECT

private slots:
    // Its words, numbers and plural forms in English, whatever the machine's language.
    void initTestCase() { language::useEnglish(); }

    // The verdict names the fewest presses of a board that can be won, and why one cannot be.
    void describe_data()
    {
        QTest::addColumn<Captions>("captions");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fewest"); // -1: cannot be won

        const Captions allLit = solver::captionsWithLit(solver::allCells);
        QTest::newRow("the editor's start board") << allLit << "Can be won in 15 presses" << 15;
        QTest::newRow("one press from dark")
            << solver::captionsWithLit(solver::flips(c3)) << "Can be won in 1 press" << 1;
        QTest::newRow("two presses from dark")
            << solver::captionsWithLit(solver::flips(a1 | e5)) << "Can be won in 2 presses" << 2;
        QTest::newRow("all dark") << solver::captionsWithLit(0)
                                  << "Won as soon as it starts: every cell is already dark" << 0;
        QTest::newRow("a lone lit corner")
            << solver::captionsWithLit(a1) << "Cannot be won: no set of presses turns every cell dark" << -1;
        QTest::newRow("a neutral cell") << withCaption(allLit, 12, QStringLiteral("on"))
                                        << "Cannot be won: cell c3 is neither ON nor OFF, so it never turns dark" << -1;
        // The inner call empties e5 (24) and the outer one gives a2 (1) a trailing blank, yet the
        // text names a2 first: cell order, not the order of the changes.
        QTest::newRow("two neutral cells, one empty")
            << withCaption(withCaption(solver::captionsWithLit(0), 24, QString()), 1, QStringLiteral("ON "))
            << "Cannot be won: cells a2 e5 are neither ON nor OFF, so they never turn dark" << -1;
    }
    void describe()
    {
        QFETCH(Captions, captions);
        QFETCH(QString, text);
        QFETCH(int, fewest);

        const solver::Verdict verdict = solver::judge(captions);
        QCOMPARE(solver::describe(verdict), text);
        // An all-dark board has a value here, the empty set with 0 presses; only the -1 rows have
        // none.
        QCOMPARE(verdict.presses.has_value(), fewest >= 0);
        if (verdict.presses) {
            QCOMPARE(std::popcount(*verdict.presses), fewest);
            // The presses it names are ones that win the board.
            QCOMPARE(solver::flips(*verdict.presses), *solver::litCells(captions));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Verdict)

#include "tst_verdict.moc"
