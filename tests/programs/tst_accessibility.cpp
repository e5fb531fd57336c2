// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "editor/frmopenlevel.h"
#include "editor/levelname.h"
#include "game/frmbestresults.h"
#include "game/help/winhelp.h"
#include "game/help/helpwindow.h"
#include "game/toolkit/seams.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QWindow>

using about::frmabout;
using game::frmbestresults;
using fixtures::choose;
using fixtures::frmtilewright;
using fixtures::chooseMenuEntry;
using fixtures::pressGameButton;
using fixtures::sample;

namespace {

// What a screen reader reads as the control's name.
QString spoken(const tk::Control &control)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control.widget());
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// The names of the cells in cell order, as a screen reader reads them.
template <typename Cells>
QStringList spokenCells(const Cells &cells)
{
    QStringList names;
    for (const tk::CommandButton *cell : cells)
        names << spoken(*cell);
    return names;
}

// The names the board's rows give its cells, in cell order: 'O' lit, '.' dark.
QStringList expectedCells(const QStringList &rows)
{
    QStringList names;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row)
            names << QStringLiteral("%1%2, %3")
                         .arg(QChar(u'a' + column))
                         .arg(row + 1)
                         .arg(rows[row][column] == u'O' ? QStringLiteral("lit") : QStringLiteral("dark"));
    }
    return names;
}

// Every control a screen reader can reach in the window that it would read out
// without a name: the buttons, lists and text boxes under the window's root.
QStringList unnamedControls(const tk::Window &window)
{
    static const QSet<QAccessible::Role> named{QAccessible::PushButton, QAccessible::ButtonMenu,
                                               QAccessible::ButtonDropDown, QAccessible::List,
                                               QAccessible::EditableText};
    QStringList unnamed;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window.widget())};
    int checked = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        if (node->state().invisible)
            continue;
        if (named.contains(node->role())) {
            ++checked;
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << node->object()->metaObject()->className();
        }
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    if (checked == 0)
        unnamed << QStringLiteral("<no control reached>");
    return unnamed;
}

// Whether a screen reader reads the control as checked.
bool checked(const tk::Control &control)
{
    return QAccessible::queryAccessibleInterface(control.widget())->state().checked;
}

// The board's rows as a screen reader's checked states give them: 'O' checked, '.' not.
template <typename Cells>
QStringList checkedCells(const Cells &cells)
{
    QStringList rows(5, QString(5, u'?'));
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        rows[int(cell % 5)][int(cell / 5)] = checked(*cells[cell]) ? u'O' : u'.';
    return rows;
}

// What a screen reader calls the window, and the caption of the window that the window
// manager keeps it over: "frame" for a main window, "dialog over <owner>" for a dialog.
QString seenAs(const tk::Window &window)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.widget());
    const QAccessible::Role role = reader ? reader->role() : QAccessible::NoRole;
    const QWindow *over = window.widget()->windowHandle() ? window.widget()->windowHandle()->transientParent()
                                                          : nullptr;
    QString seen = role == QAccessible::Window   ? QStringLiteral("frame")
                   : role == QAccessible::Dialog ? QStringLiteral("dialog")
                                                 : QStringLiteral("role %1").arg(int(role));
    if (over)
        seen += QStringLiteral(" over ") + over->title();
    return seen;
}

// The events the toolkit sends a screen reader while it lives, as (event type, control), and
// the name of what each event tells of, as it was when the event was sent.
class ScreenReaderLog {
public:
    ScreenReaderLog()
    {
        m_before = tk::testing::setScreenReaderListener([this](const QAccessibleEvent &event) {
            m_heard << std::pair{event.type(), event.object()};
            QAccessibleInterface *told = event.accessibleInterface();
            m_names << (told ? told->text(QAccessible::Name) : QString());
        });
    }
    ~ScreenReaderLog() { tk::testing::setScreenReaderListener(std::move(m_before)); }

    // How many of the events were of the type and for the control; clears the log.
    int take(QAccessible::Event type, const tk::Control &control)
    {
        return int(said(type, control.widget()).size());
    }

    // How many events of any type were for the control; clears the log.
    int heardOf(const tk::Control &control)
    {
        const auto count = std::count_if(m_heard.begin(), m_heard.end(),
                                         [&control](const auto &heard) { return heard.second == control.widget(); });
        m_heard.clear();
        m_names.clear();
        return int(count);
    }

    // Whether an event of the type was for the widget, leaving the log as it is.
    bool hasHeard(QAccessible::Event type, const QObject *widget) const
    {
        return m_heard.contains(std::pair{type, const_cast<QObject *>(widget)});
    }

    // The names the events of the type for the widget told of, in order; clears the log.
    QStringList said(QAccessible::Event type, const QObject *widget)
    {
        QStringList names;
        for (qsizetype i = 0; i < m_heard.size(); ++i) {
            if (m_heard[i] == std::pair{type, const_cast<QObject *>(widget)})
                names << m_names[i];
        }
        m_heard.clear();
        m_names.clear();
        return names;
    }

private:
    QList<std::pair<QAccessible::Event, QObject *>> m_heard;
    QStringList m_names;
    tk::testing::ScreenReaderListener m_before;
};

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        fixtures::enterFolderWithFirstLevel(harness);
    }

    void cleanup() { harness.checkLeftClean(); }

    // Each cell is read by its position before a level starts, then by its position and state.
    void gameCellsTellPositionAndState()
    {
        game::frmquenchwick game;
        game.show();
        QCOMPARE(spoken(game.a1), QStringLiteral("a1"));
        QCOMPARE(spoken(game.e5), QStringLiteral("e5"));
        pressGameButton(game);
        QCOMPARE(spokenCells(fixtures::cellsOf(game)), expectedCells(sample));
        game.c3_Click(); // c3 and its four neighbours flip
        const QStringList pressed{"O.O.O", ".OOO.", "O.OOO", "O.O.O", "..OO."};
        QCOMPARE(fixtures::boardOf(game), pressed);
        QCOMPARE(spokenCells(fixtures::cellsOf(game)), expectedCells(pressed));
        QCOMPARE(spoken(game.c3), QStringLiteral("c3, lit"));
    }

    // A cell reads as a check box, checked while lit, and follows each press.
    void cellsTellTheirStateByCheck()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(QAccessible::queryAccessibleInterface(game.c3.widget())->role(), QAccessible::CheckBox);
        QCOMPARE(checkedCells(fixtures::cellsOf(game)), fixtures::boardOf(game));
        game.c3_Click();
        QCOMPARE(checkedCells(fixtures::cellsOf(game)), fixtures::boardOf(game));

        frmtilewright editor;
        editor.show();
        QVERIFY(checked(editor.b2));
        editor.b2_Click();
        QVERIFY(!checked(editor.b2));
        editor.b2_Click();
        QVERIFY(checked(editor.b2));
    }

    // The editor's cells say their position and state, and follow each toggle.
    void editorCellsTellPositionAndState()
    {
        frmtilewright editor;
        editor.show();
        QCOMPARE(spokenCells(fixtures::cellsOf(editor)), expectedCells(QStringList(5, "OOOOO")));
        editor.a3_Click();
        QCOMPARE(spoken(editor.a3), QStringLiteral("a3, dark"));
        editor.a3_Click();
        QCOMPARE(spoken(editor.a3), QStringLiteral("a3, lit"));
    }

    // A move between the editor's cells says the cell alone; the board carries the verdict, to be
    // heard when asked, and follows each toggle that changes it, telling a screen reader once.
    void editorBoardCarriesTheVerdict()
    {
        frmtilewright editor;
        editor.show();
        const auto descriptions = [&editor] {
            QSet<QString> said;
            for (const tk::CommandButton *cell : fixtures::cellsOf(editor))
                said.insert(QAccessible::queryAccessibleInterface(cell->widget())->text(QAccessible::Description));
            return said;
        };
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(editor.a1.widget())->parent();
        QCOMPARE(board->role(), QAccessible::Grouping);
        QCOMPARE(descriptions(), QSet<QString>{QString()});
        QCOMPARE(board->text(QAccessible::Description), editor.verdict.caption());
        ScreenReaderLog log;
        const QString atStart = editor.verdict.caption();
        editor.a1_Click();
        QVERIFY(editor.verdict.caption() != atStart);
        QCOMPARE(descriptions(), QSet<QString>{QString()});
        QCOMPARE(board->text(QAccessible::Description), editor.verdict.caption());
        QCOMPARE(log.said(QAccessible::DescriptionChanged, nullptr), QStringList{QStringLiteral("Board")});
        editor.b2_Click(); // still cannot be won
        QCOMPARE(log.said(QAccessible::DescriptionChanged, nullptr), QStringList());
    }

    // The verdict line reads as a notice, by its text, so that a screen reader speaks it as it changes.
    void editorVerdictReadsAsANotice()
    {
        frmtilewright editor;
        editor.show();
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(editor.verdict.widget());
        QCOMPARE(reader->role(), QAccessible::Notification);
        QCOMPARE(reader->text(QAccessible::Name), editor.verdict.caption());
        editor.a1_Click();
        QCOMPARE(reader->text(QAccessible::Name), editor.verdict.caption());
    }

    // A toggle that changes the verdict shows the notice anew, once; one that leaves it as it
    // was, or a window not shown, tells a screen reader nothing of it.
    void editorTogglesTellAChangedVerdictOnce()
    {
        frmtilewright editor;
        ScreenReaderLog log;
        editor.a1_Click();
        QCOMPARE(log.take(QAccessible::ObjectShow, editor.verdict), 0);
        editor.a1_Click();
        editor.show();
        log.take(QAccessible::ObjectShow, editor.verdict);

        const QString atStart = editor.verdict.caption();
        editor.a1_Click();
        QVERIFY(editor.verdict.caption() != atStart);
        QCOMPARE(log.take(QAccessible::ObjectShow, editor.verdict), 1);
        const QString unwinnable = editor.verdict.caption();
        editor.b2_Click();
        QCOMPARE(editor.verdict.caption(), unwinnable);
        QCOMPARE(log.take(QAccessible::ObjectShow, editor.verdict), 0);
        editor.b2_Click();
        editor.a1_Click();
        QCOMPARE(editor.verdict.caption(), atStart);
        QCOMPARE(log.take(QAccessible::ObjectShow, editor.verdict), 1);
    }

    // A toggle tells a screen reader that the cell's checked state changed.
    void editorToggleTellsTheCheckedState()
    {
        frmtilewright editor;
        editor.show();
        ScreenReaderLog log;
        editor.c3_Click();
        QCOMPARE(log.take(QAccessible::StateChanged, editor.c3), 1);
        editor.c3_Click();
        QCOMPARE(log.take(QAccessible::StateChanged, editor.c3), 1);
    }

    // A screen reader meets the cells as one group, the board, row by row, as the eye and the arrow
    // keys take them; not the editor's hidden carrier of the level name; the backdrop as a panel.
    void treeReadsTheBoardInRows()
    {
        frmtilewright editor;
        editor.show();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(editor.widget());
        QList<QObject *> reached;
        QAccessibleInterface *board = nullptr;
        for (int i = 0; i < window->childCount(); ++i) {
            reached << window->child(i)->object();
            if (window->child(i)->role() == QAccessible::Grouping)
                board = window->child(i);
        }
        QVERIFY(board);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QStringList cells;
        for (int i = 0; i < board->childCount(); ++i) {
            cells << board->child(i)->text(QAccessible::Name).section(u',', 0, 0);
            QCOMPARE(board->child(i)->parent(), board);
            QCOMPARE(board->indexOfChild(board->child(i)), i);
        }
        QStringList rows;
        for (int row = 1; row <= 5; ++row) {
            for (const QChar column : QStringLiteral("abcde"))
                rows << column + QString::number(row);
        }
        QCOMPARE(cells, rows);
        QCOMPARE(board->parent(), window);
        QVERIFY(!reached.contains(editor.a1.widget()));
        QVERIFY(!reached.contains(editor.nameolev.widget()));
        QVERIFY(reached.contains(editor.verdict.widget()));
        QCOMPARE(QAccessible::queryAccessibleInterface(editor.Picture1.widget())->role(), QAccessible::Pane);
    }

    // Starting a level names the board after its file and takes the focus to the board.
    void levelStartNamesTheBoard()
    {
        game::frmquenchwick game;
        game.show();
        QVERIFY(fixtures::activate(game));
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(game.a1.widget())->parent();
        QCOMPARE(board->role(), QAccessible::Grouping);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        pressGameButton(game);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board, level1.lev"));
        QCOMPARE(QApplication::focusWidget(), game.a1.widget());
        game.c3.setFocus();
        chooseMenuEntry(game, "New");
        QCOMPARE(QApplication::focusWidget(), game.c3.widget());
        QVERIFY(QFile::copy(QStringLiteral("level1.lev"), QStringLiteral("other.lev")));
        QVERIFY(game.LoadLevel2(QStringLiteral("other.lev")));
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board, other.lev"));
    }

    // Each palette button says its colour code and a plain name of its colour.
    void paletteTellsCodeAndColour_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("wl0") << "wl0" << "wl0, white";
        QTest::newRow("wl5") << "wl5" << "wl5, black";
        QTest::newRow("rl2") << "rl2" << "rl2, red";
        QTest::newRow("bl1") << "bl1" << "bl1, pale blue";
        QTest::newRow("lbl0") << "lbl0" << "lbl0, very pale cyan";
        QTest::newRow("gl3") << "gl3" << "gl3, deep green";
        QTest::newRow("vl5") << "vl5" << "vl5, very dark violet";
    }
    void paletteTellsCodeAndColour()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        frmtilewright editor;
        editor.show();
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colourlite_Click);
        QCOMPARE(spoken(*fixtures::paletteButton(chooser, code)), name);
        chooser.Ok_Click();
    }

    // No two palette buttons sound alike.
    void paletteNamesAreDistinct()
    {
        frmtilewright editor;
        editor.show();
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colourlite_Click);
        QSet<QString> names;
        for (const colours::ColourCode &entry : colours::codeTable)
            names.insert(spoken(*fixtures::paletteButton(chooser, QStringView(entry.code))));
        QCOMPARE(names.size(), qsizetype(colours::codeTable.size()));
        chooser.Ok_Click();
    }

    // The samples and the backdrop say their slot, its code and the colour they show, and follow each change.
    void samplesTellTheirSlot()
    {
        frmtilewright editor;
        editor.show();
        QCOMPARE(spoken(editor.testlite), QStringLiteral("lit cells, wl1, button face"));
        QCOMPARE(spoken(editor.testdark), QStringLiteral("dark cells, wl1, button face"));
        QCOMPARE(spoken(editor.Picture1), QStringLiteral("background, wl1, button face"));
        choose(editor, &frmtilewright::colordark_Click, u"rl2");
        choose(editor, &frmtilewright::bgc_Click, u"bl4");
        QCOMPARE(spoken(editor.testdark), QStringLiteral("dark cells, rl2, red"));
        QCOMPARE(spoken(editor.Picture1), QStringLiteral("background, bl4, dark blue"));
        QCOMPARE(spoken(editor.testlite), QStringLiteral("lit cells, wl1, button face"));
        editor.resetdark_Click();
        QCOMPARE(spoken(editor.testdark), QStringLiteral("dark cells, wl1, button face"));
    }

    // The chooser's swatch says the colour pressed last.
    void swatchTellsTheChoice()
    {
        frmtilewright editor;
        editor.show();
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colourlite_Click);
        QCOMPARE(spoken(chooser.c), QStringLiteral("chosen colour, none yet"));
        QTest::mouseClick(fixtures::paletteButton(chooser, u"yl2")->widget(), Qt::LeftButton);
        QCOMPARE(spoken(chooser.c), QStringLiteral("chosen colour, yl2, yellow"));
        chooser.Ok_Click();
    }

    // The chooser says which slot it serves, and follows the colour button pressed last.
    void chooserTellsItsSlot()
    {
        frmtilewright editor;
        editor.show();
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colordark_Click);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(chooser.widget());
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Choose Color"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("The colour of dark cells"));
        editor.bgc_Click();
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("The colour of the background"));
        chooser.Ok_Click();
    }

    // The colour the slot has reads as checked, then the palette button pressed last, and only that one.
    void paletteTellsThePick()
    {
        frmtilewright editor;
        editor.show();
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colourlite_Click);
        const auto checkedCodes = [&chooser] {
            QStringList codes;
            for (const colours::ColourCode &entry : colours::codeTable) {
                if (checked(*fixtures::paletteButton(chooser, QStringView(entry.code))))
                    codes << QString::fromUtf16(entry.code);
            }
            return codes;
        };
        QCOMPARE(checkedCodes(), QStringList{QStringLiteral("wl1")}); // the lit slot's colour now
        fixtures::clickPalette(chooser, u"rl2");
        QCOMPARE(checkedCodes(), QStringList{QStringLiteral("rl2")});
        fixtures::clickPalette(chooser, u"bl4");
        QCOMPARE(checkedCodes(), QStringList{QStringLiteral("bl4")});
        chooser.Ok_Click();
    }

    // The About box's scrolling moves the selection on the screen but not the current line, which a
    // screen reader follows, while the focus is elsewhere; the list takes it up when it takes the focus.
    void aboutScrollingIsNotFollowed()
    {
        fixtures::writeBytes("gnu.txt", "zero\r\none\r\ntwo\r\nthree\r\n");
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "About");
        about::frmabout &box = *game.about.get();
        QVERIFY(fixtures::activate(box));
        box.Ok.setFocus();
        auto *list = qobject_cast<QListWidget *>(box.List1.widget());
        const int current = list->currentRow();
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(box.List1.selected(3));
        QCOMPARE(list->currentRow(), current);
        box.List1.setFocus();
        QCOMPARE(list->currentRow(), 3);
        QVERIFY(box.List1.selected(3));
        box.Ok_Click();
    }

    // The name prompts' text box is read by its label.
    void promptTextBoxIsReadByItsLabel()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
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
        fixtures::writeBytes("help.hlp", "# Quenchwick\n\nThe game.\n");
        game::frmquenchwick game;
        game.show();
        QCOMPARE(seenAs(game), QStringLiteral("frame"));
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
        QVERIFY(help::helpWindow());
        QCOMPARE(seenAs(*help::helpWindow()), QStringLiteral("dialog over Quenchwick"));
        help::helpWindow()->close();

        frmtilewright editor;
        editor.show();
        QCOMPARE(seenAs(editor), QStringLiteral("frame"));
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

    // The status bar reads as two figures, each named with its meaning, and follows the clock.
    void statusBarTellsItsFigures()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(tk::testing::fireTimer(game.tmr));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(game.Sb.widget());
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QStringList figures;
        for (int i = 0; i < bar->childCount(); ++i)
            figures << bar->child(i)->text(QAccessible::Name);
        const QStringList expected{QStringLiteral("Score: ") + QString::number(game.score),
                                   QStringLiteral("Time: 1")};
        QCOMPARE(figures, expected);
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

    // Each press, whichever cell, is told in one notice: the pressed cell and its new state, the
    // other cells it flipped by their new state, and how many cells are lit now. Nothing is shown.
    void pressTellsWhatItDid_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("said");
        QTest::newRow("a1, a corner") << 0 << "a1 dark; a2, b1 lit; 13 lit";
        QTest::newRow("c3, both ways") << 12 << "c3 lit; c2, c4, d3 lit; b3 dark; 15 lit";
        QTest::newRow("e5, neighbours going dark") << 24 << "e5 lit; e4, d5 dark; 11 lit";
    }
    void pressTellsWhatItDid()
    {
        QFETCH(int, cell);
        QFETCH(QString, said);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        ScreenReaderLog log;
        (game.*game::frmquenchwick::cellTable[std::size_t(cell)].click)();
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), QStringList{said});
        QVERIFY(game.pressnotice.widget()->geometry().isEmpty());
    }

    // A click, Space on a cell and a hint followed are each told once; a press that wins is
    // told by the win box alone.
    void everyPressIsToldOnce()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        ScreenReaderLog log;
        QTest::mouseClick(game.a1.widget(), Qt::LeftButton);
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()),
                 QStringList{QStringLiteral("a1 dark; a2, b1 lit; 13 lit")});
        game.a1.setFocus();
        QTest::keyClick(game.a1.widget(), Qt::Key_Space);
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()),
                 QStringList{QStringLiteral("a1 lit; a2, b1 dark; 12 lit")});

        fixtures::setBoard(game, {".....", "..O..", ".OOO.", "..O..", "....."});
        game.hint();
        QCOMPARE(QApplication::focusWidget(), game.c3.widget());
        harness.answerer.queue(tk::Answer::Ok); // "You win!!"
        harness.answerer.queue(tk::Answer::No); // "Play again?"
        QTest::keyClick(game.c3.widget(), Qt::Key_Space);
        QCOMPARE(harness.answerer.takeShown().text.left(9), QStringLiteral("You win!!"));
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), QStringList());
    }

    // A hint followed to a board still to win is told as any press is.
    void followedHintIsTold()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QVERIFY(fixtures::activate(game));
        fixtures::setBoard(game, {"OO...", "O....", ".....", "....O", "...OO"});
        game.hint();
        QWidget *hinted = QApplication::focusWidget();
        QVERIFY(hinted == game.a1.widget() || hinted == game.e5.widget());
        ScreenReaderLog log;
        QTest::keyClick(hinted, Qt::Key_Space);
        const QString said = hinted == game.a1.widget() ? QStringLiteral("a1 dark; a2, b1 dark; 3 lit")
                                                        : QStringLiteral("e5 dark; e4, d5 dark; 3 lit");
        QCOMPARE(log.said(QAccessible::ObjectShow, game.pressnotice.widget()), QStringList{said});
    }

    // The About box opens with the focus on Ok. Its scrolling tells a screen reader nothing, even
    // while the list has the focus, and leaves the line the player reads; each line the player
    // moves to, the list's own when it takes the focus included, is told.
    void aboutScrollingIsNeverHeard()
    {
        fixtures::writeBytes("gnu.txt", "zero\r\none\r\ntwo\r\nthree\r\n");
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "About");
        frmabout &box = *game.about.get();
        QVERIFY(fixtures::activate(box));
        QCOMPARE(QApplication::focusWidget(), box.Ok.widget());
        ScreenReaderLog log;
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QCOMPARE(log.heardOf(box.List1), 0);
        box.List1.setFocus();
        // Told once Qt has told of the list itself.
        QTRY_VERIFY(log.hasHeard(QAccessible::Focus, box.List1.widget()));
        QCOMPARE(log.said(QAccessible::Focus, box.List1.widget()), QStringList{QStringLiteral("three")});
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(tk::testing::fireTimer(box.Timer1));
        QVERIFY(box.List1.selected(2));
        box.bbb_Click();
        QVERIFY(tk::testing::fireTimer(box.Timer2));
        QVERIFY(box.List1.selected(1));
        QCOMPARE(log.heardOf(box.List1), 0);
        // The keys go on from the line the player reads, wherever the scrolling has come to.
        QTest::keyClick(box.List1.widget(), Qt::Key_Up);
        QVERIFY(box.List1.selected(2));
        QCOMPARE(log.said(QAccessible::Focus, box.List1.widget()), QStringList{QStringLiteral("two")});
        box.Ok_Click();
    }

    // Best Results reads each cell with its column's name, and, as it takes the focus on
    // opening, the row it opens on.
    void bestResultsTellCellsByColumn()
    {
        game::frmquenchwick game;
        game.show();
        ScreenReaderLog log;
        chooseMenuEntry(game, "Best Results");
        frmbestresults &results = *game.bestresults.get();
        QVERIFY(fixtures::activate(results));
        QTRY_VERIFY(log.hasHeard(QAccessible::Focus, results.levels.widget()));
        QCOMPARE(log.said(QAccessible::Focus, results.levels.widget()),
                     QStringList{QStringLiteral("Level level1.lev")});
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(results.levels.widget())->tableInterface();
        QVERIFY(table);
        QStringList row;
        for (int column = 0; column < table->columnCount(); ++column)
            row << table->cellAt(0, column)->text(QAccessible::Name);
        const QStringList expected{QStringLiteral("Level level1.lev"),
                                   QStringLiteral("Name ") + results.levels.cell(0, 1),
                                   QStringLiteral("Par ") + results.levels.cell(0, 2),
                                   QStringLiteral("Fewest presses blank"),
                                   QStringLiteral("Best score blank"),
                                   QStringLiteral("Fastest time (seconds) blank"),
                                   QStringLiteral("At par blank")};
        QCOMPARE(row, expected);
        results.Close_Click();
    }

    // The Make a Board prompt's field says its range with its name, in both programs.
    void makeBoardFieldTellsItsRange()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Random Board");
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

    // A random board names the board as what it is, with the presses it takes.
    void randomBoardNamesTheBoard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << "1" << "Random board, 1 press";
        QTest::newRow("twelve") << "12" << "Random board, 12 presses";
    }
    void randomBoardNamesTheBoard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        ScreenReaderLog log;
        chooseMenuEntry(game, "Random Board");
        game.boardorder.prompt()->number.setText(typed);
        game.boardorder.prompt()->OK_Click();
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(game.a1.widget())->parent();
        QCOMPARE(board->text(QAccessible::Name), name);
        QCOMPARE(log.said(QAccessible::NameChanged, nullptr), QStringList{name});
    }

    // The chooser opens with the colour its slot has now read as checked; each pick moves it.
    void chooserMarksTheSlotColour()
    {
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colordark_Click, u"rl2");
        choose(editor, &frmtilewright::colourlite_Click, u"yl1");
        editor::frmcolor &chooser = fixtures::openChooser(editor, &frmtilewright::colordark_Click);
        QVERIFY(checked(*fixtures::paletteButton(chooser, u"rl2")));
        QVERIFY(!checked(*fixtures::paletteButton(chooser, u"yl1")));
        ScreenReaderLog log;
        fixtures::clickPalette(chooser, u"bl4");
        QVERIFY(checked(*fixtures::paletteButton(chooser, u"bl4")));
        QVERIFY(!checked(*fixtures::paletteButton(chooser, u"rl2")));
        QCOMPARE(log.said(QAccessible::StateChanged, fixtures::paletteButton(chooser, u"bl4")->widget()),
                 QStringList{QStringLiteral("bl4, dark blue")});
        chooser.Ok_Click();
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
