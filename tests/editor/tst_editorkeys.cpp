// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/words.h"
#include "editor/frmcolor.h"
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/keyboardbench.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <functional>
#include <map>

using fixtures::activate;
using fixtures::leave;
using fixtures::requestClose;
using fixtures::typeKey;
using fixtures::Way;

namespace {

// The text of the line shown at the top of the help window.
QString topLine(const help::HelpWindow &window)
{
    // The cast gives null when the contents widget is no QTextBrowser, and the empty text returned
    // then fails the comparison instead of crashing. QPoint(0, 0) is in viewport coordinates, so
    // it finds whatever text is scrolled to the top; the result is that whole paragraph, even if
    // it wraps.
    const auto *browser = qobject_cast<const QTextBrowser *>(window.contents().widget());
    return browser ? browser->cursorForPosition(QPoint(0, 0)).block().text() : QString();
}

} // namespace

// Qt Test runs init and cleanup around every test and every row of a _data table, but all of them
// share this one object. What harness records therefore carries over unless a test clears it.
class tst_EditorKeys : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterKeyboardFolder(harness); }
    void cleanup() { fixtures::leaveKeyboardTest(harness); }

    // In the editor's name prompt Return does what Ok does; Escape and a close request what Cancel does.
    void editorPromptKeys_data()
    {
        // Way travels through the table as an int and is cast back where leave is called.
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("saves");
        QTest::newRow("Return") << int(Way::Return) << true;
        QTest::newRow("Escape") << int(Way::Escape) << false;
        QTest::newRow("close request") << int(Way::CloseRequest) << false;
    }
    void editorPromptKeys()
    {
        QFETCH(int, way);
        QFETCH(bool, saves);
        editor::frmtilewright editorWindow;
        editorWindow.show();
        editorWindow.save_Click();
        editor::levelname *prompt = editorWindow.levelname.get();
        // A failed QVERIFY returns from the test at once, so the lines below never use a null
        // prompt.
        QVERIFY(prompt);
        QVERIFY(!editorWindow.enabled());
        QVERIFY(activate(*prompt));
        prompt->Text1.setFocus();
        QTest::keyClicks(prompt->Text1.widget(), "mine");
        QVERIFY(leave(*prompt, Way(way)));
        // The prompt is asked after it has closed, so its object has to outlive the closing at
        // least until here.
        QVERIFY(!prompt->isOpen());
        QVERIFY(editorWindow.enabled());
        // The path is relative to the current folder and joins the typed name to ".lev". The
        // Escape and close request rows hold only if no mine.lev was there before.
        QCOMPARE(QFile::exists("mine.lev"), saves);
    }

    // A close request to the editor's window, which has no close box of its own, ends the
    // editor as Exit does, and nothing else does.
    void editorCloseRequest()
    {
        // Clears any end recorded earlier, so that only the requests below can set it.
        harness.end.reset();
        editor::frmtilewright editorWindow;
        editorWindow.show();
        editorWindow.save_Click();
        // The negative half: a close request to the name prompt closes just that prompt and must
        // not count as ending the editor.
        requestClose(*editorWindow.levelname.get());
        QVERIFY(!harness.end.ended());

        requestClose(editorWindow);
        QVERIFY(harness.end.ended());
        // The end was expected here, so it is cleared before cleanup runs and the next test
        // starts.
        harness.end.reset();
    }

    // The editor's board and the colour chooser are walked as the game's board is: the
    // arrow keys go to the neighbour on the screen.
    void editorGridKeys_data()
    {
        // Tells how from and to are read: as palette codes when true, as board cells when false.
        QTest::addColumn<bool>("palette");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // In a cell's name the letter is the column and the digit the row: Right takes a1 to b1,
        // Down takes b1 to b2.
        QTest::newRow("board, Right") << false << "a1" << int(Qt::Key_Right) << "b1";
        QTest::newRow("board, Down") << false << "b1" << int(Qt::Key_Down) << "b2";
        QTest::newRow("board, Up") << false << "c3" << int(Qt::Key_Up) << "c2";
        // At an edge the focus stays where it is and does not wrap round, so from and to are the
        // same.
        QTest::newRow("board, Left at the edge") << false << "a3" << int(Qt::Key_Left) << "a3";
        // In a code the letters are the column and the digit the row. The columns start wl, rl,
        // ol, so Right takes wl0 to rl0 and Left takes ol2 to rl2, while Down only raises the
        // digit.
        QTest::newRow("palette, Right") << true << "wl0" << int(Qt::Key_Right) << "rl0";
        QTest::newRow("palette, Down") << true << "rl0" << int(Qt::Key_Down) << "rl1";
        QTest::newRow("palette, Left") << true << "ol2" << int(Qt::Key_Left) << "rl2";
        QTest::newRow("palette, Down at the edge") << true << "vl5" << int(Qt::Key_Down) << "vl5";
    }
    void editorGridKeys()
    {
        QFETCH(bool, palette);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        fixtures::frmtilewright editorWindow;
        editorWindow.show();
        // window and control start out aimed at the board and are turned to the chooser for
        // palette rows, so both kinds share the steps below.
        tk::Window *window = &editorWindow;
        std::function<tk::CommandButton *(const QString &)> control = [&editorWindow](const QString &name) {
            // The cell's index is used without a check, so a board row must name a real cell.
            return fixtures::cellsOf(editorWindow)[std::size_t(*board::cellNamed(name))];
        };
        if (palette) {
            editor::frmcolor &chooser = fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colourlite_Click);
            window = &chooser;
            // paletteButton gives null for a code that is not in the palette, so palette rows must
            // use real codes.
            control = [&chooser](const QString &code) { return fixtures::paletteButton(chooser, code); };
        }
        // Focus is only reported for the active window; without this step
        // QApplication::focusWidget() could be null.
        QVERIFY(activate(*window));
        control(from)->widget()->setFocus();
        typeKey(*window, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), control(to)->widget());
        if (palette)
            editorWindow.module1.chooser.get()->Ok_Click();
    }

    // In the colour chooser, Space or Return on a colour chooses it and OK uses it; Escape
    // and a close request close the chooser as if it had never been opened.
    void chooserKeys_data()
    {
        // pick is the code held as the current choice after the key, dark the code a save then
        // writes for the dark cells. After Space on rl2 the pick is already rl2 but dark is still
        // wl1, since only OK hands the pick to the slot.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("dark");
        QTest::newRow("Space on a colour") << "Space" << true << "rl2"
                                           << "wl1";
        QTest::newRow("Return on a colour") << "Return" << true << "rl2"
                                            << "wl1";
        QTest::newRow("Return on OK") << "Return on OK" << false << "rl2"
                                      << "rl2";
        QTest::newRow("Escape") << "Escape" << false << "bl3"
                                << "wl1";
        QTest::newRow("close request") << "close request" << false << "bl3"
                                       << "wl1";
    }
    void chooserKeys()
    {
        QFETCH(QString, way);
        QFETCH(bool, stillOpen);
        QFETCH(QString, pick);
        QFETCH(QString, dark);
        fixtures::frmtilewright editorWindow;
        editorWindow.show();
        // Leaves bl3 as the pick before the chooser opens again, so that Escape and a close
        // request have a recognisable value to go back to.
        fixtures::choose(editorWindow, &fixtures::frmtilewright::colourlite_Click, u"bl3");
        editor::frmcolor &chooser = fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colordark_Click);
        QVERIFY(activate(chooser));
        tk::CommandButton *red = fixtures::paletteButton(chooser, u"rl2");
        red->setFocus();
        // Only the row "Return on a colour" presses Return here; the others choose red with Space
        // and differ in what follows.
        typeKey(chooser, way == u"Return" ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(chooser.c.backColor(), red->backColor());
        // The "Space" and "Return" rows match none of these branches, so their chooser stays open.
        if (way == u"Return on OK") {
            chooser.ok.setFocus();
            typeKey(chooser, Qt::Key_Return);
        } else if (way == u"Escape") {
            typeKey(chooser, Qt::Key_Escape);
        } else if (way == u"close request") {
            requestClose(chooser);
        }
        // Compares addresses only, so it holds good even when the chooser has closed.
        QCOMPARE(editorWindow.module1.chooser.get() == &chooser, stillOpen);
        QCOMPARE(editorWindow.module1.colorpick, pick);
        QCOMPARE(fixtures::saveAndRead(editorWindow, "seen")->darkstr, dark);
        QVERIFY(editorWindow.enabled());
        if (stillOpen) {
            // Closes the chooser and ends here, since the reopening below is meant for rows that
            // closed it.
            chooser.Ok_Click();
            return;
        }
        QVERIFY(QTest::qWaitForWindowActive(editorWindow.widget()));
        // Whatever closed it, the next opening's OK serves the pick it found.
        fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colordark_Click).Ok_Click();
        // After Escape the reopened chooser's OK writes bl3, the pick put back; after Return on OK
        // it writes rl2 again.
        QCOMPARE(fixtures::saveAndRead(editorWindow, "seen")->darkstr, pick);
    }

    // Alt with the underlined letter presses each of the editor's commands and no other;
    // the captions, and the names a screen reader says, stay as they are.
    void editorMnemonics_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        // In shown the ampersand stands before the underlined letter, and key must be that letter.
        // The twelve letters all differ: Qt only focuses a button whose mnemonic is ambiguous and
        // does not click it.
        QTest::newRow("colour lite") << "colourlite"
                                     << "colour lite"
                                     << "colour &lite" << int(Qt::Key_L);
        QTest::newRow("Reset Light") << "resetlite"
                                     << "Reset Light"
                                     << "&Reset Light" << int(Qt::Key_R);
        QTest::newRow("colour Dark") << "colordark"
                                     << "colour Dark"
                                     << "colour &Dark" << int(Qt::Key_D);
        QTest::newRow("Reset Dark") << "resetdark"
                                    << "Reset Dark"
                                    << "Reset Dar&k" << int(Qt::Key_K);
        QTest::newRow("Background Color") << "bgc"
                                          << "Background Color"
                                          << "&Background Color" << int(Qt::Key_B);
        QTest::newRow("Reset Back Ground") << "rbg"
                                           << "Reset Back Ground"
                                           << "Reset Back &Ground" << int(Qt::Key_G);
        QTest::newRow("Save") << "save"
                              << "Save"
                              << "&Save" << int(Qt::Key_S);
        QTest::newRow("Exit") << "exit"
                              << "Exit"
                              << "E&xit" << int(Qt::Key_X);
        QTest::newRow("Help") << "help"
                              << "Help"
                              << "&Help" << int(Qt::Key_H);
        QTest::newRow("About") << "About"
                               << "About"
                               << "&About" << int(Qt::Key_A);
        QTest::newRow("Open") << "Open"
                              << "Open"
                              << "&Open" << int(Qt::Key_O);
        QTest::newRow("Make") << "Make"
                              << "Make"
                              << "&Make" << int(Qt::Key_M);
    }
    void editorMnemonics()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, key);
        editor::frmtilewright editorWindow;
        const std::map<QString, tk::CommandButton *> commands{{"colourlite", &editorWindow.colourlite},
                                                              {"resetlite", &editorWindow.resetlite},
                                                              {"colordark", &editorWindow.colordark},
                                                              {"resetdark", &editorWindow.resetdark},
                                                              {"bgc", &editorWindow.bgc},
                                                              {"rbg", &editorWindow.rbg},
                                                              {"save", &editorWindow.save},
                                                              {"exit", &editorWindow.exit},
                                                              {"help", &editorWindow.help},
                                                              {"About", &editorWindow.About},
                                                              {"Open", &editorWindow.Open},
                                                              {"Make", &editorWindow.Make}};
        QStringList pressed;
        // Replaces every command's handler with one that notes its name, so Exit ends nothing and
        // Save opens no prompt. The name is copied by an initialiser because C++17 does not let a
        // lambda capture a structured binding directly.
        for (const auto &[name, command] : commands)
            command->onClick = [&pressed, name = name] { pressed << name; };
        editorWindow.show();
        QVERIFY(activate(editorWindow));
        tk::CommandButton &command = *commands.at(button);
        QCOMPARE(command.caption(), caption);
        // text() keeps the ampersand, unlike the caption and the accessible name checked below.
        QCOMPARE(static_cast<QAbstractButton *>(command.widget())->text(), shown);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(command.widget());
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), caption);
        // The whole list of presses is compared afterwards, so a second command answering the same
        // key would fail the test.
        typeKey(editorWindow, Qt::Key(key), Qt::AltModifier);
        // A mnemonic shows the button pressed a moment before it clicks.
        QTRY_COMPARE(pressed, QStringList{button});
    }

    // Escape closes the help window; F1 in the editor opens the help at the editor's part.
    void helpWindowKeys()
    {
        editor::frmtilewright editorWindow;
        editorWindow.show();
        QVERIFY(activate(editorWindow));
        typeKey(editorWindow, Qt::Key_F1);
        help::HelpWindow *window = help::helpWindow();
        // The pointer is tested first because there may be no help window at all.
        QVERIFY(window && window->isOpen());
        // Retried until it matches or time runs out, so the help need not have scrolled to its
        // place at once.
        QTRY_COMPARE(topLine(*window), QStringLiteral("The level editor"));
        QVERIFY(leave(*window, Way::Escape));
        QVERIFY(!window->isOpen());
    }
};

// Supplies main with a QApplication. The class is declared in this .cpp, so its moc output has to
// be included after it.
QTEST_MAIN(tst_EditorKeys)
#include "tst_editorkeys.moc"
