// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "files/levelfile.h"
#include "results/resultsstore.h"
#include "solver/boardbits.h"
#include "solver/verdict.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <bit>

using namespace fixtures;
using makeboard::MakeBoardPrompt;

namespace {

// The fewest presses that win the captions; -1 when none does.
int fewestPresses(std::span<const QString, board::cellCount> captions)
{
    const solver::Verdict verdict = solver::judge(captions);
    return verdict.presses ? std::popcount(*verdict.presses) : -1;
}

// The colour values of the first shipped level, read from the file that ships.
std::array<tk::ColorValue, 3> firstShippedColours()
{
    QString error;
    const auto level = files::readLevelFile(QStringLiteral(QUENCHWICK_DATA_DIR "/level1.lev"), &error);
    if (!level)
        qFatal("%s", qPrintable(error));
    return {*colours::valueOfCode(level->litestr), *colours::valueOfCode(level->darkstr),
            *colours::valueOfCode(level->backstr)};
}

// Types the number into the prompt and leaves it by OK, or by Return.
void answer(MakeBoardPrompt &prompt, const QString &number, bool byReturn = false)
{
    prompt.number.setText(number);
    if (byReturn)
        QVERIFY(leave(prompt, Way::Return));
    else
        prompt.OK_Click();
}

// Plays a random board of that many presses, as the player asks for one.
void playRandomBoard(game::frmquenchwick &game, const QString &presses)
{
    chooseMenuEntry(game, QStringLiteral("Random Board"));
    answer(*game.boardorder.prompt(), presses);
}

// Opens the prompt as the player does in either program, the game with a level in play.
makeboard::BoardOrder &askForBoard(bool inGame, game::frmquenchwick &game, frmtilewright &editor)
{
    if (inGame) {
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, QStringLiteral("Random Board"));
        return game.boardorder;
    }
    editor.show();
    editor.Make_Click();
    return editor.boardorder;
}

// The ways out of the prompt that change nothing.
enum class Cancel { Button, Escape, CloseRequest };

void cancel(MakeBoardPrompt &prompt, Cancel way)
{
    switch (way) {
    case Cancel::Button:
        prompt.Cancel_Click();
        break;
    case Cancel::Escape:
        QVERIFY(leave(prompt, Way::Escape));
        break;
    case Cancel::CloseRequest:
        QVERIFY(leave(prompt, Way::CloseRequest));
        break;
    }
}

void addCancelRows()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel") << int(Cancel::Button);
    QTest::newRow("Escape") << int(Cancel::Escape);
    QTest::newRow("close request") << int(Cancel::CloseRequest);
}

} // namespace

class tst_MakeBoard : public QObject {
    Q_OBJECT

    TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { enterFolderWithFirstLevel(harness); }
    void cleanup() { harness.checkLeftClean(); }

    // "Make" stands beside "Open", in the row below Help and About, and moves nothing.
    void makeButtonBesideOpen()
    {
        frmtilewright editor;
        QCOMPARE(editor.Make.caption(), QStringLiteral("Make"));
        const tk::Rect make = editor.Make.rect();
        QCOMPARE(make.left, editor.help.left());
        QCOMPARE(make.top, editor.Open.top());
        QCOMPARE(make.width, editor.help.rect().width);
        QCOMPARE(make.height, editor.Open.rect().height);
    }

    // The prompt is "Make a Board", transient for its opener, which waits meanwhile; it
    // asks for "Presses:" and starts at 8.
    void promptOfBothPrograms_data()
    {
        QTest::addColumn<bool>("inGame");
        QTest::newRow("editor, Make") << false;
        QTest::newRow("game, Random Board") << true;
    }
    void promptOfBothPrograms()
    {
        QFETCH(bool, inGame);
        frmtilewright editor;
        game::frmquenchwick game;
        tk::Window &opener = inGame ? static_cast<tk::Window &>(game) : editor;
        makeboard::BoardOrder &order = inGame ? game.boardorder : editor.boardorder;
        opener.show();
        if (inGame)
            chooseMenuEntry(game, QStringLiteral("Random Board"));
        else
            QTest::mouseClick(editor.Make.widget(), Qt::LeftButton);
        MakeBoardPrompt *prompt = order.prompt();
        QVERIFY(prompt && prompt->isOpen());
        QCOMPARE(prompt->caption(), QStringLiteral("Make a Board"));
        QCOMPARE(prompt->pressesLabel.caption(), QStringLiteral("Presses:"));
        QCOMPARE(prompt->number.text(), QStringLiteral("8"));
        QCOMPARE(prompt->OK.caption(), QStringLiteral("OK"));
        QCOMPARE(prompt->Cancel.caption(), QStringLiteral("Cancel"));
        QCOMPARE(prompt->widget()->windowHandle()->transientParent(), opener.widget()->windowHandle());
        QVERIFY(!opener.enabled());
        prompt->Cancel_Click();
        QVERIFY(opener.enabled());
    }

    // OK puts a new board of exactly that many presses on the editor's board, in the
    // slots' colours, and the verdict line says that number.
    void editorMakes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("1, OK") << "1" << 1 << false;
        QTest::newRow("8, Return") << "8" << 8 << true;
        QTest::newRow("15, OK") << "15" << 15 << false;
        QTest::newRow("blanks around 4") << " 4 " << 4 << false;
    }
    void editorMakes()
    {
        QFETCH(QString, typed);
        QFETCH(int, presses);
        QFETCH(bool, byReturn);
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colourlite_Click, u"rl2");
        choose(editor, &frmtilewright::colordark_Click, u"bl4");
        editor.Make_Click();
        answer(*editor.boardorder.prompt(), typed, byReturn);
        QVERIFY(!editor.boardorder.prompt());
        QVERIFY(editor.enabled());

        const auto captions = captionsOf(editor);
        QCOMPARE(fewestPresses(captions), presses);
        QCOMPARE(editor.verdict.caption(), presses == 1 ? QStringLiteral("Can be won in 1 press")
                                                        : QStringLiteral("Can be won in %1 presses").arg(presses));
        const auto cells = cellsOf(editor);
        for (std::size_t i = 0; i < cells.size(); ++i)
            QCOMPARE(cells[i]->backColor(), *colours::valueOfCode(captions[i] == board::lit ? u"rl2" : u"bl4"));
        QCOMPARE(editor.testlite.backColor(), *colours::valueOfCode(u"rl2"));
    }

    // Each Make gives a new board, and the prompt starts at the number accepted last.
    void eachMakeNewBoardFromTheLastNumber()
    {
        frmtilewright editor;
        editor.show();
        editor.Make_Click();
        answer(*editor.boardorder.prompt(), "2");
        const auto first = captionsOf(editor);
        editor.Make_Click();
        QCOMPARE(editor.boardorder.prompt()->number.text(), QStringLiteral("2"));
        editor.boardorder.prompt()->OK_Click();
        QVERIFY(captionsOf(editor) != first);
        QCOMPARE(fewestPresses(captionsOf(editor)), 2);
        // A number typed and then cancelled is not remembered.
        editor.Make_Click();
        editor.boardorder.prompt()->number.setText("11");
        editor.boardorder.prompt()->Cancel_Click();
        editor.Make_Click();
        QCOMPARE(editor.boardorder.prompt()->number.text(), QStringLiteral("2"));
        editor.boardorder.prompt()->Cancel_Click();
    }

    // Cancel, Escape and a close request leave the editor's board and verdict as they were.
    void editorCancels_data() { addCancelRows(); }
    void editorCancels()
    {
        QFETCH(int, way);
        frmtilewright editor;
        editor.show();
        editor.a1_Click();
        const QStringList board = boardOf(editor);
        const QString verdict = editor.verdict.caption();
        editor.Make_Click();
        editor.boardorder.prompt()->number.setText("3");
        cancel(*editor.boardorder.prompt(), Cancel(way));
        QVERIFY(!editor.boardorder.prompt());
        QVERIFY(editor.enabled());
        QCOMPARE(boardOf(editor), board);
        QCOMPARE(editor.verdict.caption(), verdict);
    }

    // A number that no board takes is refused with a message; the prompt stays open and
    // nothing else changes, in either program.
    void badNumberRefused_data()
    {
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<QString>("typed");
        for (const bool inGame : {false, true}) {
            const char *program = inGame ? "game" : "editor";
            for (const char *typed : {"0", "16", "abc", "", "-3", "8.5"})
                QTest::addRow("%s, \"%s\"", program, typed) << inGame << QString::fromLatin1(typed);
        }
    }
    void badNumberRefused()
    {
        QFETCH(bool, inGame);
        QFETCH(QString, typed);
        frmtilewright editor;
        game::frmquenchwick game;
        MakeBoardPrompt &prompt = *askForBoard(inGame, game, editor).prompt();
        const Snapshot played(game);
        const QStringList designed = boardOf(editor);
        harness.answerer.queue(tk::Answer::Ok);
        answer(prompt, typed);
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Please enter a number of presses from 1 to 15"));
        QVERIFY(prompt.isOpen());
        QCOMPARE(boardOf(editor), designed);
        QCOMPARE(Snapshot(game), played);
        prompt.Cancel_Click();
    }

    // After a refused number the text is selected, so the number typed next replaces it:
    // "0", refused, then "5" makes a board of 5 presses, in either program.
    void refusedNumberSelected_data()
    {
        QTest::addColumn<bool>("inGame");
        QTest::newRow("editor") << false;
        QTest::newRow("game") << true;
    }
    void refusedNumberSelected()
    {
        QFETCH(bool, inGame);
        frmtilewright editor;
        game::frmquenchwick game;
        makeboard::BoardOrder &order = askForBoard(inGame, game, editor);
        MakeBoardPrompt &prompt = *order.prompt();
        QVERIFY(activate(prompt));
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QCOMPARE(prompt.number.text(), QStringLiteral("0"));
        harness.answerer.queue(tk::Answer::Ok);
        typeKey(prompt, Qt::Key_Return);
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Please enter a number of presses from 1 to 15"));
        QVERIFY(activate(prompt));
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(prompt.number.text(), QStringLiteral("5"));
        typeKey(prompt, Qt::Key_Return);
        QVERIFY(!order.prompt());
        QCOMPARE(order.presses(), 5);
    }

    // OK plays a new board as Load Level plays a file: the level number stays, the
    // counters and panels start as after a load, and the clock runs.
    void gamePlaysRandomBoard_data()
    {
        QTest::addColumn<int>("presses");
        QTest::newRow("1") << 1;
        QTest::newRow("9") << 9;
        QTest::newRow("15") << 15;
    }
    void gamePlaysRandomBoard()
    {
        QFETCH(int, presses);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.a1_Click();
        game.tmr_Timer();
        game.loads = 4;
        chooseMenuEntry(game, QStringLiteral("Random Board"));
        QVERIFY(!game.tmr.enabled());
        answer(*game.boardorder.prompt(), QString::number(presses));
        QCOMPARE(fewestPresses(captionsOf(game)), presses);
        QCOMPARE(game.loads, qint16(4));
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.score, 0);
        QCOMPARE(game.Sb.panelText(2), QStringLiteral("0"));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
        QVERIFY(game.a1.enabled());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.tmr.interval(), 1000);
        QVERIFY(!game.boardorder.prompt());
    }

    // A random board keeps the colours of the level played last, or takes the first
    // shipped level's when none was played.
    void randomBoardColours_data()
    {
        QTest::addColumn<bool>("levelPlayed");
        QTest::newRow("after a level") << true;
        QTest::newRow("before any level") << false;
    }
    void randomBoardColours()
    {
        QFETCH(bool, levelPlayed);
        writeLevel("level1.lev", level(sample, "rl2", "gl4", "vl1"));
        game::frmquenchwick game;
        game.show();
        if (levelPlayed)
            pressGameButton(game);
        chooseMenuEntry(game, QStringLiteral("Random Board"));
        game.boardorder.prompt()->OK_Click();
        const std::array<tk::ColorValue, 3> expected = levelPlayed ? std::array{*colours::valueOfCode(u"rl2"),
                                                                                *colours::valueOfCode(u"gl4"),
                                                                                *colours::valueOfCode(u"vl1")}
                                                                   : firstShippedColours();
        QCOMPARE(game.litecolor, expected[0]);
        QCOMPARE(game.darkcolor, expected[1]);
        QCOMPARE(game.backcolor, expected[2]);
    }

    // A random board before any level shows itself in its own colours, but the next start
    // has those the game kept from the last file read: in a folder with no level file the
    // all-lit board is black on black, and a level's code that is no colour leaves its slot so.
    void randomBoardLeavesTheKeptColours_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("litCode"); // of level1.lev; no file when empty
        QTest::addColumn<tk::ColorValue>("dark");
        QTest::newRow("Game, no level file") << "Game" << QString() << tk::ColorValue(0);
        QTest::newRow("New, no level file") << "New" << QString() << tk::ColorValue(0);
        QTest::newRow("Game, lit code no colour") << "Game"
                                                  << "xx" << *colours::valueOfCode(u"gl4");
    }
    void randomBoardLeavesTheKeptColours()
    {
        QFETCH(QString, start);
        QFETCH(QString, litCode);
        QFETCH(tk::ColorValue, dark);
        harness.enterNewFolder();
        game::frmquenchwick game;
        game.show();
        playRandomBoard(game, "3");
        QCOMPARE(game.litecolor, firstShippedColours()[0]);
        if (!litCode.isEmpty())
            writeLevel("level1.lev", level(sample, litCode, "gl4", "wl5"));

        if (start == u"Game")
            pressGameButton(game);
        else
            chooseMenuEntry(game, start);
        QCOMPARE(game.litecolor, tk::ColorValue(0));
        QCOMPARE(game.darkcolor, dark);
        QCOMPARE(game.backcolor, tk::ColorValue(0));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0));
    }

    // Cancel, Escape and a close request change nothing in the game, and its clock goes on.
    void gameCancels_data() { addCancelRows(); }
    void gameCancels()
    {
        QFETCH(int, way);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.c3_Click();
        const Snapshot before(game);
        chooseMenuEntry(game, "Random Board");
        QVERIFY(game.boardorder.prompt());
        QVERIFY(!game.tmr.enabled());
        cancel(*game.boardorder.prompt(), Cancel(way));
        QVERIFY(!game.boardorder.prompt());
        QCOMPARE(Snapshot(game), before);
    }

    // A random board is played as any other: a hint marks a press of it, and following the
    // hints wins it in its presses. Its win asks for another random board in place of the
    // level questions, and leaves the walk where it was, so Game starts the level the player
    // was on. It has no file, so Best Results records nothing of it.
    void randomBoardHintsAndWins_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("another") << true;
        QTest::newRow("no other") << false;
    }
    void randomBoardHintsAndWins()
    {
        QFETCH(bool, another);
        writeLevel("level2.lev", level(sample));
        writeLevel("level3.lev", level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.loads = 2;
        playRandomBoard(game, "6");
        const auto cells = cellsOf(game);
        harness.answerer.queue(tk::Answer::Ok);
        harness.answerer.queue(another ? tk::Answer::Yes : tk::Answer::No);
        for (int press = 0; press < 6; ++press) {
            QVERIFY(game.a1.enabled());
            chooseMenuEntry(game, QStringLiteral("Hint"));
            const auto marked = std::ranges::find_if(cells,
                                                     [](const tk::CommandButton *cell) { return cell->marked(); });
            QVERIFY(marked != cells.end());
            (*marked)->press();
        }
        QVERIFY(harness.answerer.takeShown().text.startsWith(QStringLiteral("You win!! Your score was ")));
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("Another random board?"));
        QVERIFY(harness.answerer.shown().isEmpty());
        QCOMPARE(game.loads, qint16(2));
        QCOMPARE(game.a1.enabled(), another);
        QCOMPARE(game.tmr.enabled(), another);
        if (another)
            QCOMPARE(fewestPresses(captionsOf(game)), 6);
        QStringList reports;
        QVERIFY(results::ResultsStore().read(reports).empty());
        QCOMPARE(reports, QStringList());
        pressGameButton(game);
        QCOMPARE(boardOf(game), rowsFromCaptions(level(sample).captions));
    }

    // A random board saved and loaded again comes back cell for cell, in its colours.
    void randomBoardSavedAndLoaded()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        playRandomBoard(game, "12");
        const QStringList made = boardOf(game);
        const tk::ColorValue lite = game.litecolor;
        chooseMenuEntry(game, QStringLiteral("Save Game"));
        game.levelname.get()->Text1.setText("made");
        game.levelname.get()->command1_Click();

        pressGameButton(game);
        QVERIFY(boardOf(game) != made);
        QVERIFY(game.loadgame("made.sav"));
        QCOMPARE(boardOf(game), made);
        QCOMPARE(game.litecolor, lite);
        QCOMPARE(fewestPresses(captionsOf(game)), 12);
    }
};

QTEST_MAIN(tst_MakeBoard)
#include "tst_makeboard.moc"
