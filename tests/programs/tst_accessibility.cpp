// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmopenlevel.h"
#include "editor/levelname.h"
#include "game/frmbestresults.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/screenreader.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QWindow>

using fixtures::checked;
using fixtures::checkedCells;
using fixtures::chooseMenuEntry;
using fixtures::frmtilewright;
using fixtures::pressGameButton;
using fixtures::spoken;

namespace {

// Every control a screen reader can reach in the window that it would read out
// without a name: the buttons, lists and text boxes under the window's root.
QStringList unnamedControls(const tk::Window &window)
{
    // Only these roles are counted and checked for a name. A cell of the board reads as a check
    // box, so the walk passes over it without asking for its name.
    static const QSet<QAccessible::Role> named{QAccessible::PushButton, QAccessible::ButtonMenu,
                                               QAccessible::ButtonDropDown, QAccessible::List,
                                               QAccessible::EditableText};
    QStringList unnamed;
    // Nodes are taken from the front and children added at the back, so the tree is walked level
    // by level without recursion, starting at the window's own interface.
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window.widget())};
    int checked = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        // Skipping here also leaves out the node's children, since they are queued only at the end
        // of the loop: a hidden panel takes its whole subtree out of the check.
        if (node->state().invisible)
            continue;
        if (named.contains(node->role())) {
            ++checked;
            // A name made only of spaces counts as no name. The class name is what goes into the
            // list, so two unnamed buttons of one class give two equal entries.
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << node->object()->metaObject()->className();
        }
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    // Callers take an empty list as a pass. Without this entry, a window whose tree held no
    // control of these roles would pass with nothing checked.
    if (checked == 0)
        unnamed << QStringLiteral("<no control reached>");
    return unnamed;
}

// What a screen reader calls the window, and the caption of the window that the window
// manager keeps it over: "frame" for a main window, "dialog over <owner>" for a dialog.
QString seenAs(const tk::Window &window)
{
    // A widget with no accessible interface falls back to NoRole, and one with no native window
    // yet has no window handle. Both cases still give a string, so a mismatch shows up in the
    // caller's comparison instead of as a null dereference.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.widget());
    const QAccessible::Role role = reader ? reader->role() : QAccessible::NoRole;
    const QWindow *over = window.widget()->windowHandle() ? window.widget()->windowHandle()->transientParent()
                                                          : nullptr;
    // Any other role is spelled out by its number, which makes the failed comparison show what the
    // window was taken for.
    QString seen = role == QAccessible::Window   ? QStringLiteral("frame")
                   : role == QAccessible::Dialog ? QStringLiteral("dialog")
                                                 : QStringLiteral("role %1").arg(int(role));
    // The owner is told by its title, so a dialog kept over a window titled "Level Editor" gives
    // "dialog over Level Editor", and a window with no transient parent gives the bare role.
    if (over)
        seen += QStringLiteral(" over ") + over->title();
    return seen;
}

} // namespace

// Qt Test runs init() before each test slot and cleanup() after it, also when the slot has failed.
// The windows are locals of the slots, so they are destroyed before cleanup() makes its check
// through the harness, which all the slots share.
class tst_Accessibility : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterFolderWithFirstLevel(harness); }

    void cleanup() { harness.checkLeftClean(); }

    // A cell reads as a check box, checked while lit, and follows each press.
    void cellsTellTheirStateByCheck()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(QAccessible::queryAccessibleInterface(game.c3.widget())->role(), QAccessible::CheckBox);
        // The expected state comes from the game's board, not from a fixed pattern, so the test
        // does not depend on which cells the level lights. The second comparison, after the press,
        // catches check states that were right at the start but no longer follow the board.
        QCOMPARE(checkedCells(fixtures::cellsOf(game)), fixtures::boardOf(game));
        game.c3_Click();
        QCOMPARE(checkedCells(fixtures::cellsOf(game)), fixtures::boardOf(game));

        frmtilewright editor;
        editor.show();
        // The cell starts lit, so two presses cover both directions: checked, unchecked, checked
        // again.
        QVERIFY(checked(editor.b2));
        editor.b2_Click();
        QVERIFY(!checked(editor.b2));
        editor.b2_Click();
        QVERIFY(checked(editor.b2));
    }

    // The name prompts' text box is read by its label.
    void promptTextBoxIsReadByItsLabel()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        // QVERIFY leaves the slot when it fails, so the prompt is not dereferenced below if the
        // menu entry did not open it.
        QVERIFY(game.levelname.get());
        QCOMPARE(spoken(game.levelname.get()->Text1), QStringLiteral("Name:"));
        game.levelname.get()->Command2_Click();

        frmtilewright editor;
        editor.show();
        editor.save_Click();
        QVERIFY(editor.levelname.get());
        QCOMPARE(spoken(editor.levelname.get()->Text1), QStringLiteral("Name:"));
        editor.levelname.get()->cancel_Click();
    }

    // Each main window reads as a frame; every window it opens reads as a dialog and stays over it.
    void windowsTellFrameOrDialog()
    {
        // Written before the game is made, so that the help text is already there when "Contents"
        // is chosen further down.
        fixtures::writeBytes("help.hlp", "# Quenchwick\n\nThe game.\n");
        game::frmquenchwick game;
        game.show();
        QCOMPARE(seenAs(game), QStringLiteral("frame"));
        // Each dialog is closed before the next one opens, so every expected owner is the main
        // window, not another dialog.
        chooseMenuEntry(game, "Load Level");
        QCOMPARE(seenAs(*game.frmLoadLevel.get()), QStringLiteral("dialog over Quenchwick"));
        game.frmLoadLevel.get()->cancel_Click();
        chooseMenuEntry(game, "Load Game");
        QCOMPARE(seenAs(*game.frmloadgame.get()), QStringLiteral("dialog over Quenchwick"));
        game.frmloadgame.get()->cancel_Click();
        chooseMenuEntry(game, "About");
        QCOMPARE(seenAs(*game.about.get()), QStringLiteral("dialog over Quenchwick"));
        game.about.get()->Ok_Click();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        QCOMPARE(seenAs(*game.levelname.get()), QStringLiteral("dialog over Quenchwick"));
        game.levelname.get()->Command2_Click();
        chooseMenuEntry(game, "Best Results");
        QCOMPARE(seenAs(*game.bestresults.get()), QStringLiteral("dialog over Quenchwick"));
        game.bestresults.get()->Close_Click();
        chooseMenuEntry(game, "Random Board");
        QCOMPARE(seenAs(*game.boardorder.prompt()), QStringLiteral("dialog over Quenchwick"));
        game.boardorder.prompt()->Cancel_Click();
        chooseMenuEntry(game, "Contents");
        // The help window is reached through a free function, not through a member of the game,
        // yet it must still be kept over the game's window.
        QVERIFY(help::helpWindow());
        QCOMPARE(seenAs(*help::helpWindow()), QStringLiteral("dialog over Quenchwick"));
        help::helpWindow()->close();

        // The game's window still exists here. The two captions differ, so an editor dialog
        // attached to the wrong main window would read "over Quenchwick" and fail.
        frmtilewright editor;
        editor.show();
        QCOMPARE(seenAs(editor), QStringLiteral("frame"));
        // The helper is given the handler that opens the chooser and returns the chooser by
        // reference; it is not used again after Ok_Click.
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::bgc_Click);
        QCOMPARE(seenAs(chooser), QStringLiteral("dialog over Level Editor"));
        chooser.Ok_Click();
        editor.save_Click();
        QCOMPARE(seenAs(*editor.levelname.get()), QStringLiteral("dialog over Level Editor"));
        editor.levelname.get()->cancel_Click();
        editor.Open_Click();
        QCOMPARE(seenAs(*editor.frmopenlevel.get()), QStringLiteral("dialog over Level Editor"));
        editor.frmopenlevel.get()->cancel_Click();
        editor.About_Click();
        QCOMPARE(seenAs(*editor.about.get()), QStringLiteral("dialog over Level Editor"));
        editor.about.get()->Ok_Click();
        editor.Make_Click();
        QCOMPARE(seenAs(*editor.boardorder.prompt()), QStringLiteral("dialog over Level Editor"));
        editor.boardorder.prompt()->Cancel_Click();
    }

    // Every button, list and text box of every window has a name to be read by.
    void everyControlHasAName()
    {
        game::frmquenchwick game;
        game.show();
        QCOMPARE(unnamedControls(game), QStringList());
        chooseMenuEntry(game, "Load Level");
        QCOMPARE(unnamedControls(*game.frmLoadLevel.get()), QStringList());
        game.frmLoadLevel.get()->cancel_Click();
        chooseMenuEntry(game, "Load Game");
        QCOMPARE(unnamedControls(*game.frmloadgame.get()), QStringList());
        game.frmloadgame.get()->cancel_Click();
        chooseMenuEntry(game, "About");
        QCOMPARE(unnamedControls(*game.about.get()), QStringList());
        game.about.get()->Ok_Click();
        // The tests here press the Game button before choosing "Save Game", while the pickers and
        // the About box are opened without it.
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        QCOMPARE(unnamedControls(*game.levelname.get()), QStringList());
        game.levelname.get()->Command2_Click();

        frmtilewright editor;
        editor.show();
        QCOMPARE(unnamedControls(editor), QStringList());
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::bgc_Click);
        QCOMPARE(unnamedControls(chooser), QStringList());
        chooser.Ok_Click();
        editor.save_Click();
        QCOMPARE(unnamedControls(*editor.levelname.get()), QStringList());
        editor.levelname.get()->cancel_Click();
    }

    // The Make a Board prompt's field says its range with its name, in both programs.
    void makeBoardFieldTellsItsRange()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Random Board");
        // The range is part of the spoken text, so a change to the prompt's wording or limits has
        // to be made in all three expected strings of this test.
        QCOMPARE(spoken(game.boardorder.prompt()->number), QStringLiteral("Presses, 1 to 15"));
        // A screen reader names the field by its label.
        QCOMPARE(spoken(game.boardorder.prompt()->pressesLabel), QStringLiteral("Presses, 1 to 15"));
        game.boardorder.prompt()->Cancel_Click();
        frmtilewright editor;
        editor.show();
        editor.Make_Click();
        QCOMPARE(spoken(editor.boardorder.prompt()->number), QStringLiteral("Presses, 1 to 15"));
        editor.boardorder.prompt()->Cancel_Click();
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included after the
// definition; without it the program would not link.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
