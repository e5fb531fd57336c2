// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "editor/frmopenlevel.h"
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "board/words.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>

using fixtures::boardOf;
using fixtures::activate;
using fixtures::chooseMenuEntry;
using fixtures::leave;
using fixtures::pressGameButton;
using fixtures::requestClose;
using fixtures::sample;
using fixtures::typeKey;
using fixtures::Way;

namespace {

// The text of the line shown at the top of the help window.
QString topLine(const help::HelpWindow &window)
{
    const auto *browser = qobject_cast<const QTextBrowser *>(window.contents().widget());
    return browser ? browser->cursorForPosition(QPoint(0, 0)).block().text() : QString();
}

// The windows whose Tab stops are looked at, as the player opens them.
enum class Opened {
    GameBeforePlay,
    GameInPlay,
    LevelPicker,
    SavedGamePicker,
    GamePrompt,
    AboutBox,
    BestResults,
    GamePaused,
    RandomBoardPrompt,
    Editor,
    Chooser,
    EditorLevelPicker,
    EditorPrompt,
    MakePrompt
};

// One name per Tab stop: "board" for any cell of a board or colour of the palette, a
// button's caption, "list", "text box" and "label".
QString stopName(QWidget *widget, const QList<QWidget *> &board)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (board.contains(widget))
        return QStringLiteral("board");
    if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        return QString(button->text()).remove(u'&');
    if (qobject_cast<QListWidget *>(widget))
        return QStringLiteral("list");
    if (qobject_cast<QAbstractItemView *>(widget))
        return QStringLiteral("table");
    if (qobject_cast<QLineEdit *>(widget))
        return QStringLiteral("text box");
    if (qobject_cast<QLabel *>(widget))
        return QStringLiteral("label");
    return QString::fromLatin1(widget->metaObject()->className());
}

void pressTab(bool backwards)
{
    QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// The stops that Tab, or Shift+Tab, goes through from the focus until it comes back there.
QStringList walkStops(const QList<QWidget *> &board, bool backwards)
{
    QWidget *const start = QApplication::focusWidget();
    QStringList stops;
    for (QWidget *at = start; at && stops.size() < 100;) {
        stops << stopName(at, board);
        pressTab(backwards);
        at = QApplication::focusWidget();
        if (at == start)
            break;
    }
    return stops;
}

template <std::size_t n>
QList<QWidget *> widgetsOf(const std::array<tk::CommandButton *, n> &buttons)
{
    QList<QWidget *> widgets;
    for (const tk::CommandButton *button : buttons)
        widgets << button->widget();
    return widgets;
}

// A window opened as the player opens it, from a game in play or from the editor.
struct Opening {
    // `beforeOpening` is what the player does in the game before opening the window.
    explicit Opening(Opened place, const std::function<void(game::frmquenchwick &)> &beforeOpening = {});

    std::optional<game::frmquenchwick> game;
    std::optional<editor::frmtilewright> editorWindow;
    tk::Window *window = nullptr;
    // The cells of the window's board, or the colours of its palette.
    QList<QWidget *> board;
};

Opening::Opening(Opened place, const std::function<void(game::frmquenchwick &)> &beforeOpening)
{
    if (place < Opened::Editor) {
        game.emplace();
        game->show();
        if (place != Opened::GameBeforePlay)
            pressGameButton(*game);
        if (beforeOpening)
            beforeOpening(*game);
        window = &*game;
        board = widgetsOf(fixtures::cellsOf(*game));
    } else {
        editorWindow.emplace();
        editorWindow->show();
        window = &*editorWindow;
        board = widgetsOf(fixtures::cellsOf(*editorWindow));
    }
    switch (place) {
    case Opened::LevelPicker:
        chooseMenuEntry(*game, "Load Level");
        window = game->frmLoadLevel.get();
        break;
    case Opened::SavedGamePicker:
        chooseMenuEntry(*game, "Load Game");
        window = game->frmloadgame.get();
        break;
    case Opened::GamePrompt:
        chooseMenuEntry(*game, "Save Game");
        window = game->levelname.get();
        break;
    case Opened::AboutBox:
        chooseMenuEntry(*game, "About");
        window = game->about.get();
        break;
    case Opened::BestResults:
        chooseMenuEntry(*game, "Best Results");
        window = game->bestresults.get();
        break;
    case Opened::GamePaused:
        chooseMenuEntry(*game, "Pause");
        break;
    case Opened::RandomBoardPrompt:
        chooseMenuEntry(*game, "Random Board");
        window = game->boardorder.prompt();
        break;
    case Opened::Chooser:
        editorWindow->colourlite_Click();
        window = editorWindow->module1.chooser.get();
        board = widgetsOf(tk::buttonsOf(*editorWindow->module1.chooser.get(), editor::frmcolor::paletteTable));
        break;
    case Opened::EditorLevelPicker:
        editorWindow->Open_Click();
        window = editorWindow->frmopenlevel.get();
        break;
    case Opened::EditorPrompt:
        editorWindow->save_Click();
        window = editorWindow->levelname.get();
        break;
    case Opened::MakePrompt:
        editorWindow->Make_Click();
        window = editorWindow->boardorder.prompt();
        break;
    default:
        break;
    }
}

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        fixtures::enterFolderWithFirstLevel(harness);
        // Longer than the help window, so that the editor's part has to be scrolled to.
        fixtures::writeBytes("help.hlp", "# Quenchwick\n\n" + QByteArray("The game.\n\n").repeated(80)
                                             + "# The level editor\n\n" + QByteArray("The editor.\n\n").repeated(80));
    }

    void cleanup()
    {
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
        for (int button = 0; button < 2 && !action; ++button)
            action = game.Toolbar1.button(button).menuEntry(entry);
        QVERIFY(action);
        QVERIFY(action->shortcuts().contains(sequence));
        QCOMPARE(action->shortcut() == sequence, shown);
        if (entry == u"Save Game" || entry == u"Pause") {
            // Nothing to save or pause before a level is played.
            typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!game.levelname.get());
            QVERIFY(!game.gamePaused());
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
            expected = entry == u"Undo Press" ? before : boardOf(game);
            if (entry == u"Redo Press")
                game.undoPress();
            QVERIFY(boardOf(game) != expected);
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
        } else if (entry == u"Pause") {
            QVERIFY(game.gamePaused());
            typeKey(game, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!game.gamePaused());
        } else if (entry == u"Undo Press" || entry == u"Redo Press") {
            QCOMPARE(boardOf(game), expected);
        } else if (entry == u"Random Board") {
            QVERIFY(game.boardorder.prompt());
            game.boardorder.prompt()->Cancel_Click();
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
        game::frmquenchwick game;
        game.show();
        QVERIFY(activate(game));
        QMenu *menu = game.Toolbar1.button(button).widget()->menu();
        bool opened = false;
        QAction *active = nullptr;
        // The menu runs a loop of its own until it closes; it is looked at once it is up.
        QTimer::singleShot(0, menu, [menu, &opened, &active] {
            opened = menu->isVisible();
            QTimer::singleShot(0, menu, [menu, &active] {
                active = menu->activeAction();
                menu->close();
            });
        });
        typeKey(game, Qt::Key(key), Qt::AltModifier);
        QVERIFY(opened);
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
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY(picker);
        QVERIFY(activate(*picker));
        auto *list = static_cast<QListWidget *>(picker->levels.widget());
        const QRect entry = list->visualItemRect(list->item(0));
        if (doubleClick) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        } else {
            picker->levels.setSelected(0, true);
            list->setFocus();
            typeKey(*picker, Qt::Key_Return);
        }
        QVERIFY(!picker->isOpen());
        QVERIFY(game.enabled());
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
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, savedGames ? "Load Game" : "Load Level");
        files::FilePicker *picker = savedGames ? static_cast<files::FilePicker *>(game.frmloadgame.get())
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
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "About");
        about::frmabout *box = game.about.get();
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
        harness.end.reset();
        editor::frmtilewright editorWindow;
        editorWindow.show();
        editorWindow.save_Click();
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
        for (const colours::ColourCode &entry : colours::codeTable)
            QTest::newRow(qPrintable(QString::fromUtf16(entry.code))) << quint32(entry.value);
    }
    void focusRingOnEveryColour()
    {
        QFETCH(quint32, colour);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(activate(game));
        tk::CommandButton &cell = game.c3;
        cell.setBackColor(colour);
        const QImage plain = cell.widget()->grab().toImage();
        cell.widget()->setFocus(Qt::TabFocusReason);
        QVERIFY(cell.widget()->hasFocus());
        const QImage focused = cell.widget()->grab().toImage();
        const int face = plain.pixelColor(plain.width() / 6, plain.height() / 2).lightness();
        int standingOut = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != plain.pixel(x, y) && std::abs(focused.pixelColor(x, y).lightness() - face) >= 128)
                    ++standingOut;
            }
        }
        // Two pixels wide around a cell of 49 × 41: some 340 pixels.
        QVERIFY2(standingOut >= 250, qPrintable(QString::number(standingOut)));
    }

    // The editor's board and the colour chooser are walked as the game's board is: the
    // arrow keys go to the neighbour on the screen.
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

    // Tab goes through each window's controls in this order, from the control that has
    // the focus when it opens, and Shift+Tab the other way; a board is one stop.
    void tabStops_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QStringList>("stops");
        const QStringList picker{"list", "OK", "Refresh", "Cancel"};
        const QStringList prompt{"text box", "Ok", "Cancel"};
        QTest::newRow("game, before any level") << int(Opened::GameBeforePlay) << QStringList{"Game", "Help"};
        QTest::newRow("game, in play") << int(Opened::GameInPlay) << QStringList{"board", "Game", "Help"};
        QTest::newRow("level picker") << int(Opened::LevelPicker) << picker;
        QTest::newRow("saved-game picker") << int(Opened::SavedGamePicker) << picker;
        QTest::newRow("game's name prompt") << int(Opened::GamePrompt) << prompt;
        // The About box opens on Ok, where a screen reader does not start reading the licence.
        QTest::newRow("About box") << int(Opened::AboutBox)
                                   << QStringList{"Ok", "list", "<<<", "<<", "<", "[]", ">", ">>", ">>>"};
        QTest::newRow("Best Results") << int(Opened::BestResults) << QStringList{"table", "Play", "Close"};
        // The pause cover holds the focus, so that Space presses nothing.
        QTest::newRow("game, paused") << int(Opened::GamePaused) << QStringList{"label", "Game", "Help"};
        const QStringList makePrompt{"text box", "OK", "Cancel"};
        QTest::newRow("Random Board prompt") << int(Opened::RandomBoardPrompt) << makePrompt;
        QTest::newRow("editor") << int(Opened::Editor)
                                << QStringList{"board", "test", "test", "colour lite", "Reset Light", "colour Dark",
                                               "Reset Dark", "Background Color", "Reset Back Ground", "Save",
                                               "Exit", "Help", "About", "Open", "Make"};
        QTest::newRow("colour chooser") << int(Opened::Chooser) << QStringList{"board", "OK"};
        QTest::newRow("editor's level picker") << int(Opened::EditorLevelPicker) << picker;
        QTest::newRow("editor's name prompt") << int(Opened::EditorPrompt) << prompt;
        QTest::newRow("Make prompt") << int(Opened::MakePrompt) << makePrompt;
    }
    void tabStops()
    {
        QFETCH(int, opened);
        QFETCH(QStringList, stops);
        const Opening opening{Opened(opened)};
        QVERIFY(opening.window);
        QVERIFY(activate(*opening.window));
        QCOMPARE(walkStops(opening.board, false), stops);
        QStringList backwards{stops.first()};
        for (qsizetype stop = stops.size() - 1; stop > 0; --stop)
            backwards << stops.at(stop);
        QCOMPARE(walkStops(opening.board, true), backwards);
    }

    // Tab and Shift+Tab come back into a board on the cell that had the focus last, moved
    // to by the arrow keys.
    void boardReentersOnLastCell_data()
    {
        QTest::addColumn<int>("opened");
        QTest::newRow("game") << int(Opened::GameInPlay);
        QTest::newRow("editor") << int(Opened::Editor);
        QTest::newRow("colour chooser") << int(Opened::Chooser);
    }
    void boardReentersOnLastCell()
    {
        QFETCH(int, opened);
        const Opening opening{Opened(opened)};
        const QList<QWidget *> &board = opening.board;
        QVERIFY(activate(*opening.window));
        board.first()->setFocus();
        typeKey(*opening.window, Qt::Key_Right);
        typeKey(*opening.window, Qt::Key_Down);
        QWidget *const reached = QApplication::focusWidget();
        QVERIFY(board.contains(reached) && reached != board.first());
        for (const bool backwards : {false, true}) {
            pressTab(backwards);
            QVERIFY(!board.contains(QApplication::focusWidget()));
            pressTab(!backwards);
            QCOMPARE(QApplication::focusWidget(), reached);
        }
    }

    // In the colour chooser, Space or Return on a colour chooses it and OK uses it; Escape
    // and a close request close the chooser as if it had never been opened.
    void chooserKeys_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("dark");
        QTest::newRow("Space on a colour") << "Space" << true << "rl2" << "wl1";
        QTest::newRow("Return on a colour") << "Return" << true << "rl2" << "wl1";
        QTest::newRow("Return on OK") << "Return on OK" << false << "rl2" << "rl2";
        QTest::newRow("Escape") << "Escape" << false << "bl3" << "wl1";
        QTest::newRow("close request") << "close request" << false << "bl3" << "wl1";
    }
    void chooserKeys()
    {
        QFETCH(QString, way);
        QFETCH(bool, stillOpen);
        QFETCH(QString, pick);
        QFETCH(QString, dark);
        fixtures::frmtilewright editorWindow;
        editorWindow.show();
        fixtures::choose(editorWindow, &fixtures::frmtilewright::colourlite_Click, u"bl3");
        editor::frmcolor &chooser = fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colordark_Click);
        QVERIFY(activate(chooser));
        tk::CommandButton *red = fixtures::paletteButton(chooser, u"rl2");
        red->setFocus();
        typeKey(chooser, way == u"Return" ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(chooser.c.backColor(), red->backColor());
        if (way == u"Return on OK") {
            chooser.ok.setFocus();
            typeKey(chooser, Qt::Key_Return);
        } else if (way == u"Escape") {
            typeKey(chooser, Qt::Key_Escape);
        } else if (way == u"close request") {
            requestClose(chooser);
        }
        QCOMPARE(editorWindow.module1.chooser.get() == &chooser, stillOpen);
        QCOMPARE(editorWindow.module1.colorpick, pick);
        QCOMPARE(fixtures::saveAndRead(editorWindow, "seen")->darkstr, dark);
        QVERIFY(editorWindow.enabled());
        if (stillOpen) {
            chooser.Ok_Click();
            return;
        }
        QVERIFY(QTest::qWaitForWindowActive(editorWindow.widget()));
        // Whatever closed it, the next opening's OK serves the pick it found.
        fixtures::openChooser(editorWindow, &fixtures::frmtilewright::colordark_Click).Ok_Click();
        QCOMPARE(fixtures::saveAndRead(editorWindow, "seen")->darkstr, pick);
    }

    // In each picker the entry shown as current when the list opens is selected, so that
    // Return at once does what OK does with it.
    void pickerReturnOnOpen_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("first");
        QTest::newRow("level picker") << int(Opened::LevelPicker) << "Load Level" << "level1.lev";
        QTest::newRow("saved-game picker") << int(Opened::SavedGamePicker) << "Load Saved Game" << "kept.sav";
        QTest::newRow("editor's level picker") << int(Opened::EditorLevelPicker) << "Open Level" << "level1.lev";
    }
    void pickerReturnOnOpen()
    {
        QFETCH(int, opened);
        QFETCH(QString, listed);
        QFETCH(QString, first);
        fixtures::writeLevel("other.lev", fixtures::level(fixtures::oneMoveLevel));
        // Saved with the sample board of level1.lev, which a press then changes.
        Opening opening{Opened(opened), [](game::frmquenchwick &game) {
                            game.savename = QStringLiteral("kept");
                            QVERIFY(game.savegame());
                            game.c3.press();
                        }};
        auto *picker = dynamic_cast<files::ListPicker *>(opening.window);
        QVERIFY(picker);
        QVERIFY(activate(*picker));
        auto *list = static_cast<QListWidget *>(picker->levels.widget());
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(picker->levels.selCount(), 1);
        QCOMPARE(picker->levels.text(), first);
        QCOMPARE(picker->caption(), listed);

        typeKey(*picker, Qt::Key_Return);
        QVERIFY(!picker->isOpen());
        if (opening.editorWindow)
            QCOMPARE(fixtures::boardOf(*opening.editorWindow), sample);
        else
            QCOMPARE(fixtures::boardOf(*opening.game), sample);
    }

    // Alt with the underlined letter presses each of the editor's commands and no other;
    // the captions, and the names a screen reader says, stay as they are.
    void editorMnemonics_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        QTest::newRow("colour lite") << "colourlite" << "colour lite" << "colour &lite" << int(Qt::Key_L);
        QTest::newRow("Reset Light") << "resetlite" << "Reset Light" << "&Reset Light" << int(Qt::Key_R);
        QTest::newRow("colour Dark") << "colordark" << "colour Dark" << "colour &Dark" << int(Qt::Key_D);
        QTest::newRow("Reset Dark") << "resetdark" << "Reset Dark" << "Reset Dar&k" << int(Qt::Key_K);
        QTest::newRow("Background Color") << "bgc" << "Background Color" << "&Background Color" << int(Qt::Key_B);
        QTest::newRow("Reset Back Ground") << "rbg" << "Reset Back Ground" << "Reset Back &Ground" << int(Qt::Key_G);
        QTest::newRow("Save") << "save" << "Save" << "&Save" << int(Qt::Key_S);
        QTest::newRow("Exit") << "exit" << "Exit" << "E&xit" << int(Qt::Key_X);
        QTest::newRow("Help") << "help" << "Help" << "&Help" << int(Qt::Key_H);
        QTest::newRow("About") << "About" << "About" << "&About" << int(Qt::Key_A);
        QTest::newRow("Open") << "Open" << "Open" << "&Open" << int(Qt::Key_O);
        QTest::newRow("Make") << "Make" << "Make" << "&Make" << int(Qt::Key_M);
    }
    void editorMnemonics()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, key);
        editor::frmtilewright editorWindow;
        const std::map<QString, tk::CommandButton *> commands{
            {"colourlite", &editorWindow.colourlite}, {"resetlite", &editorWindow.resetlite},
            {"colordark", &editorWindow.colordark},   {"resetdark", &editorWindow.resetdark},
            {"bgc", &editorWindow.bgc},               {"rbg", &editorWindow.rbg},
            {"save", &editorWindow.save},             {"exit", &editorWindow.exit},
            {"help", &editorWindow.help},             {"About", &editorWindow.About},
            {"Open", &editorWindow.Open},             {"Make", &editorWindow.Make}};
        QStringList pressed;
        for (const auto &[name, command] : commands)
            command->onClick = [&pressed, name = name] { pressed << name; };
        editorWindow.show();
        QVERIFY(activate(editorWindow));
        tk::CommandButton &command = *commands.at(button);
        QCOMPARE(command.caption(), caption);
        QCOMPARE(static_cast<QAbstractButton *>(command.widget())->text(), shown);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(command.widget());
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), caption);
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
        QVERIFY(window && window->isOpen());
        QTRY_COMPARE(topLine(*window), QStringLiteral("The level editor"));
        QVERIFY(leave(*window, Way::Escape));
        QVERIFY(!window->isOpen());
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
