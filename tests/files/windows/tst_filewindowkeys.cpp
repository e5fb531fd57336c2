// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/dialogkeys.h"
#include "tests/support/gamewindow.h"
#include "tests/support/keyboardbench.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/openings.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>

using fixtures::activate;
using fixtures::boardOf;
using fixtures::chooseMenuEntry;
using fixtures::leave;
using fixtures::Opened;
using fixtures::Opening;
using fixtures::pressGameButton;
using fixtures::sample;
using fixtures::typeKey;
using fixtures::Way;

// Opens the file pickers and the game's name prompt, leaves them by keyboard, double-click or
// close request, and checks that each way has the effect of the matching button. Each function
// ending in _data fills a table, and Qt Test runs the function of the same name once for every
// row, with init before it and cleanup after it. The window's own state is checked first, then
// what the way out did to the game: its clock, its board or the files in the folder.
class tst_FileWindowKeys : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterKeyboardFolder(harness); }
    void cleanup() { fixtures::leaveKeyboardTest(harness); }

    // In the pickers, Return and a double-click on an entry do what OK does.
    void pickerReturnAndDoubleClick_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Return") << false;
        QTest::newRow("double-click") << true;
    }
    void pickerReturnAndDoubleClick()
    {
        QFETCH(bool, doubleClick);
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        // This pointer is read again after the picker has closed, so closing must not destroy the
        // form at once.
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY(picker);
        QVERIFY(activate(*picker));
        auto *list = static_cast<QListWidget *>(picker->levels.widget());
        // The rectangle is in the viewport's coordinates, which is why the clicks below go to the
        // viewport and not to the list.
        const QRect entry = list->visualItemRect(list->item(0));
        if (doubleClick) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        } else {
            // The key path needs the selection and the focus set by hand; the mouse path gets both
            // from its first click.
            picker->levels.setSelected(0, true);
            list->setFocus();
            typeKey(*picker, Qt::Key_Return);
        }
        QVERIFY(!picker->isOpen());
        QVERIFY(game.enabled());
        QVERIFY(game.a1.enabled());
        // A closed picker would fit Cancel as well; only the board shows that the entry was
        // loaded.
        QCOMPARE(fixtures::boardOf(game), sample);
    }

    // Escape in a picker, and a close request to it, do what Cancel does: the clock goes on.
    void pickerEscapeAndCloseRequest_data()
    {
        QTest::addColumn<bool>("savedGames");
        // The enum travels through the table as an int and is cast back with Way(way), so it needs
        // no metatype of its own.
        QTest::addColumn<int>("way");
        QTest::newRow("level picker, Escape") << false << int(Way::Escape);
        QTest::newRow("level picker, close request") << false << int(Way::CloseRequest);
        QTest::newRow("saved-game picker, Escape") << true << int(Way::Escape);
        QTest::newRow("saved-game picker, close request") << true << int(Way::CloseRequest);
    }
    void pickerEscapeAndCloseRequest()
    {
        QFETCH(bool, savedGames);
        QFETCH(int, way);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, savedGames ? "Load Game" : "Load Level");
        // The two forms have different types, so one arm is cast to the shared base for the
        // conditional to have a single type.
        files::FilePicker *picker = savedGames ? static_cast<files::FilePicker *>(game.frmloadgame.get())
                                               : game.frmLoadLevel.get();
        QVERIFY(picker);
        // Seeing the clock stopped here gives the later check its meaning: it was started again,
        // not merely left running.
        QVERIFY(!game.tmr.enabled());
        QVERIFY(leave(*picker, Way(way)));
        QVERIFY(!picker->isOpen());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(int(picker->paused), 0);
    }

    // In the game's name prompt Return does what Ok does, and writes the saved game; Escape
    // and a close request what Cancel does, and write none.
    void gamePromptKeys_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("Return") << int(Way::Return) << QStringList{"abc.sav"};
        QTest::newRow("Escape") << int(Way::Escape) << QStringList();
        QTest::newRow("close request") << int(Way::CloseRequest) << QStringList();
    }
    void gamePromptKeys()
    {
        QFETCH(int, way);
        QFETCH(QStringList, saved);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        QVERIFY(prompt);
        QVERIFY(!game.enabled());
        QVERIFY(activate(*prompt));
        prompt->Text1.setFocus();
        // The name is typed in every row, so the Escape and close request rows show that even a
        // filled-in name is dropped.
        QTest::keyClicks(prompt->Text1.widget(), "abc");
        QVERIFY(leave(*prompt, Way(way)));
        QVERIFY(!prompt->isOpen());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        // The whole list is compared, so a stray or misnamed save fails too; the folder must hold
        // no .sav file beforehand.
        QCOMPARE(QDir().entryList({"*.sav"}), saved);
    }

    // In each picker the entry shown as current when the list opens is selected, so that
    // Return at once does what OK does with it.
    void pickerReturnOnOpen_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("first");
        QTest::newRow("level picker") << int(Opened::LevelPicker) << "Load Level"
                                      << "level1.lev";
        QTest::newRow("saved-game picker") << int(Opened::SavedGamePicker) << "Load Saved Game"
                                           << "kept.sav";
        QTest::newRow("editor's level picker") << int(Opened::EditorLevelPicker) << "Open Level"
                                               << "level1.lev";
    }
    void pickerReturnOnOpen()
    {
        QFETCH(int, opened);
        QFETCH(QString, listed);
        QFETCH(QString, first);
        // A second level with another board makes a wrong choice visible: level1.lev has to come
        // first, in row 0.
        fixtures::writeLevel("other.lev", fixtures::level(fixtures::oneMoveLevel));
        // Saved with the sample board of level1.lev, which a press then changes.
        Opening opening{Opened(opened), [](game::frmquenchwick &game) {
                            game.savename = QStringLiteral("kept");
                            // A failing QVERIFY returns from the lambda only, so the test is
                            // marked as failed but its body runs on.
                            QVERIFY(game.savegame());
                            game.c3.press();
                        }};
        auto *picker = dynamic_cast<files::ListPicker *>(opening.window);
        QVERIFY(picker);
        QVERIFY(activate(*picker));
        auto *list = static_cast<QListWidget *>(picker->levels.widget());
        // Qt reports a focus widget only while a window of the application is active, hence the
        // activation first.
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentRow(), 0);
        // A list can have a current row with nothing selected, so the selection is checked apart
        // from the row.
        QCOMPARE(picker->levels.selCount(), 1);
        QCOMPARE(picker->levels.text(), first);
        QCOMPARE(picker->caption(), listed);

        typeKey(*picker, Qt::Key_Return);
        QVERIFY(!picker->isOpen());
        // The level goes to the window that opened the picker, so the editor's board is compared
        // where there is an editor.
        if (opening.editorWindow)
            QCOMPARE(fixtures::boardOf(*opening.editorWindow), sample);
        else
            QCOMPARE(fixtures::boardOf(*opening.game), sample);
    }
};

QTEST_MAIN(tst_FileWindowKeys)
#include "tst_filewindowkeys.moc"
