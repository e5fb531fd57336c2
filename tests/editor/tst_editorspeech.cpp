// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "colours/colourcodes.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/screenreader.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>

using fixtures::checked;
using fixtures::choose;
using fixtures::expectedCells;
using fixtures::frmtilewright;
using fixtures::ScreenReaderLog;
using fixtures::spoken;
using fixtures::spokenCells;

class tst_EditorSpeech : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterFolderWithFirstLevel(harness); }

    void cleanup() { harness.checkLeftClean(); }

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

    // The verdict line reads as any text of the window, by its text, so that the screen
    // reader's review of the window finds it whenever the designer asks.
    void editorVerdictReadsAsText()
    {
        frmtilewright editor;
        editor.show();
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(editor.verdict.widget());
        QCOMPARE(reader->role(), QAccessible::StaticText);
        QCOMPARE(reader->text(QAccessible::Name), editor.verdict.caption());
        editor.a1_Click();
        QCOMPARE(reader->text(QAccessible::Name), editor.verdict.caption());
    }

    // A toggle that changes the verdict tells it once; one that leaves it as it was, or a
    // window not shown, tells a screen reader nothing of it.
    void editorTogglesTellAChangedVerdictOnce()
    {
        frmtilewright editor;
        ScreenReaderLog log;
        editor.a1_Click();
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList());
        editor.a1_Click();
        editor.show();
        QVERIFY(fixtures::activate(editor));
        log.said(QAccessible::ObjectShow, editor.donenotice.widget());

        const QString atStart = editor.verdict.caption();
        editor.a1_Click();
        QVERIFY(editor.verdict.caption() != atStart);
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList{editor.verdict.caption()});
        const QString unwinnable = editor.verdict.caption();
        editor.b2_Click();
        QCOMPARE(editor.verdict.caption(), unwinnable);
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList());
        editor.b2_Click();
        editor.a1_Click();
        QCOMPARE(editor.verdict.caption(), atStart);
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList{atStart});
    }

    // Each command tells once what it did, heard and not seen: Make and a step back the
    // verdict, Open the file and its verdict, Save the name saved under, a chosen colour and
    // a reset the slot with its code and colour. The opening's own resets tell nothing.
    void editorCommandsTellWhatTheyDid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("told");
        QTest::newRow("Make") << "Make"
                              << "Can be won in 8 presses";
        QTest::newRow("Open") << "Open"
                              << "Opened moon.lev. Can be won in 1 press";
        QTest::newRow("Save") << "Save"
                              << "Saved as copy.lev";
        QTest::newRow("colour chosen") << "colour"
                                       << "Lit cells: rl2, red";
        QTest::newRow("reset") << "reset"
                               << "Dark cells: wl1, button face";
        QTest::newRow("undo") << "undo"
                              << "Can be won in 15 presses";
    }
    void editorCommandsTellWhatTheyDid()
    {
        QFETCH(QString, command);
        QFETCH(QString, told);
        fixtures::writeLevel(QStringLiteral("moon.lev"), fixtures::level(fixtures::oneFromDark));
        frmtilewright editor;
        ScreenReaderLog log;
        editor.show();
        QVERIFY(fixtures::activate(editor));
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList());
        if (command == u"undo") {
            editor.a1_Click();
            log.said(QAccessible::ObjectShow, editor.donenotice.widget());
        }
        if (command == u"Make") {
            editor.Make_Click();
            editor.boardorder.prompt()->OK_Click();
            QCOMPARE(editor.verdict.caption(), told);
        }
        if (command == u"Open")
            QVERIFY(editor.loadlevel(QStringLiteral("moon.lev")));
        if (command == u"Save")
            QVERIFY(fixtures::saveAndRead(editor, QStringLiteral("copy")));
        if (command == u"colour")
            choose(editor, &frmtilewright::colourlite_Click, u"rl2");
        if (command == u"reset")
            QTest::mouseClick(editor.resetdark.widget(), Qt::LeftButton);
        if (command == u"undo")
            editor.undoChange();
        QVERIFY(QTest::qWaitFor([&editor] { return QApplication::activeWindow() == editor.widget(); }));
        QCOMPARE(log.said(QAccessible::ObjectShow, editor.donenotice.widget()), QStringList{told});
        QCOMPARE(editor.donenotice.widget()->geometry().size(), QSize(0, 0));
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

    // Each palette button says its colour code and a plain name of its colour.
    void paletteTellsCodeAndColour_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("wl0") << "wl0"
                             << "wl0, white";
        QTest::newRow("wl5") << "wl5"
                             << "wl5, black";
        QTest::newRow("rl2") << "rl2"
                             << "rl2, red";
        QTest::newRow("bl1") << "bl1"
                             << "bl1, pale blue";
        QTest::newRow("lbl0") << "lbl0"
                              << "lbl0, very pale cyan";
        QTest::newRow("gl3") << "gl3"
                             << "gl3, deep green";
        QTest::newRow("vl5") << "vl5"
                             << "vl5, very dark violet";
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

QTEST_MAIN(tst_EditorSpeech)
#include "tst_editorspeech.moc"
