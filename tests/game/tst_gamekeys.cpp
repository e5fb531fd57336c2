// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/gamewindow.h"
#include "tests/support/keyboardbench.h"
#include "tests/support/testbench.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

using fixtures::activate;
using fixtures::boardOf;
using fixtures::chooseMenuEntry;
using fixtures::leave;
using fixtures::pressGameButton;
using fixtures::typeKey;
using fixtures::Way;

// Drives a real game window with typed keys and checks what each key brought about: menu entries
// chosen by shortcut, menus opened with Alt, the About box left without its Ok button, and the
// focus ring drawn on a cell. Each function ending in _data fills a table, and Qt Test runs the
// function of the same name once for each row. Every row builds its own game window, while the
// harness is shared by the whole class. Where keys are typed to the game, its window is shown and
// activated first, since shortcuts act only in an active window.
class tst_GameKeys : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    // Runs before each data row, not once per test function, so a row never relies on what the row
    // before it did.
    void init() { fixtures::enterKeyboardFolder(harness); }
    void cleanup() { fixtures::leaveKeyboardTest(harness); }

    // Each entry of the menus has the desktop's key, shown beside it, which chooses it as a click does.
    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // True where the key is the action's first shortcut, the one QAction::shortcut() returns;
        // false for a further key, such as F2 beside Ctrl+N.
        QTest::addColumn<bool>("shown");
        QTest::newRow("New, Ctrl+N") << "New" << int(Qt::Key_N) << int(Qt::ControlModifier) << true;
        QTest::newRow("New, F2") << "New" << int(Qt::Key_F2) << int(Qt::NoModifier) << false;
        QTest::newRow("Load Level, Ctrl+L") << "Load Level" << int(Qt::Key_L) << int(Qt::ControlModifier) << true;
        QTest::newRow("Save Game, Ctrl+S") << "Save Game" << int(Qt::Key_S) << int(Qt::ControlModifier) << true;
        QTest::newRow("Load Game, Ctrl+O") << "Load Game" << int(Qt::Key_O) << int(Qt::ControlModifier) << true;
        QTest::newRow("Undo Press, Ctrl+Z") << "Undo Press" << int(Qt::Key_Z) << int(Qt::ControlModifier) << true;
        QTest::newRow("Redo Press, Ctrl+Shift+Z")
            << "Redo Press" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Redo Press, Ctrl+Y") << "Redo Press" << int(Qt::Key_Y) << int(Qt::ControlModifier) << false;
        QTest::newRow("Pause, P") << "Pause" << int(Qt::Key_P) << int(Qt::NoModifier) << true;
        QTest::newRow("Random Board, Ctrl+R") << "Random Board" << int(Qt::Key_R) << int(Qt::ControlModifier) << true;
        QTest::newRow("Exit, Ctrl+Q") << "Exit" << int(Qt::Key_Q) << int(Qt::ControlModifier) << true;
        QTest::newRow("Contents, F1") << "Contents" << int(Qt::Key_F1) << int(Qt::NoModifier) << true;
    }
    void menuShortcuts()
    {
        QFETCH(QString, entry);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, shown);
        const QKeySequence sequence{QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))};
        game::frmquenchwick game;
        game.show();
        QVERIFY(activate(game));
        QAction *action = nullptr;
        // Looks in the menu of button 0, then of button 1, and stops at the first match; Contents
        // is found only in the second.
        for (int button = 0; button < 2 && !action; ++button)
            action = game.Toolbar1.button(button).menuEntry(entry);
        QVERIFY(action);
        // Having the key and showing it are checked apart: F2 must be among the shortcuts of New,
        // yet must not be the first.
        QVERIFY(action->shortcuts().contains(sequence));
        QCOMPARE(action->shortcut() == sequence, shown);
        if (entry == u"Save Game" || entry == u"Pause") {
            // Nothing to save or pause before a level is played.
            typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!game.levelname.get());
            QVERIFY(!game.gamePaused());
            // Starts a level so that the same key, typed again below, now has something to save or
            // pause.
            pressGameButton(game);
            QVERIFY(activate(game));
        }
        // A press to take back, or one taken back to press again.
        QStringList expected;
        if (entry == u"Undo Press" || entry == u"Redo Press") {
            pressGameButton(game);
            QVERIFY(activate(game));
            const QStringList before = boardOf(game);
            game.c3.press();
            // Undo must bring back the board from before the press. Redo must bring back the one
            // after it, so that board is noted first and the press is then undone.
            expected = entry == u"Undo Press" ? before : boardOf(game);
            if (entry == u"Redo Press")
                game.undoPress();
            // Without this the comparison after the key could pass even if the key did nothing.
            QVERIFY(boardOf(game) != expected);
        }

        typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (entry == u"New") {
            // No level was started in this row, so an enabled cell shows that the key itself
            // started one.
            QVERIFY(game.a1.enabled());
            QCOMPARE(game.tmr.interval(), 1000);
        } else if (entry == u"Load Level") {
            QVERIFY(game.frmLoadLevel.get());
            // Cancelled at once, as the other dialogs below are, so the row does not end with one
            // open.
            game.frmLoadLevel.get()->cancel_Click();
        } else if (entry == u"Save Game") {
            QVERIFY(game.levelname.get());
            game.levelname.get()->Command2_Click();
        } else if (entry == u"Load Game") {
            QVERIFY(game.frmloadgame.get());
            game.frmloadgame.get()->cancel_Click();
        } else if (entry == u"Pause") {
            QVERIFY(game.gamePaused());
            // The same key toggles: the first P paused the game, this one resumes it.
            typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!game.gamePaused());
        } else if (entry == u"Undo Press" || entry == u"Redo Press") {
            QCOMPARE(boardOf(game), expected);
        } else if (entry == u"Random Board") {
            QVERIFY(game.boardorder.prompt());
            game.boardorder.prompt()->Cancel_Click();
        } else if (entry == u"Exit") {
            // The harness records the request to end, so the test process runs on and can check
            // it.
            QVERIFY(harness.end.ended());
        } else if (entry == u"Contents") {
            QVERIFY(help::helpWindow() && help::helpWindow()->isOpen());
        }
    }

    // A key opens each toolbar button's menu, as its arrow does, on its first entry.
    void menuKeys_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Game, Alt+G") << 0 << int(Qt::Key_G);
        QTest::newRow("Help, Alt+H") << 1 << int(Qt::Key_H);
    }
    void menuKeys()
    {
        QFETCH(int, button);
        QFETCH(int, key);
        game::frmquenchwick game;
        game.show();
        QVERIFY(activate(game));
        QMenu *menu = game.Toolbar1.button(button).widget()->menu();
        // Both are filled in by reference from the timers below, which run before typeKey returns.
        bool opened = false;
        QAction *active = nullptr;
        // The menu runs a loop of its own until it closes; it is looked at once it is up.
        QTimer::singleShot(0, menu, [menu, &opened, &active] {
            opened = menu->isVisible();
            // A second turn of the event loop lets the menu settle on its active entry before that
            // is read; closing the menu then lets typeKey return.
            QTimer::singleShot(0, menu, [menu, &active] {
                active = menu->activeAction();
                menu->close();
            });
        });
        // The timer has to be queued before this call, which does not return while the menu is up.
        typeKey(game, Qt::Key(key), Qt::AltModifier);
        QVERIFY(opened);
        QCOMPARE(active, menu->actions().constFirst());
    }

    // Escape closes the About box as its Ok does, and so does a close request: the clock goes on.
    void aboutEscapeAndCloseRequest_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << int(Way::Escape);
        QTest::newRow("close request") << int(Way::CloseRequest);
    }
    void aboutEscapeAndCloseRequest()
    {
        QFETCH(int, way);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "About");
        about::frmabout *box = game.about.get();
        QVERIFY(box);
        // Shows that the box held the clock, so the check at the end proves that leaving it set
        // the clock going again.
        QVERIFY(!game.tmr.enabled());
        QVERIFY(leave(*box, Way(way)));
        QVERIFY(!box->isOpen());
        QVERIFY(game.tmr.enabled());
    }

    // The focus ring shows clearly on every cell colour, the darkest and the palest included:
    // a good part of the ring's pixels stand far in lightness from the face around them.
    void focusRingOnEveryColour_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::newRow("button face") << quint32(tk::buttonFace);
        for (const colours::ColourCode &entry : colours::codeTable)
            QTest::newRow(qPrintable(QString::fromUtf16(entry.code))) << quint32(entry.value);
    }
    void focusRingOnEveryColour()
    {
        QFETCH(quint32, colour);
        game::frmquenchwick game;
        game.show();
        // A level in play enables the cells; a disabled widget would not take the focus.
        pressGameButton(game);
        QVERIFY(activate(game));
        tk::CommandButton &cell = game.c3;
        cell.setBackColor(colour);
        // Grabbed before the cell is given the focus, as the picture the ring is measured against.
        const QImage plain = cell.widget()->grab().toImage();
        cell.widget()->setFocus(Qt::TabFocusReason);
        QVERIFY(cell.widget()->hasFocus());
        const QImage focused = cell.widget()->grab().toImage();
        // Samples the face away from both edge and centre: in a cell of 49 × 41, the pixel at 8,
        // 20.
        const int face = plain.pixelColor(plain.width() / 6, plain.height() / 2).lightness();
        // A full ring has 2 × 2 × 49 + 2 × 2 × 37 = 344 pixels, so the limit of 250 allows about a
        // quarter of them to stand out less.
        int standingOut = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                // A pixel counts only if the focus changed it and its lightness, from 0 to 255, is
                // at least 128 from the face's: on a white face of 255 it must be 127 or darker,
                // on a black one 128 or lighter.
                if (focused.pixel(x, y) != plain.pixel(x, y)
                    && std::abs(focused.pixelColor(x, y).lightness() - face) >= 128)
                    ++standingOut;
            }
        }
        // Two pixels wide around a cell of 49 × 41: some 340 pixels.
        QVERIFY2(standingOut >= 250, qPrintable(QString::number(standingOut)));
    }
};

QTEST_MAIN(tst_GameKeys)
#include "tst_gamekeys.moc"
