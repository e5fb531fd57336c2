// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The game's best results: what a win records, and the Best Results window that lists
// them and plays a level from the list.
#include "files/savedgame.h"
#include "game/frmquenchwick.h"
#include "results/resultsstore.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using results::BestRecord;
using results::Records;
using tk::Answer;
using tk::testing::fireTimer;

namespace {

using fixtures::oneMoveLevel;

QString keyOf(const QStringList &rows)
{
    return results::boardKey(fixtures::captionsFromRows(rows)).value_or(QString());
}

Records kept()
{
    QStringList reports;
    const Records records = results::ResultsStore().read(reports);
    if (!reports.isEmpty())
        QTest::qFail(qPrintable(reports.join(u' ')), __FILE__, __LINE__);
    return records;
}

void press(frmquenchwick &game, const QString &cell)
{
    fixtures::cellsOf(game)[std::size_t(board::cellNamed(cell).value())]->press();
}

// The score the win box showed.
qint32 shownScore(fixtures::TestBench &harness)
{
    const QString text = harness.answerer.takeShown().text;
    const QString prefix = QStringLiteral("You win!! Your score was ");
    if (!text.startsWith(prefix))
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    return text.mid(prefix.size()).toInt();
}

QTableWidget *tableOf(frmbestresults &window)
{
    return static_cast<QTableWidget *>(window.levels.widget());
}

} // namespace

class tst_GameResults : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // A win records the cell presses since the level's start, not the moves counted since the
    // Game button, the score the win box shows and the seconds, each improved on its own.
    void winRecordsPressesScoreTime_data()
    {
        QTest::addColumn<QList<int>>("detours"); // pairs of presses that undo each other, per play
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("fastest");
        QTest::newRow("one win") << QList<int>{2} << QList<int>{3} << 5 << 3;
        QTest::newRow("fewer presses, then faster") << QList<int>{0, 2} << QList<int>{6, 1} << 1 << 1;
        QTest::newRow("worse in all but time") << QList<int>{1, 3} << QList<int>{9, 2} << 3 << 2;
    }
    void winRecordsPressesScoreTime()
    {
        QFETCH(QList<int>, detours);
        QFETCH(QList<int>, ticks);
        QFETCH(int, fewest);
        QFETCH(int, fastest);
        fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(oneMoveLevel));
        frmquenchwick game;
        game.show();
        fixtures::pressGameButton(game);
        qint32 bestScore = std::numeric_limits<qint32>::min();
        for (qsizetype play = 0; play < detours.size(); ++play) {
            for (int detour = 0; detour < detours[play]; ++detour) {
                press(game, QStringLiteral("c3"));
                press(game, QStringLiteral("c3"));
            }
            for (int tick = 0; tick < ticks[play]; ++tick)
                QVERIFY(fireTimer(game.tmr));
            harness.answerer.queue(Answer::Ok);
            harness.answerer.queue(play + 1 < detours.size() ? Answer::Yes : Answer::No); // "Play again?"
            press(game, QStringLiteral("a1"));
            bestScore = std::max(bestScore, shownScore(harness));
            harness.answerer.takeShown();
        }
        QCOMPARE(kept(), (Records{{keyOf(oneMoveLevel), {fewest, bestScore, fastest}}}));
    }

    // A level continued from a saved game records its score and time but no presses, and
    // only for the level the game was saved in: the numbered level of the saved level number,
    // when no more presses than the saved moves lead from its board to the saved one.
    void savedGameRecordsNoPresses_data()
    {
        QTest::addColumn<QStringList>("level"); // level1.lev; empty for none
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("winning");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("level 1 on its way") << fixtures::oneFromDark
                                            << QStringList{"OO...", "O.O..", ".OOO.", "..O..", "....."}
                                            << QStringList{"a1", "c3"} << true;
        QTest::newRow("another board") << fixtures::loneCorner << oneMoveLevel << QStringList{"a1"} << false;
        // A board saved from a random board or another file, more presses from level 1 than
        // the game's moves.
        QTest::newRow("another winnable board") << oneMoveLevel
                                                << QStringList{".O.OO", "OO..O", "..OO.", "O.O.O", "OO.OO"}
                                                << QStringList{"a5", "e1", "e5", "c3", "b2"} << false;
        QTest::newRow("no level file") << QStringList() << oneMoveLevel << QStringList{"a1"} << false;
    }
    void savedGameRecordsNoPresses()
    {
        QFETCH(QStringList, level);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, winning);
        QFETCH(bool, recorded);
        if (!level.isEmpty())
            fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(level));
        QString error;
        QVERIFY(files::writeSavedGameFile("mine.sav", {fixtures::level(saved), 20, 4, 21, 1}, &error));
        frmquenchwick game;
        game.show();
        QVERIFY(game.loadgame(QStringLiteral("mine.sav")));
        QVERIFY(fireTimer(game.tmr));
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No); // "Play again?"
        for (const QString &cell : winning)
            press(game, cell);
        const qint32 score = shownScore(harness);
        harness.answerer.takeShown();
        const Records expected = recorded ? Records{{keyOf(level), {{}, score, 21}}} : Records{};
        QCOMPARE(kept(), expected);
    }

    // A damaged results file is reported once, by name and reason; play goes on.
    void damagedResultsReportedOnce()
    {
        fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(oneMoveLevel));
        fixtures::writeBytes(results::resultsFileName, "scores\r\n");
        frmquenchwick game;
        game.show();
        fixtures::pressGameButton(game);
        for (const Answer answer : {Answer::Ok, Answer::Ok, Answer::Yes, Answer::Ok, Answer::No})
            harness.answerer.queue(answer);
        press(game, QStringLiteral("a1"));
        press(game, QStringLiteral("a1"));
        QStringList texts;
        for (const tk::MessageBoxRequest &shown : harness.answerer.shown())
            texts << shown.text.left(40);
        QCOMPARE(texts, (QStringList{"The best results file \"bestresults.txt\" ", "You win!! Your score was 2496",
                                     "Play again?", "You win!! Your score was 2492", "Play again?"}));
        QCOMPARE(fixtures::readBytes(results::resultsFileName), QByteArray("scores\r\n"));
        QCOMPARE(kept().size(), std::size_t(1));
    }

    // "Best Results", above a separator and "Exit" in the Game menu, opens with Ctrl+H a
    // window of the level files in the picker's order, on the level the walk has come to,
    // that holds the clock until Escape.
    void windowListsLevelsAndHoldsClock()
    {
        fixtures::writeLevel(QStringLiteral("level10.lev"), fixtures::level(fixtures::loneCorner));
        fixtures::writeLevel(QStringLiteral("level2.lev"), fixtures::level(fixtures::allLit));
        auto named = fixtures::level(oneMoveLevel);
        named.name = QStringLiteral("Corner cut");
        fixtures::writeLevel(QStringLiteral("level1.lev"), named);
        frmquenchwick game;
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(game.widget()));
        fixtures::pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::Yes); // "load level2.lev?"
        press(game, QStringLiteral("a1"));
        const qint32 score = shownScore(harness);
        harness.answerer.reset();

        const QAction *entry = game.Toolbar1.button(0).menuEntry(QStringLiteral("Best Results"));
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        const QList<QAction *> entries = game.Toolbar1.button(0).widget()->menu()->actions();
        QCOMPARE(entries.indexOf(entry) + 2, entries.size() - 1);
        QVERIFY(entries.at(entries.size() - 2)->isSeparator());

        QTest::keyClick(game.widget(), Qt::Key_H, Qt::ControlModifier);
        frmbestresults *window = game.bestresults.get();
        QVERIFY(window && window->isOpen());
        QTRY_COMPARE(QApplication::activeWindow(), window->widget());
        QCOMPARE(window->caption(), QStringLiteral("Best Results"));
        QVERIFY(!game.tmr.enabled());
        QVERIFY(!game.enabled());

        QTableWidget *table = tableOf(*window);
        QStringList header;
        for (int column = 0; column < table->columnCount(); ++column)
            header << table->horizontalHeaderItem(column)->text();
        QCOMPARE(header, (QStringList{"Level", "Name", "Par", "Fewest presses", "Best score",
                                      "Fastest time (seconds)", "At par"}));
        QStringList rows;
        for (int row = 0; row < window->levels.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << window->levels.cell(row, column);
            rows << cells.join(u'|');
        }
        QCOMPARE(rows, (QStringList{"level1.lev|Corner cut|1|1|" + QString::number(score) + "|0|Yes",
                                    "level2.lev|fixture|15||||", "level10.lev|fixture|cannot be won||||"}));
        // The walk has come to level 2, so Return would go on with it.
        QCOMPARE(window->levels.currentRow(), 1);
        // A screen reader reads it as a table, cell by cell, under its column's header and with its name.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(table);
        QVERIFY(reader && reader->tableInterface());
        QCOMPARE(reader->role(), QAccessible::Table);
        QCOMPARE(reader->tableInterface()->columnCount(), 7);
        QAccessibleInterface *parCell = reader->tableInterface()->cellAt(2, 2);
        QVERIFY(parCell);
        QCOMPARE(parCell->text(QAccessible::Name), QStringLiteral("Par cannot be won"));
        QAccessibleInterface *parHeader = parCell->tableCellInterface()->columnHeaderCells().value(0);
        QVERIFY(parHeader);
        // Qt hands the header cell over without keeping it; its cache keeps it from here on.
        QAccessible::registerAccessibleInterface(parHeader);
        QCOMPARE(parHeader->text(QAccessible::Name), QStringLiteral("Par"));

        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!window->isOpen());
        QVERIFY(game.tmr.enabled());
        QVERIFY(game.enabled());
    }

    // Playing a numbered level from the window starts it as the Game button does, at its
    // number, so its win offers the next; any other file starts as Load Level starts it.
    void playingContinuesWalk_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint16>("loads");
        QTest::addColumn<qint32>("seconds");
        QTest::newRow("level 7 by Return") << "level7.lev" << "Return" << qint16(7) << 0;
        QTest::newRow("level 7 by double-click") << "level7.lev" << "double-click" << qint16(7) << 0;
        QTest::newRow("other file by Play") << "cross.lev" << "Play" << qint16(1) << 1;
        QTest::newRow("leading zero is no number") << "level07.lev" << "Return" << qint16(1) << 1;
    }
    void playingContinuesWalk()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(qint16, loads);
        QFETCH(qint32, seconds);
        for (const QString &name : {QString(file), QStringLiteral("level2.lev"), QStringLiteral("level8.lev")})
            fixtures::writeLevel(name, fixtures::level(oneMoveLevel));
        frmquenchwick game;
        game.show();
        fixtures::chooseMenuEntry(game, QStringLiteral("Best Results"));
        frmbestresults &window = *game.bestresults.get();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        QTableWidget *table = tableOf(window);
        const auto row = table->findItems(file, Qt::MatchExactly).value(0)->row();
        window.levels.setCurrentRow(row);
        if (how == u"Return")
            QTest::keyClick(table, Qt::Key_Return);
        if (how == u"double-click") {
            // As the player's mouse does: a click, then the second press that makes it double.
            const QPoint at = table->visualRect(table->model()->index(row, 1)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        }
        if (how == u"Play")
            QTest::mouseClick(window.Play.widget(), Qt::LeftButton);

        QVERIFY(!window.isOpen());
        QVERIFY(game.enabled());
        QCOMPARE(game.loads, loads);
        QCOMPARE(game.seconds, seconds);
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
        QVERIFY(game.tmr.enabled() && game.tmr.interval() == 1000);

        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No); // the next level
        harness.answerer.queue(Answer::No); // "Play again?"
        press(game, QStringLiteral("a1"));
        harness.answerer.takeShown();
        QCOMPARE(harness.answerer.takeShown().text, "load level" + QString::number(loads + 1) + ".lev?");
        harness.answerer.takeShown();
        QCOMPARE(kept().at(keyOf(oneMoveLevel)).presses, std::optional<qint32>(1));
    }
};

QTEST_MAIN(tst_GameResults)
#include "tst_gameresults.moc"
