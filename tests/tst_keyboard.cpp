// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "files/boardwords.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

using fixtures::chooseMenuEntry;
using fixtures::pressGameButton;
using fixtures::sample;

namespace {

// Keys reach a window's shortcuts only while it is the active window.
bool activate(tk::Window &window)
{
    window.widget()->activateWindow();
    // Not qWaitForWindowActive: a dialog counts as active while its owner is.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.widget(); });
}

void typeKey(tk::Window &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.widget();
    QTest::keyClick(target, key, modifiers);
}

// The text of the line shown at the top of the help window.
QString topLine(const help::HelpWindow &window)
{
    // The point (0, 0) is taken in the browser's viewport, so it hits the first line on view
    // however far the text is scrolled. The whole paragraph at that point is returned, and a
    // window whose contents are no text browser gives an empty string, which fails the caller's
    // comparison.
    const auto *browser = qobject_cast<const QTextBrowser *>(window.contents().widget());
    return browser ? browser->cursorForPosition(QPoint(0, 0)).block().text() : QString();
}

// What the window manager sends when the player presses a window's close button.
void requestClose(tk::Window &window)
{
    QCloseEvent request;
    QApplication::sendEvent(window.widget(), &request);
}

// How the player leaves a dialog without its buttons.
enum class Way { Return, Escape, CloseRequest };

// Leaves the window that way; false when it cannot be made active to take the key.
bool leave(tk::Window &window, Way way)
{
    if (way == Way::CloseRequest) {
        requestClose(window);
        return true;
    }
    if (!activate(window))
        return false;
    typeKey(window, way == Way::Return ? Qt::Key_Return : Qt::Key_Escape);
    return true;
}

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        // The folder has to be entered first, as help.hlp is written under a relative name and
        // would otherwise land in the folder that was current before.
        fixtures::enterFolderWithFirstLevel(harness);
        // Longer than the help window, so that the editor's part has to be scrolled to.
        fixtures::writeBytes("help.hlp", "# Quenchwick\n\n" + QByteArray("The game.\n\n").repeated(80)
                                             + "# The level editor\n\n" + QByteArray("The editor.\n\n").repeated(80));
    }

    void cleanup()
    {
        // The help window belongs to no test's local variables, so it can still be open here: the
        // Contents row of menuShortcuts leaves it so. It is closed before the harness looks at
        // what is left.
        if (help::HelpWindow *window = help::helpWindow())
            window->close();
        harness.checkLeftClean();
    }

    // Each entry of the menus has the desktop's key, shown beside it, which chooses it as a click does.
    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shown");
        QTest::newRow("New, Ctrl+N") << "New" << int(Qt::Key_N) << int(Qt::ControlModifier) << true;
        QTest::newRow("New, F2") << "New" << int(Qt::Key_F2) << int(Qt::NoModifier) << false;
        QTest::newRow("Load Level, Ctrl+L") << "Load Level" << int(Qt::Key_L) << int(Qt::ControlModifier) << true;
        QTest::newRow("Save Game, Ctrl+S") << "Save Game" << int(Qt::Key_S) << int(Qt::ControlModifier) << true;
        QTest::newRow("Load Game, Ctrl+O") << "Load Game" << int(Qt::Key_O) << int(Qt::ControlModifier) << true;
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
        frmquenchwick game;
        game.show();
        QVERIFY(activate(game));
        QAction *action = nullptr;
        for (int button = 0; button < 2 && !action; ++button)
            action = game.Toolbar1.button(button).menuEntry(entry);
        QVERIFY(action);
        QVERIFY(action->shortcuts().contains(sequence));
        QCOMPARE(action->shortcut() == sequence, shown);
        if (entry == u"Save Game") {
            // Nothing to save before a level is played.
            typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!game.levelname.get());
            pressGameButton(game);
            QVERIFY(activate(game));
        }

        typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (entry == u"New") {
            QVERIFY(game.a1.enabled());
            QCOMPARE(game.tmr.interval(), 1000);
        } else if (entry == u"Load Level") {
            QVERIFY(game.frmLoadLevel.get());
            game.frmLoadLevel.get()->cancel_Click();
        } else if (entry == u"Save Game") {
            QVERIFY(game.levelname.get());
            game.levelname.get()->Command2_Click();
        } else if (entry == u"Load Game") {
            QVERIFY(game.frmloadgame.get());
            game.frmloadgame.get()->cancel_Click();
        } else if (entry == u"Exit") {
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
        frmquenchwick game;
        game.show();
        QVERIFY(activate(game));
        QMenu *menu = game.Toolbar1.button(button).widget()->menu();
        // Both are filled in by the timers below while typeKey is still running. Catching them by
        // reference is sound because typeKey does not return until the menu has closed.
        bool opened = false;
        QAction *active = nullptr;
        // The menu runs a loop of its own until it closes; it is looked at once it is up.
        QTimer::singleShot(0, menu, [menu, &opened, &active] {
            opened = menu->isVisible();
            // A second turn of the event loop lets the menu finish opening and mark its active
            // entry before that is read. Closing the menu here is what ends its loop; without it
            // the test would hang in typeKey.
            QTimer::singleShot(0, menu, [menu, &active] {
                active = menu->activeAction();
                menu->close();
            });
        });
        typeKey(game, Qt::Key(key), Qt::AltModifier);
        QVERIFY(opened);
        // A menu opened by key has its first entry active, so that Return or the arrow keys can be
        // used at once.
        QCOMPARE(active, menu->actions().constFirst());
    }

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
        frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY(picker);
        QVERIFY(activate(*picker));
        auto *list = static_cast<QListWidget *>(picker->levels.widget());
        const QRect entry = list->visualItemRect(list->item(0));
        if (doubleClick) {
            // The clicks go to the viewport because visualItemRect gives its rectangle in the
            // viewport's coordinates. A single click comes before the double one, as it does from
            // a real mouse.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        } else {
            // The row is selected and the list focused by hand, so this test does not lean on what
            // the picker selects when it opens; pickerReturnOnOpen looks at that.
            picker->levels.setSelected(0, true);
            list->setFocus();
            typeKey(*picker, Qt::Key_Return);
        }
        QVERIFY(!picker->isOpen());
        QVERIFY(game.enabled());
        // No level was started before the picker was opened, so an enabled board showing the
        // sample can only come from the level just loaded.
        QVERIFY(game.a1.enabled());
        QCOMPARE(fixtures::boardOf(game), sample);
    }

    // Escape in a picker, and a close request to it, do what Cancel does: the clock goes on.
    void pickerEscapeAndCloseRequest_data()
    {
        QTest::addColumn<bool>("savedGames");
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
        frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, savedGames ? "Load Game" : "Load Level");
        files::filepicker *picker = savedGames ? static_cast<files::filepicker *>(game.frmloadgame.get())
                                               : game.frmLoadLevel.get();
        QVERIFY(picker);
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
        // The list is compared with every saved game in the folder. A leftover abc.sav from this
        // row would make the next two fail, so init has to give each row a folder without it.
        QTest::newRow("Return") << int(Way::Return) << QStringList{"abc.sav"};
        QTest::newRow("Escape") << int(Way::Escape) << QStringList();
        QTest::newRow("close request") << int(Way::CloseRequest) << QStringList();
    }
    void gamePromptKeys()
    {
        QFETCH(int, way);
        QFETCH(QStringList, saved);
        frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        QVERIFY(prompt);
        // The game is disabled while its prompt is open; the checks after leaving make sure that
        // it is given back and its clock runs again.
        QVERIFY(!game.enabled());
        QVERIFY(activate(*prompt));
        prompt->Text1.setFocus();
        QTest::keyClicks(prompt->Text1.widget(), "abc");
        QVERIFY(leave(*prompt, Way(way)));
        QVERIFY(!prompt->isOpen());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(QDir().entryList({"*.sav"}), saved);
    }

    // In the editor's name prompt Return does what Ok does; Escape and a close request what Cancel does.
    void editorPromptKeys_data()
    {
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
        QVERIFY(prompt);
        // The editor must be locked while the prompt is open, so that finding it enabled below
        // shows that leaving the prompt released it.
        QVERIFY(!editorWindow.enabled());
        QVERIFY(activate(*prompt));
        prompt->Text1.setFocus();
        QTest::keyClicks(prompt->Text1.widget(), "mine");
        QVERIFY(leave(*prompt, Way(way)));
        QVERIFY(!prompt->isOpen());
        QVERIFY(editorWindow.enabled());
        QCOMPARE(QFile::exists("mine.lev"), saves);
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
        frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "About");
        frmabout *box = game.about.get();
        QVERIFY(box);
        QVERIFY(!game.tmr.enabled());
        QVERIFY(leave(*box, Way(way)));
        QVERIFY(!box->isOpen());
        QVERIFY(game.tmr.enabled());
    }

    // A close request to the editor's window, which has no close box of its own, ends the
    // editor as Exit does, and nothing else does.
    void editorCloseRequest()
    {
        // Any end already recorded is cleared, so that the check after closing the prompt speaks
        // of this test alone.
        harness.end.reset();
        editor::frmtilewright editorWindow;
        editorWindow.show();
        editorWindow.save_Click();
        // The prompt is closed first and the editor second. The other way round, the end would
        // already be recorded and the prompt's part could not be checked.
        requestClose(*editorWindow.levelname.get());
        QVERIFY(!harness.end.ended());

        requestClose(editorWindow);
        QVERIFY(harness.end.ended());
        harness.end.reset();
    }

    // The focus ring shows clearly on every cell colour, the darkest and the palest included:
    // a good part of the ring's pixels stand far in lightness from the face around them.
    void focusRingOnEveryColour_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::newRow("button face") << quint32(tk::buttonFace);
        // The rows come from the table of colour codes itself and are named after the codes, so a
        // colour added there is tested without a change here.
        for (const colours::ColourCode &entry : colours::codeTable)
            QTest::newRow(qPrintable(QString::fromUtf16(entry.code))) << quint32(entry.value);
    }
    void focusRingOnEveryColour()
    {
        QFETCH(quint32, colour);
        frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(activate(game));
        tk::CommandButton &cell = game.c3;
        // The colour is set on the cell directly, over the one the level gave it, so no level has
        // to be written for each row.
        cell.setBackColor(colour);
        // The cell is pictured first without the focus and then with it, and nothing else is
        // changed between the two, so the pixels that differ are those the focus draws.
        const QImage plain = cell.widget()->grab().toImage();
        // The reason given is that of a Tab press, since a control may draw its ring for the
        // keyboard alone.
        cell.widget()->setFocus(Qt::TabFocusReason);
        QVERIFY(cell.widget()->hasFocus());
        const QImage focused = cell.widget()->grab().toImage();
        // The face is sampled a sixth of the way in and halfway down, which in a cell of 49 × 41
        // is the point (8, 20): inside the border, and to the left of the middle.
        const int face = plain.pixelColor(plain.width() / 6, plain.height() / 2).lightness();
        // A ring two pixels wide in a cell of 49 × 41 covers 49 × 41 − 45 × 37 = 344 pixels. The
        // 250 asked for below are about three quarters of it, which leaves room for corners and
        // for gaps in a pattern.
        int standingOut = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                // A pixel counts if the focus changed it and it stands at least 128 from the face
                // on the lightness scale of 0 to 255. Black or white can reach that on any face:
                // from 127 white is 128 away, and from 128 black is.
                if (focused.pixel(x, y) != plain.pixel(x, y) && std::abs(focused.pixelColor(x, y).lightness() - face) >= 128)
                    ++standingOut;
            }
        }
        // Two pixels wide around a cell of 49 × 41: some 340 pixels.
        QVERIFY2(standingOut >= 250, qPrintable(QString::number(standingOut)));
    }

    // The editor's board and the colour chooser are walked as the game's board is: the
    // arrow keys go to the neighbour on the screen, Tab row by row.
    void editorGridKeys_data()
    {
        QTest::addColumn<bool>("palette");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("board, Right") << false << "a1" << int(Qt::Key_Right) << "b1";
        QTest::newRow("board, Down") << false << "b1" << int(Qt::Key_Down) << "b2";
        QTest::newRow("board, Up") << false << "c3" << int(Qt::Key_Up) << "c2";
        QTest::newRow("board, Left at the edge") << false << "a3" << int(Qt::Key_Left) << "a3";
        QTest::newRow("board, Tab") << false << "e1" << int(Qt::Key_Tab) << "a2";
        QTest::newRow("palette, Right") << true << "wl0" << int(Qt::Key_Right) << "rl0";
        QTest::newRow("palette, Down") << true << "rl0" << int(Qt::Key_Down) << "rl1";
        QTest::newRow("palette, Left") << true << "ol2" << int(Qt::Key_Left) << "rl2";
        QTest::newRow("palette, Down at the edge") << true << "vl5" << int(Qt::Key_Down) << "vl5";
        QTest::newRow("palette, Tab") << true << "vl0" << int(Qt::Key_Tab) << "wl1";
    }
    void editorGridKeys()
    {
        QFETCH(bool, palette);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        fixtures::frmtilewright editorWindow;
        editorWindow.show();
        tk::Window *window = &editorWindow;
        std::function<tk::CommandButton *(const QString &)> control = [&editorWindow](const QString &name) {
            return fixtures::cellsOf(editorWindow)[std::size_t(*board::cellNamed(name))];
        };
        if (palette) {
            editor::frmcolor &chooser = fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colourlite_Click);
            window = &chooser;
            control = [&chooser](const QString &code) { return fixtures::paletteButton(chooser, code); };
        }
        QVERIFY(activate(*window));
        control(from)->widget()->setFocus();
        typeKey(*window, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), control(to)->widget());
        if (palette)
            editorWindow.module1.chooser.get()->Ok_Click();
    }

    // Escape closes the help window; F1 in the editor opens the help at the editor's part.
    void helpWindowKeys()
    {
        editor::frmtilewright editorWindow;
        editorWindow.show();
        QVERIFY(activate(editorWindow));
        typeKey(editorWindow, Qt::Key_F1);
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window && window->isOpen());
        // Scrolling to the part may take effect only after the window is up, so the check is
        // repeated for a while. The 80 paragraphs that init writes after this heading give the
        // page enough length for it to reach the top of the window.
        QTRY_COMPARE(topLine(*window), QStringLiteral("The level editor"));
        QVERIFY(leave(*window, Way::Escape));
        QVERIFY(!window->isOpen());
    }
};

// The macro supplies main() with a QApplication, which the widgets need. The generated moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
