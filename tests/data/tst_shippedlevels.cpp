// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/levelfilename.h"
#include "engine/counters.h"
#include "files/levelfile.h"
#include "game/frmquenchwick.h"
#include "solver/boardbits.h"
#include "solver/solver.h"
#include "tests/support/gamewindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"
#include "tools/levelmaker/colourscheme.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <map>

using solver::Cells;
using tk::Answer;

namespace {

const QString shippedFolder = QStringLiteral(QUENCHWICK_DATA_DIR);
const QString solutionsFile = QStringLiteral(QUENCHWICK_SOLUTIONS);

// The numbered level files of the shipped folder, level1.lev on, up to the first gap.
QStringList numberedLevels()
{
    QStringList levels;
    for (qint16 number = 1; QFileInfo(QDir(shippedFolder).filePath(board::levelFileName(number))).isFile(); ++number)
        levels << board::levelFileName(number);
    return levels;
}

// The recorded solutions, by level file name; a line that names no cells fails the test.
std::map<QString, Cells> recordedSolutions()
{
    std::map<QString, Cells> solutions;
    QFile file(solutionsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTest::qFail(qPrintable(file.errorString()), __FILE__, __LINE__);
        return solutions;
    }
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QString fileName = line.section(u' ', 0, 0);
        const auto cells = solver::cellsNamed(line.section(u' ', 1));
        if (!cells)
            QTest::qFail(qPrintable(QStringLiteral("no cells in: ") + line), __FILE__, __LINE__);
        solutions[fileName] = cells.value_or(0);
    }
    return solutions;
}

files::levelrecord shippedLevel(const QString &fileName)
{
    QString error;
    const auto record = files::readLevelFile(QDir(shippedFolder).filePath(fileName), &error);
    if (!record)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return record.value_or(files::levelrecord{});
}

int shortestPresses(const files::levelrecord &level)
{
    const auto lit = solver::litCells(level.captions);
    const auto solution = lit ? solver::shortestSolution(*lit) : std::nullopt;
    return solution ? std::popcount(*solution) : -1;
}

} // namespace

class tst_ShippedLevels : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

    void addLevelRows()
    {
        QTest::addColumn<QString>("fileName");
        for (const QString &fileName : numberedLevels())
            QTest::newRow(qPrintable(fileName)) << fileName;
    }

private slots:
    void initTestCase()
    {
        // The game plays the shipped files where a player has them: in a copy of the folder.
        harness.enterNewFolder();
        const QDir shipped(shippedFolder);
        for (const QString &name : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), name));
    }

    // Unanswered boxes are cleared before they are reported, so one failing level leaves the next alone.
    void cleanup() { harness.checkLeftClean(); }

    // The levels are numbered from level1.lev to at least level20.lev without a gap, and
    // every other level file of the folder is one of them.
    void levelsAreNumberedWithoutGaps()
    {
        const QStringList numbered = numberedLevels();
        QVERIFY2(numbered.size() >= 20, qPrintable(numbered.join(u' ')));
        QStringList all = QDir(shippedFolder).entryList({QStringLiteral("*.lev")}, QDir::Files);
        for (const QString &fileName : numbered)
            all.removeOne(fileName);
        QCOMPARE(all, QStringList());
    }

    // Every level file parses as a level of "ON" and "OFF" cells in colour codes that stand
    // apart, has a lit cell to start with, and can be won.
    void levelCanBeWon_data() { addLevelRows(); }
    void levelCanBeWon()
    {
        QFETCH(QString, fileName);
        const files::levelrecord level = shippedLevel(fileName);
        QVERIFY(!level.name.isEmpty());
        const QString colours = levelmaking::schemeProblem({level.litestr, level.darkstr, level.backstr});
        QVERIFY2(colours.isEmpty(), qPrintable(colours));
        const auto lit = solver::litCells(level.captions);
        QVERIFY(lit);
        QVERIFY(*lit != 0);
        QVERIFY(solver::canWin(*lit));
    }

    // A level's recorded solution darkens its board, with as few presses as the solver's shortest.
    void recordedSolutionIsShortest_data() { addLevelRows(); }
    void recordedSolutionIsShortest()
    {
        QFETCH(QString, fileName);
        const auto solutions = recordedSolutions();
        QVERIFY(solutions.contains(fileName));
        const Cells recorded = solutions.at(fileName);
        const files::levelrecord level = shippedLevel(fileName);
        QCOMPARE(std::optional(solver::flips(recorded)), solver::litCells(level.captions));
        QCOMPARE(std::popcount(recorded), shortestPresses(level));
    }

    // Pressing a level's recorded solution on the game's window wins it at the last press, and not before.
    void recordedSolutionWinsInTheGame_data() { addLevelRows(); }
    void recordedSolutionWinsInTheGame()
    {
        QFETCH(QString, fileName);
        const Cells solution = recordedSolutions()[fileName];
        const files::levelrecord level = shippedLevel(fileName);

        game::frmquenchwick game;
        game.show();
        game.loads = qint16(fileName.mid(5).chopped(4).toShort());
        fixtures::pressGameButton(game);
        QCOMPARE(fixtures::boardOf(game), fixtures::rowsFromCaptions(level.captions));
        QVERIFY(game.a1.enabled());

        harness.answerer.queue(Answer::Ok);
        if (QFileInfo::exists(board::levelFileName(engine::nextLevel(game.loads))))
            harness.answerer.queue(Answer::No); // the next level's offer
        harness.answerer.queue(Answer::No);     // "Play again?"
        for (int cell = 0, left = std::popcount(solution); cell < board::cellCount; ++cell) {
            if (!((solution >> cell) & 1))
                continue;
            QVERIFY2(harness.answerer.shown().isEmpty(), "won before the last press");
            (game.*game::frmquenchwick::cellTable[std::size_t(cell)].click)();
            --left;
            QCOMPARE(game.a1.enabled(), left > 0);
        }
        QCOMPARE(game.darkcount, qint16(board::cellCount));
        QVERIFY(harness.answerer.takeShown().text.startsWith(QStringLiteral("You win!! Your score was ")));
    }

    // The levels get no easier as they go, start with a few presses and end with the hardest boards there are.
    void levelsRiseToTheHardestBoards()
    {
        QList<int> presses;
        QStringList shown;
        for (const QString &fileName : numberedLevels()) {
            presses << shortestPresses(shippedLevel(fileName));
            shown << QString::number(presses.last());
        }
        QVERIFY(!presses.isEmpty());
        QVERIFY2(std::is_sorted(presses.begin(), presses.end()), qPrintable(shown.join(u' ')));
        QVERIFY2(presses.first() <= 3, qPrintable(shown.join(u' ')));

        int hardest = 0;
        for (Cells board = 0; board <= solver::allCells; ++board)
            if (const auto solution = solver::shortestSolution(board))
                hardest = std::max(hardest, std::popcount(*solution));
        QCOMPARE(presses.last(), hardest);
    }

    // No two levels share a colour scheme or a board.
    void eachLevelIsItsOwn()
    {
        QList<levelmaking::ColourScheme> schemes;
        QList<std::array<QString, board::cellCount>> boards;
        for (const QString &fileName : numberedLevels()) {
            const files::levelrecord level = shippedLevel(fileName);
            const levelmaking::ColourScheme scheme{level.litestr, level.darkstr, level.backstr};
            QVERIFY2(!schemes.contains(scheme), qPrintable(fileName));
            QVERIFY2(!boards.contains(level.captions), qPrintable(fileName));
            schemes << scheme;
            boards << level.captions;
        }
    }

    // The shipped levels and their recorded solutions are exactly what the level maker makes.
    void levelMakerMakesTheShippedFiles()
    {
        QTemporaryDir made;
        QVERIFY(made.isValid());
        const QString madeSolutions = made.filePath(QStringLiteral("solutions.txt"));
        QProcess maker;
        maker.start(QStringLiteral(QUENCHWICK_LEVELMAKER), {made.path(), madeSolutions});
        QVERIFY(maker.waitForFinished(60000));
        QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0, maker.readAllStandardError());

        const QStringList madeLevels = QDir(made.path()).entryList({QStringLiteral("*.lev")}, QDir::Files, QDir::Name);
        QCOMPARE(madeLevels, QDir(shippedFolder).entryList({QStringLiteral("*.lev")}, QDir::Files, QDir::Name));
        for (const QString &fileName : madeLevels)
            QVERIFY2(fixtures::readBytes(made.filePath(fileName))
                         == fixtures::readBytes(QDir(shippedFolder).filePath(fileName)),
                     qPrintable(fileName));
        QCOMPARE(fixtures::readBytes(madeSolutions), fixtures::readBytes(solutionsFile));
    }
};

QTEST_MAIN(tst_ShippedLevels)
#include "tst_shippedlevels.moc"
