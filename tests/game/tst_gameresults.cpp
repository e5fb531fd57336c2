// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The game's best results: what a win records, and the Best Results window that lists
// them and plays a level from the list.
#include "board/levelfilename.h"
#include "files/nativename.h"
#include "files/savedgame.h"
#include "files/visibletext.h"
#include "game/frmquenchwick.h"
#include "results/resultsrows.h"
#include "results/resultsstore.h"
#include "tests/support/deadline.h"
#include "tests/support/gamewindow.h"
#include "tests/support/heldresultslock.h"
#include "tests/support/namefixtures.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QScrollBar>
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

void press(game::frmquenchwick &game, const QString &cell)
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

QTableWidget *tableOf(game::frmbestresults &window)
{
    return static_cast<QTableWidget *>(window.levels.widget());
}

// Best Results from the Game menu, once it has the keys.
game::frmbestresults &openResults(game::frmquenchwick &game)
{
    game.show();
    fixtures::chooseMenuEntry(game, QStringLiteral("Best Results"));
    auto &window = *game.bestresults.get();
    if (!QTest::qWaitForWindowActive(window.widget()))
        QTest::qFail("Best Results did not become active", __FILE__, __LINE__);
    return window;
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
        game::frmquenchwick game;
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
        QTest::newRow("level 1 on its way")
            << fixtures::oneFromDark << QStringList{"OO...", "O.O..", ".OOO.", "..O..", "....."}
            << QStringList{"a1", "c3"} << true;
        QTest::newRow("another board") << fixtures::loneCorner << oneMoveLevel << QStringList{"a1"} << false;
        // A board saved from a random board or another file, more presses from level 1 than
        // the game's moves.
        QTest::newRow("another winnable board")
            << oneMoveLevel << QStringList{".O.OO", "OO..O", "..OO.", "O.O.O", "OO.OO"}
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
        game::frmquenchwick game;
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

    // A damaged results file is reported once, by name and reason, after the score and the
    // win's questions; play goes on.
    void damagedResultsReportedOnce()
    {
        fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(oneMoveLevel));
        fixtures::writeBytes(results::resultsFileName, "scores\r\n");
        game::frmquenchwick game;
        game.show();
        fixtures::pressGameButton(game);
        for (const Answer answer : {Answer::Ok, Answer::Yes, Answer::Ok, Answer::Ok, Answer::No})
            harness.answerer.queue(answer);
        press(game, QStringLiteral("a1"));
        press(game, QStringLiteral("a1"));
        QStringList texts;
        for (const tk::MessageBoxRequest &shown : harness.answerer.shown())
            texts << shown.text.left(40);
        QCOMPARE(texts, (QStringList{"You win!! Your score was 2496", "Play again?",
                                     "The best results file \"bestresults.txt\" ", "You win!! Your score was 2492",
                                     "Play again?"}));
        QCOMPARE(fixtures::readBytes(results::resultsFileName), QByteArray("scores\r\n"));
        QCOMPARE(kept().size(), std::size_t(1));
    }

    // While another game holds the results, the score and the win's questions come first;
    // then the player is told the win waits, and opening Best Results writes it.
    void heldResultsWaitForBestResults()
    {
        fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        fixtures::pressGameButton(game);
        for (const Answer answer : {Answer::Ok, Answer::No, Answer::Ok})
            harness.answerer.queue(answer);
        {
            fixtures::HeldResultsLock otherGame;
            press(game, QStringLiteral("a1"));
        }
        const qint32 score = shownScore(harness);
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Play again?"));
        QCOMPARE(harness.answerer.takeShown().text,
                 QStringLiteral("The best results cannot be written now: another game in this folder is writing them. "
                                "The wins not written yet are kept and written at the next chance; those not written "
                                "before the game ends are lost."));
        QVERIFY(kept().empty());

        game.Toolbar1.button(0).menuEntry(QStringLiteral("Best Results"))->trigger();
        auto *window = game.bestresults.get();
        QVERIFY(window && window->isOpen());
        QCOMPARE(window->levels.cell(0, 4), QString::number(score));
        QTest::keyClick(tableOf(*window), Qt::Key_Escape);
        QCOMPARE(kept(), (Records{{keyOf(oneMoveLevel), {1, score, 0}}}));
    }

    // A close asked for while a win is recorded closes the game once the win is done; the end
    // is one more try for a win not written yet, whose loss the failure's report already told.
    void closeDuringWinEndsAfterIt_data()
    {
        QTest::addColumn<bool>("stillHeld");
        QTest::newRow("written at the end") << false;
        QTest::newRow("lost at the end") << true;
    }
    void closeDuringWinEndsAfterIt()
    {
        QFETCH(bool, stillHeld);
        fixtures::writeLevel(QStringLiteral("level1.lev"), fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        fixtures::pressGameButton(game);
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No); // "Play again?"
        harness.answerer.queue(Answer::Ok);
        auto otherGame = std::make_unique<fixtures::HeldResultsLock>();
        QCoreApplication::postEvent(game.widget(), new QCloseEvent);
        press(game, QStringLiteral("a1"));
        QVERIFY(!harness.end.ended());
        if (!stillHeld)
            otherGame.reset();
        QCoreApplication::processEvents();
        otherGame.reset();
        QVERIFY(harness.end.ended());
        harness.end.reset();

        const qint32 score = shownScore(harness);
        QStringList texts;
        for (const tk::MessageBoxRequest &shown : harness.answerer.shown())
            texts << shown.text;
        const QString busy = QStringLiteral(
            "The best results cannot be written now: another game in this folder is writing them.");
        QCOMPARE(texts, (QStringList{"Play again?", busy
                                                        + " The wins not written yet are kept and written at the next "
                                                          "chance; those not written before the game ends are lost."}));
        const Records expected = stillHeld ? Records{} : Records{{keyOf(oneMoveLevel), {1, score, 0}}};
        QCOMPARE(kept(), expected);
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
        game::frmquenchwick game;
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
        game::frmbestresults *window = game.bestresults.get();
        QVERIFY(window && window->isOpen());
        QTRY_COMPARE(QApplication::activeWindow(), window->widget());
        QCOMPARE(window->caption(), QStringLiteral("Best Results"));
        QVERIFY(!game.tmr.enabled());
        QVERIFY(!game.enabled());

        QTableWidget *table = tableOf(*window);
        QStringList header;
        for (int column = 0; column < table->columnCount(); ++column)
            header << table->horizontalHeaderItem(column)->text();
        QCOMPARE(header, (QStringList{"Level", "Name", "Par", "Fewest presses", "Best score", "Fastest time (seconds)",
                                      "At par"}));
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

    // Opened with no level in play, the window opens on the lowest numbered level with no
    // win on record, so a new launch, Ctrl+H and Return go on where the player left off;
    // opened during play, on the level file in play.
    void opensWherePlayerLeftOff_data()
    {
        QTest::addColumn<QList<int>>("won");  // the numbered levels with a win on record
        QTest::addColumn<QString>("playing"); // the file in play when it opens; none for a new launch
        QTest::addColumn<QString>("opening");
        QTest::newRow("nothing won") << QList<int>{} << QString() << "level1.lev";
        QTest::newRow("1 to 7 won") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QString() << "level8.lev";
        QTest::newRow("a gap") << QList<int>{1, 2, 4} << QString() << "level3.lev";
        QTest::newRow("all won") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QString() << "cross.lev";
        QTest::newRow("playing level 2") << QList<int>{1, 2, 3} << "level2.lev"
                                         << "level2.lev";
        QTest::newRow("playing another file") << QList<int>{1} << "cross.lev"
                                              << "cross.lev";
        QTest::newRow("playing a random board") << QList<int>{1} << "random"
                                                << "level2.lev";
    }
    void opensWherePlayerLeftOff()
    {
        QFETCH(QList<int>, won);
        QFETCH(QString, playing);
        QFETCH(QString, opening);
        // Each level a board of its own, so that each has a record of its own.
        fixtures::writeLevel(QStringLiteral("cross.lev"), fixtures::level(fixtures::loneCorner));
        QStringList reports;
        for (int number = 1; number <= 10; ++number) {
            auto captions = fixtures::captionsFromRows(fixtures::allDark);
            captions[std::size_t(number)] = board::lit;
            const QString file = QStringLiteral("level%1.lev").arg(number);
            fixtures::writeLevel(file,
                                 {file, QStringLiteral("yl1"), QStringLiteral("bl4"), QStringLiteral("wl2"), captions});
            if (won.contains(number))
                QVERIFY(results::ResultsStore().record(*results::boardKey(captions), {{}, 2400, 30}, reports));
        }
        QCOMPARE(reports, QStringList());

        game::frmquenchwick game;
        game.show();
        if (playing == u"random") {
            fixtures::chooseMenuEntry(game, QStringLiteral("Random Board"));
            game.boardorder.prompt()->OK_Click();
        } else if (!playing.isEmpty()) {
            QVERIFY(game.playLevel(playing));
        }
        QVERIFY(QTest::qWaitForWindowActive(game.widget()));
        QTest::keyClick(game.widget(), Qt::Key_H, Qt::ControlModifier);
        auto *window = game.bestresults.get();
        QVERIFY(window && window->isOpen());
        QCOMPARE(window->levels.cell(window->levels.currentRow(), 0), opening);
        QTRY_COMPARE(QApplication::activeWindow(), window->widget());
        QTest::keyClick(tableOf(*window), Qt::Key_Return);
        QVERIFY(!window->isOpen());
        QVERIFY(game.a1.enabled());
        if (const auto number = board::levelNumberOf(opening))
            QCOMPARE(game.loads, *number);
    }

    // Home and End go to the first and the last row.
    void homeAndEnd()
    {
        for (const char *file : {"a.lev", "b.lev", "c.lev", "d.lev"})
            fixtures::writeLevel(file, fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        auto &window = openResults(game);
        QTableWidget *table = tableOf(window);
        window.levels.setCurrentRow(1);
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(window.levels.currentRow(), 3);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(window.levels.currentRow(), 0);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
        window.Close_Click();
    }

    // With the shipped levels and one that cannot be won, the table fits its window at its
    // first size: every column shows whole, with no scroll bar across.
    void tableFitsShippedLevels()
    {
        const QDir shipped(QStringLiteral(QUENCHWICK_DATA_DIR));
        for (const QString &file : shipped.entryList({QStringLiteral("*.lev")}, QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(file), file));
        fixtures::writeLevel(QStringLiteral("lonely.lev"), fixtures::level(fixtures::loneCorner));
        QStringList reports;
        QVERIFY(results::ResultsStore().record(*results::boardKey(fixtures::level(oneMoveLevel).captions),
                                               {1, -99999, 99999}, reports));
        fixtures::writeLevel(QStringLiteral("won.lev"), fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        auto &window = openResults(game);
        QTableWidget *table = tableOf(window);
        QCOMPARE(table->rowCount(), 22);
        QCOMPARE(window.levels.cell(20, 2), QStringLiteral("cannot be won"));
        QCOMPARE(window.levels.cell(21, 6), QStringLiteral("Yes"));
        const QHeaderView *header = table->horizontalHeader();
        QVERIFY(header->length() <= table->viewport()->width());
        for (int column = 0; column < header->count(); ++column)
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        window.Close_Click();
    }

    // Playing a numbered level from the window starts it as the Game button does, at its
    // number, so its win offers the next; any other file starts as Load Level starts it.
    void playingContinuesWalk_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<qint16>("loads");
        QTest::addColumn<qint32>("seconds");
        QTest::newRow("level 7 by Return") << "level7.lev"
                                           << "Return" << qint16(7) << 0;
        QTest::newRow("level 7 by double-click") << "level7.lev"
                                                 << "double-click" << qint16(7) << 0;
        QTest::newRow("other file by Play") << "cross.lev"
                                            << "Play" << qint16(1) << 1;
        QTest::newRow("leading zero is no number") << "level07.lev"
                                                   << "Return" << qint16(1) << 1;
    }
    void playingContinuesWalk()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(qint16, loads);
        QFETCH(qint32, seconds);
        for (const QString &name : {QString(file), QStringLiteral("level2.lev"), QStringLiteral("level8.lev")})
            fixtures::writeLevel(name, fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        auto &window = openResults(game);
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

    // The window shows file names and level names as the pickers show names: as they are, what
    // would hide or spoof them made visible, a byte that is no UTF-8 as \x and its two hex
    // digits, and a name of megabytes with its ends around "…". A level file far larger than
    // any is no level it reads; one whose name is no UTF-8 plays. The names give way to the
    // figures: however long a name, the table needs no sideways scroll, and a name that fits
    // its column shows whole.
    void namesShownAsTheyAre()
    {
        const fixtures::Deadline deadline;
        const auto named = [](const QString &name) {
            auto level = fixtures::level(oneMoveLevel);
            level.name = name;
            return level;
        };
        fixtures::writeLevel(QStringLiteral("a\\b.lev"), named(QStringLiteral("back\\slash")));
        fixtures::writeLevel(QStringLiteral("evil.lev"), named(QStringLiteral("evil\u202Eabc")));
        fixtures::writeLevel(QStringLiteral("zw.lev"), named(QStringLiteral("a\u200Bb\u2060c")));
        fixtures::writeLevel(QStringLiteral("latin.lev"), named(files::decodedText("Caf\xe9")));
        fixtures::writeLevel(QStringLiteral("long.lev"), named("begin" + QString(60 << 10, u'x') + "end"));
        fixtures::writeSparseNameLevel(QStringLiteral("big.lev"), fixtures::level(oneMoveLevel), 4 << 20);
        const fixtures::NativeLevelFile latin(fixtures::latinName, named(QStringLiteral("Café")));
        game::frmquenchwick game;
        game.show();
        fixtures::chooseMenuEntry(game, QStringLiteral("Best Results"));
        auto &window = *game.bestresults.get();
        QStringList rows;
        for (int row = 0; row < window.levels.rowCount(); ++row)
            rows << window.levels.cell(row, 0) + u'|' + window.levels.cell(row, 1) + u'|' + window.levels.cell(row, 2);
        const QString elided = "begin" + QString(files::shownNameEnds - 5, u'x') + u'…'
                               + QString(files::shownNameEnds - 3, u'x') + "end";
        QCOMPARE(rows, (QStringList{"a\\b.lev|back\\slash|1", "big.lev||cannot be read", "caf\\xE9.lev|Café|1",
                                    "evil.lev|evil\\u202Eabc|1", "latin.lev|Caf\\xE9|1", "long.lev|" + elided + "|1",
                                    "zw.lev|a\\u200Bb\\u2060c|1"}));
        QCOMPARE(harness.answerer.shown().size(), 0);
        auto *table = qobject_cast<QTableView *>(window.levels.widget());
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY(table->columnWidth(0) > table->fontMetrics().horizontalAdvance(QStringLiteral("caf\\xE9.lev")));
        QVERIFY(table->columnWidth(1) < table->fontMetrics().horizontalAdvance(elided));
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);

        window.levels.setCurrentRow(2);
        QTest::mouseClick(window.Play.widget(), Qt::LeftButton);
        QVERIFY(!window.isOpen());
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(fixtures::boardOf(game), oneMoveLevel);
    }
};

QTEST_MAIN(tst_GameResults)
#include "tst_gameresults.moc"
