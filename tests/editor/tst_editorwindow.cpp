// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmtilewright.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "tests/support/editorwindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

#include <map>

using editor::frmtilewright;
using namespace fixtures;

namespace {

// The controls of the window by their names, for the tables below.
std::map<QString, tk::Control *> controlsOf(frmtilewright &w)
{
    // The map holds pointers to the window's own members, so it must not outlive the window.
    // Nearly all keys match the member names, and these fixed keys can be looked up before or
    // after the window is shown.
    std::map<QString, tk::Control *> controls{{"Picture1", &w.Picture1},
                                              {"testlite", &w.testlite},
                                              {"testdark", &w.testdark},
                                              {"buttonprops", &w.buttonprops},
                                              {"colourlite", &w.colourlite},
                                              {"resetlite", &w.resetlite},
                                              {"colordark", &w.colordark},
                                              {"resetdark", &w.resetdark},
                                              {"bgc", &w.bgc},
                                              {"rbg", &w.rbg},
                                              {"save", &w.save},
                                              {"exit", &w.exit},
                                              {"help", &w.help},
                                              {"About", &w.About},
                                              {"nameolev", &w.nameolev},
                                              {"verdict", &w.verdict},
                                              {"Open", &w.Open}};
    // emplace keeps the first entry for a key and drops a later one with the same key. Once the
    // captions tell lit or dark instead of the name, many cells share one caption and no cell can
    // be found by "a1" or "c3". Look a cell up before show() and keep the reference.
    for (tk::CommandButton *cell : cellsOf(w))
        controls.emplace(cell->caption(), cell); // before start-up a cell's caption is its name
    return controls;
}

// Looks the control up in controlsOf and casts it to a button. A name that is not in the map
// throws std::out_of_range, and a control of another type throws std::bad_cast, so a mistyped
// table row fails instead of testing the wrong control.
tk::CommandButton &buttonNamed(frmtilewright &w, const QString &name)
{
    return dynamic_cast<tk::CommandButton &>(*controlsOf(w).at(name));
}

// Where a control stands in its window, in pixels.
QRect placeInWindow(const frmtilewright &w, const tk::Control &control)
{
    // mapTo adds up the offsets of the parents in between, so a control inside the frame also
    // comes out in window coordinates. For "colourlite", 960, 240 in the frame at 4560, 120 gives
    // the 5520, 360 of the layout table.
    return {control.widget()->mapTo(w.widget(), QPoint(0, 0)), control.widget()->size()};
}

// The stacking test probes at this point. It lies well inside the control, so a pixel of rounding
// at the edges cannot move the probe onto a neighbour.
QPoint centreInWindow(const frmtilewright &w, const tk::Control &control)
{
    return placeInWindow(w, control).center();
}

} // namespace

// Each test builds its own editor, so no design carries over from one row to the next. Whether
// show() has been called matters: before it the cells have their design places and their names as
// captions, after it they have moved and tell their state. Only the harness is shared by all the
// tests.
class tst_EditorWindow : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("Quenchwick Editor")};

private slots:
    // Qt Test calls this before each data row, not just once for each function. The levels and
    // help files a row writes under plain names therefore cannot meet those of another row.
    void init() { harness.enterNewFolder(); }

    void cleanup()
    {
        harness.checkLeftClean();
        // The harness outlives the single test, so an end noted there, as exitEndsProgram brings
        // about, would otherwise still stand when a later row runs.
        harness.end.reset();
    }

    // The editor window is "Level Editor", 7185 × 3975 twips and more below for Open and
    // the verdict's three lines (4860), fixed, with no close, minimise or maximise box: it
    // ends only through Exit.
    void windowFrame()
    {
        frmtilewright editor;
        QCOMPARE(editor.caption(), QStringLiteral("Level Editor"));
        // At 15 twips to the pixel, 7185 / 15 = 479 across and 4860 / 15 = 324 down. The height
        // takes in the strip below the first 3975 twips, so it changes if the verdict or Open
        // needs more room.
        QCOMPARE(editor.widget()->size(), QSize(479, 324));
        // Equal smallest and largest sizes are what keep a Qt window from being resized, whatever
        // its frame looks like.
        QCOMPARE(editor.widget()->minimumSize(), editor.widget()->maximumSize());
        const Qt::WindowFlags flags = editor.widget()->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    // Every control stands where the layout puts it, in window coordinates, the
    // cells at their design places until start-up moves them.
    void controlLayout_data()
    {
        QTest::addColumn<QString>("name");
        // Places and sizes are in twips from the window's corner, also for the controls inside the
        // frame. All of them are multiples of 15 and so fall on whole pixels: a1 at 240, 240 with
        // 735 × 615 is 16, 16 with 49 × 41 pixels.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("Picture1") << "Picture1" << 120 << 120 << 4335 << 3735;
        QTest::newRow("a1") << "a1" << 240 << 240 << 735 << 615;
        QTest::newRow("a5") << "a5" << 240 << 3120 << 735 << 615;
        QTest::newRow("c3") << "c3" << 1920 << 1680 << 735 << 615;
        QTest::newRow("e1") << "e1" << 3600 << 240 << 735 << 615;
        QTest::newRow("e5") << "e5" << 3600 << 3120 << 735 << 615;
        QTest::newRow("testlite") << "testlite" << 4680 << 360 << 735 << 615;
        QTest::newRow("testdark") << "testdark" << 4680 << 1200 << 735 << 615;
        QTest::newRow("buttonprops") << "buttonprops" << 4560 << 120 << 2535 << 1815;
        QTest::newRow("colourlite") << "colourlite" << 5520 << 360 << 1455 << 255;
        QTest::newRow("resetlite") << "resetlite" << 5520 << 720 << 1455 << 255;
        QTest::newRow("colordark") << "colordark" << 5520 << 1200 << 1455 << 255;
        QTest::newRow("resetdark") << "resetdark" << 5520 << 1560 << 1455 << 255;
        QTest::newRow("bgc") << "bgc" << 4560 << 2040 << 2535 << 375;
        QTest::newRow("rbg") << "rbg" << 4560 << 2520 << 2535 << 375;
        QTest::newRow("save") << "save" << 4560 << 3000 << 1215 << 375;
        QTest::newRow("exit") << "exit" << 4560 << 3480 << 1215 << 375;
        QTest::newRow("help") << "help" << 6000 << 3000 << 1095 << 375;
        QTest::newRow("About") << "About" << 6000 << 3480 << 1095 << 375;
        // The hidden text box still has a place in the layout. It lies across the backdrop and the
        // top of a1, 120 to 405 down against a1's 240 to 855, so it would cover part of the board
        // if it were ever shown.
        QTest::newRow("nameolev") << "nameolev" << 480 << 120 << 975 << 285;
        // Three lines share the 720 twips, 240 or 16 pixels each. The label ends at 4740, which
        // leaves 120 twips to the window's lower edge at 4860.
        QTest::newRow("verdict") << "verdict" << 120 << 4020 << 4335 << 720;
        QTest::newRow("Open") << "Open" << 4560 << 3960 << 1215 << 375;
    }
    void controlLayout()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        // The window is left unshown on purpose: show() would move the cells off their design
        // places, and their names would no longer find them.
        frmtilewright editor;
        const tk::Control &control = *controlsOf(editor).at(name);
        QCOMPARE(placeInWindow(editor, control), tk::toPixels(tk::Rect{left, top, width, height}));
    }

    // The window's table lists the cells in cell order: the n-th is named after column n / 5
    // and row n % 5 and stands there, 840 twips apart across and 720 down from a1 at 240, 240.
    void cellsStandInCellOrder_data() { fixtures::addEveryCell(); }
    void cellsStandInCellOrder()
    {
        QFETCH(int, cell);
        frmtilewright editor;
        const tk::CommandButton &button = *cellsOf(editor)[std::size_t(cell)];
        // Columns come first in the index, so neighbours in the list stand below each other. Cell
        // 13 has column 13 / 5 = 2 and row 13 % 5 = 3: it is named c4 and stands at 240 + 840 * 2
        // = 1920 across and 240 + 720 * 3 = 2400 down.
        QCOMPARE(button.caption(), QString(QChar(u'a' + cell / 5)) + QString::number(cell % 5 + 1));
        const tk::Rect design{240 + 840 * (cell / 5), 240 + 720 * (cell % 5), 735, 615};
        QCOMPARE(placeInWindow(editor, button), tk::toPixels(design));
    }

    // The four slot buttons belong to the frame "buttons" and are placed inside it.
    void slotButtonsInsideFrame_data()
    {
        QTest::addColumn<QString>("name");
        // These places count from the frame's corner, not the window's. Adding the frame's 4560,
        // 120 gives the rows of controlLayout_data, so a button that moves needs both tables
        // changed.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("colourlite") << "colourlite" << 960 << 240;
        QTest::newRow("resetlite") << "resetlite" << 960 << 600;
        QTest::newRow("colordark") << "colordark" << 960 << 1080;
        QTest::newRow("resetdark") << "resetdark" << 960 << 1440;
    }
    void slotButtonsInsideFrame()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        frmtilewright editor;
        const tk::Control &button = *controlsOf(editor).at(name);
        // The parent is checked first because left and top mean something only against it: the
        // same numbers under the window itself would be another place.
        QCOMPARE(button.widget()->parentWidget(), editor.buttonprops.widget());
        QCOMPARE(button.left(), left);
        QCOMPARE(button.top(), top);
    }

    // Buttons, frame and the hidden text box carry their design texts.
    void designTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("testlite") << "testlite"
                                  << "test";
        QTest::newRow("testdark") << "testdark"
                                  << "test";
        QTest::newRow("colourlite") << "colourlite"
                                    << "colour lite";
        QTest::newRow("resetlite") << "resetlite"
                                   << "Reset Light";
        QTest::newRow("colordark") << "colordark"
                                   << "colour Dark";
        QTest::newRow("resetdark") << "resetdark"
                                   << "Reset Dark";
        QTest::newRow("bgc") << "bgc"
                             << "Background Color";
        QTest::newRow("rbg") << "rbg"
                             << "Reset Back Ground";
        QTest::newRow("save") << "save"
                              << "Save";
        QTest::newRow("exit") << "exit"
                              << "Exit";
        QTest::newRow("help") << "help"
                              << "Help";
        QTest::newRow("About") << "About"
                               << "About";
        QTest::newRow("Open") << "Open"
                              << "Open";
    }
    void designTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        frmtilewright editor;
        // The comparison is exact in case and spacing, so "colour lite" and "Reset Back Ground"
        // must stay letter for letter. The lookup also requires every row to name a command
        // button, the two swatches included.
        QCOMPARE(buttonNamed(editor, name).caption(), text);
    }

    // The frame reads "buttons", and the hidden name carrier starts as "Text1" and never shows.
    void frameAndNameCarrier()
    {
        frmtilewright editor;
        editor.show();
        QCOMPARE(editor.buttonprops.caption(), QStringLiteral("buttons"));
        QCOMPARE(editor.nameolev.text(), QStringLiteral("Text1"));
        // A child counts as not visible while its window is hidden. Without this check the next
        // one would hold for any control and say nothing about the carrier.
        QVERIFY(editor.widget()->isVisible());
        QVERIFY(!editor.nameolev.widget()->isVisible());
    }

    // The cells lie above the backdrop, and the swatches above the frame.
    void stacking()
    {
        frmtilewright editor;
        editor.show();
        // childAt gives the topmost visible child at a point, so a backdrop raised over the cells
        // would be found here in their stead.
        for (const tk::CommandButton *cell : cellsOf(editor))
            QCOMPARE(editor.widget()->childAt(centreInWindow(editor, *cell)), cell->widget());
        // Halfway between the centres of two diagonal neighbours lies the gap between the cells.
        // After start-up a1 ends at 1000 across and b2 begins at 1105, with the point near 1052;
        // downwards it is 880 and 985, with the point near 932. Only the backdrop is left there to
        // be hit.
        const QPoint betweenCells = (centreInWindow(editor, editor.a1) + centreInWindow(editor, editor.b2)) / 2;
        QCOMPARE(editor.widget()->childAt(betweenCells), editor.Picture1.widget());
        QCOMPARE(editor.widget()->childAt(centreInWindow(editor, editor.testlite)), editor.testlite.widget());
        QCOMPARE(editor.widget()->childAt(centreInWindow(editor, editor.testdark)), editor.testdark.widget());
    }

    // Start-up moves every cell 25 twips right and 25 down.
    void startUpMovesCells_data()
    {
        QTest::addColumn<QString>("name");
        // Each value is the design place plus 25: c3 goes from 1920, 1680 to 1945, 1705, and b4
        // from 1080, 2400 to 1105, 2425.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("a1") << "a1" << 265 << 265;
        QTest::newRow("a5") << "a5" << 265 << 3145;
        QTest::newRow("b4") << "b4" << 1105 << 2425;
        QTest::newRow("c3") << "c3" << 1945 << 1705;
        QTest::newRow("e1") << "e1" << 3625 << 265;
        QTest::newRow("e5") << "e5" << 3625 << 3145;
    }
    void startUpMovesCells()
    {
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        frmtilewright editor;
        // The reference has to be taken before show(), while the caption still is the name. It
        // stays good afterwards because the cell belongs to the window and the map only pointed to
        // it.
        tk::CommandButton &cell = buttonNamed(editor, name);
        editor.show();
        QCOMPARE(cell.left(), left);
        QCOMPARE(cell.top(), top);
        // 265 twips is not a whole number of pixels, so the twips and the place on screen are
        // checked apart, and tk::toPixels settles the rounding for the expected place.
        QCOMPARE(placeInWindow(editor, cell), tk::toPixels(tk::Rect{left, top, 735, 615}));
    }

    // Right after start all cells are lit, everything shows the button face, and all three codes are "wl1".
    void startUpState()
    {
        frmtilewright editor;
        editor.show();
        QCOMPARE(boardOf(editor), allLit);
        for (const tk::CommandButton *cell : cellsOf(editor))
            QCOMPARE(cell->backColor(), tk::buttonFace);
        QCOMPARE(editor.testlite.backColor(), tk::buttonFace);
        QCOMPARE(editor.testdark.backColor(), tk::buttonFace);
        QCOMPARE(editor.Picture1.backColor(), tk::buttonFace);
        // The codes are read from a level saved and read back. The colours alone would not do, as
        // a code can change while the colour stays, which the converstr rows show.
        const auto level = saveAndRead(editor, QStringLiteral("x"));
        // A save or read that fails gives an empty result. QVERIFY leaves the test at once then,
        // before the lines below reach into it.
        QVERIFY(level);
        QCOMPARE(level->litestr, QStringLiteral("wl1"));
        QCOMPARE(level->darkstr, QStringLiteral("wl1"));
        QCOMPARE(level->backstr, QStringLiteral("wl1"));
        QVERIFY(editor.enabled());
    }

    // A press toggles only the pressed cell between lit and dark, painted in the slot's
    // colour; a second press restores caption and colour.
    void pressTogglesOnlyThatCell_data()
    {
        QTest::addColumn<int>("index");
        // This window is never shown, because the rows take their names from the captions. newRow
        // copies the text it is given, so the short-lived string from qPrintable is enough.
        frmtilewright names;
        const auto cells = cellsOf(names);
        for (std::size_t i = 0; i < cells.size(); ++i)
            QTest::newRow(qPrintable(cells[i]->caption())) << int(i);
    }
    void pressTogglesOnlyThatCell()
    {
        QFETCH(int, index);
        frmtilewright editor;
        editor.show();
        // At start lit and dark cells both show the button face, and a toggle would not be seen in
        // the colour. Two different colours make both directions of the toggle visible.
        choose(editor, &frmtilewright::colourlite_Click, u"yl2");
        choose(editor, &frmtilewright::colordark_Click, u"bl4");
        tk::CommandButton &cell = *cellsOf(editor)[std::size_t(index)];
        QStringList expected = allLit;
        // The board is a list of rows, so the row comes first here although the cell order runs by
        // column. Index 13, cell c4, becomes expected[3][2].
        expected[index % 5][index / 5] = u'.';

        QTest::mouseClick(cell.widget(), Qt::LeftButton);
        QCOMPARE(boardOf(editor), expected);
        // Colour values hold blue in the high byte and red in the low one: 0x800000 is the dark
        // blue of "bl4" and 0x00FFFF the yellow of "yl2".
        QCOMPARE(cell.backColor(), tk::ColorValue(0x800000));
        // a1 stands for the cells that were not pressed and must keep the lit colour. In the row
        // for index 0 it is the pressed cell itself, hence the choice.
        QCOMPARE(editor.a1.backColor(), index == 0 ? tk::ColorValue(0x800000) : tk::ColorValue(0x00FFFF));

        QTest::mouseClick(cell.widget(), Qt::LeftButton);
        QCOMPARE(boardOf(editor), allLit);
        QCOMPARE(cell.backColor(), tk::ColorValue(0x00FFFF));
    }

    // Pressing a cell while others are dark changes the pressed cell and no other.
    void pressAmongDarkCells()
    {
        frmtilewright editor;
        editor.show();
        editor.b2_Click();
        editor.d4_Click();
        editor.c3_Click();
        // The inner parentheses are needed because the macro would otherwise take the commas
        // between the braces as separators of its own arguments. The first string is row 1, so b2
        // is the second letter of the second string.
        QCOMPARE(boardOf(editor), (QStringList{"OOOOO", "O.OOO", "OO.OO", "OOO.O", "OOOOO"}));
        editor.b2_Click();
        QCOMPARE(boardOf(editor), (QStringList{"OOOOO", "OOOOO", "OO.OO", "OOO.O", "OOOOO"}));
    }

    // A caption other than "ON" or "OFF" is neither toggled nor repainted.
    void neutralCaptionStays()
    {
        frmtilewright editor;
        editor.show();
        // Lower case is enough to make the caption foreign: the match with "ON" is exact in case.
        editor.c3.setCaption(QStringLiteral("on"));
        editor.c3.setBackColor(0x123456);
        // Choosing a colour repaints the lit cells, which puts c3 to the test without a press. c2
        // turning red below proves that the repaint did take place.
        choose(editor, &frmtilewright::colourlite_Click, u"rl2");
        editor.c3_Click();
        QCOMPARE(editor.c3.caption(), QStringLiteral("on"));
        QCOMPARE(editor.c3.backColor(), tk::ColorValue(0x123456));
        QCOMPARE(editor.c2.backColor(), tk::ColorValue(0x0000FF));
    }

    // A reset after a chosen colour puts that slot back to the button face and "wl1";
    // its cells, its swatch and the backdrop follow at once, the other slots keep theirs.
    void resetAfterChosenColour_data()
    {
        QTest::addColumn<QString>("reset");
        // Each row expects the button face and "wl1" in the slot that is reset, and the chosen
        // values in the other two: 0x00C000 for "gl3", 0x0000FF for "rl2" and 0xFF8080 for "bl1".
        QTest::addColumn<uint>("lite");
        QTest::addColumn<uint>("dark");
        QTest::addColumn<uint>("back");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("Reset Light") << "resetlite" << uint(tk::buttonFace) << 0x0000FFu << 0xFF8080u
                                     << QStringList{"wl1", "rl2", "bl1"};
        QTest::newRow("Reset Dark") << "resetdark" << 0x00C000u << uint(tk::buttonFace) << 0xFF8080u
                                    << QStringList{"gl3", "wl1", "bl1"};
        QTest::newRow("Reset Back Ground")
            << "rbg" << 0x00C000u << 0x0000FFu << uint(tk::buttonFace) << QStringList{"gl3", "rl2", "wl1"};
    }
    void resetAfterChosenColour()
    {
        QFETCH(QString, reset);
        QFETCH(uint, lite);
        QFETCH(uint, dark);
        QFETCH(uint, back);
        QFETCH(QStringList, codes);
        frmtilewright editor;
        editor.show();
        // With a1 dark and a2 lit, the board has a cell for each of the two slots, so the checks
        // below can follow both colours on the cells as well as on the swatches.
        editor.a1_Click();
        choose(editor, &frmtilewright::colourlite_Click, u"gl3");
        choose(editor, &frmtilewright::colordark_Click, u"rl2");
        choose(editor, &frmtilewright::bgc_Click, u"bl1");

        QTest::mouseClick(buttonNamed(editor, reset).widget(), Qt::LeftButton);
        QCOMPARE(editor.a2.backColor(), lite);
        QCOMPARE(editor.testlite.backColor(), lite);
        QCOMPARE(editor.a1.backColor(), dark);
        QCOMPARE(editor.testdark.backColor(), dark);
        QCOMPARE(editor.Picture1.backColor(), back);
        const auto level = saveAndRead(editor, QStringLiteral("reset"));
        QVERIFY(level);
        QCOMPARE((QStringList{level->litestr, level->darkstr, level->backstr}), codes);
    }

    // Each colour button sets the slot the chooser serves and opens it; no slot changes yet.
    void colourButtonOpensChooser_data()
    {
        QTest::addColumn<QString>("button");
        // The numbers are those converstr goes by: 1 for lit, 2 for dark and 3 for the background.
        QTest::addColumn<int>("slot");
        QTest::newRow("colour lite") << "colourlite" << 1;
        QTest::newRow("colour Dark") << "colordark" << 2;
        QTest::newRow("Background Color") << "bgc" << 3;
    }
    void colourButtonOpensChooser()
    {
        QFETCH(QString, button);
        QFETCH(int, slot);
        frmtilewright editor;
        editor.show();
        QTest::mouseClick(buttonNamed(editor, button).widget(), Qt::LeftButton);
        QCOMPARE(editor.module1.colorslot, qint16(slot));
        // The chooser is reached through a pointer, which must be known to be set before the next
        // line uses it.
        QVERIFY(editor.module1.chooser.get());
        QVERIFY(editor.module1.chooser.get()->widget()->isVisible());
        // The editor stays usable beside the open chooser, so another colour button can be pressed
        // to change the slot the chooser serves.
        QVERIFY(editor.enabled());
        QCOMPARE(editor.testlite.backColor(), tk::buttonFace);
        QCOMPARE(editor.testdark.backColor(), tk::buttonFace);
        QCOMPARE(editor.Picture1.backColor(), tk::buttonFace);
    }

    // converstr stores whatever text was picked as the slot's code, and changes the
    // slot's colour only for one of the 48 codes; a slot other than 1, 2, 3 changes nothing.
    void converstr_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<uint>("lite");
        QTest::addColumn<uint>("dark");
        QTest::addColumn<uint>("back");
        const uint face = tk::buttonFace;
        QTest::newRow("bl2 lit") << 1 << "bl2" << QStringList{"bl2", "wl1", "wl1"} << 0xFF0000u << face << face;
        QTest::newRow("bl2 dark") << 2 << "bl2" << QStringList{"wl1", "bl2", "wl1"} << face << 0xFF0000u << face;
        QTest::newRow("bl2 background") << 3 << "bl2" << QStringList{"wl1", "wl1", "bl2"} << face << face << 0xFF0000u;
        // The code tables match exactly. "GL0" and, in the next row, "gl0 " with its blank find no
        // colour, so the slot keeps the button face, but the text is still stored as picked,
        // neither lowered nor trimmed.
        QTest::newRow("capitals") << 1 << "GL0" << QStringList{"GL0", "wl1", "wl1"} << face << face << face;
        QTest::newRow("trailing blank") << 2 << "gl0 " << QStringList{"wl1", "gl0 ", "wl1"} << face << face << face;
        QTest::newRow("empty") << 3 << "" << QStringList{"wl1", "wl1", ""} << face << face << face;
        // The pick is a code that has a colour, so only the slot number can be the reason that
        // nothing changes. The numbers just below and just above the range are tried.
        QTest::newRow("slot 0") << 0 << "rl2" << QStringList{"wl1", "wl1", "wl1"} << face << face << face;
        QTest::newRow("slot 4") << 4 << "rl2" << QStringList{"wl1", "wl1", "wl1"} << face << face << face;
    }
    void converstr()
    {
        QFETCH(int, slot);
        QFETCH(QString, pick);
        QFETCH(QStringList, codes);
        QFETCH(uint, lite);
        QFETCH(uint, dark);
        QFETCH(uint, back);
        frmtilewright editor;
        editor.show();
        // Slot and pick are set by hand in place of the chooser, which could never supply "GL0" or
        // slot 4. Both must be set before converstr reads them, and refreshstuff comes before the
        // painted colours are compared.
        editor.module1.colorslot = qint16(slot);
        editor.module1.colorpick = pick;
        editor.converstr();
        editor.refreshstuff();
        QCOMPARE(editor.testlite.backColor(), lite);
        QCOMPARE(editor.testdark.backColor(), dark);
        QCOMPARE(editor.Picture1.backColor(), back);
        const auto level = saveAndRead(editor, QStringLiteral("converted"));
        QVERIFY(level);
        QCOMPARE((QStringList{level->litestr, level->darkstr, level->backstr}), codes);
    }

    // Help opens the contents of the editor's own help file, "HELP.HLP", not the game's "help.hlp".
    void helpOpensEditorHelpFile()
    {
        // The two names differ only in case. With both files in the folder, opening the game's
        // help instead would show in the file name where the file system tells case apart.
        fixtures::writeBytes(QStringLiteral("help.hlp"), "# The game\n");
        fixtures::writeBytes(QStringLiteral("HELP.HLP"), "# The level editor\n");
        frmtilewright editor;
        editor.show();
        QTest::mouseClick(editor.help.widget(), Qt::LeftButton);
        QVERIFY(help::helpWindow());
        QVERIFY(help::helpWindow()->widget()->isVisible());
        QCOMPARE(QFileInfo(help::helpWindow()->file()).fileName(), QStringLiteral("HELP.HLP"));
    }

    // About shows the About box without blocking the editor; pressed again, it opens no second box.
    void aboutShowsAboutBox()
    {
        frmtilewright editor;
        editor.show();
        QTest::mouseClick(editor.About.widget(), Qt::LeftButton);
        QTest::mouseClick(editor.About.widget(), Qt::LeftButton);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // topLevelWidgets also lists hidden windows and those of other kinds, so only visible ones
        // with the box's exact title are counted. A second box from the second press would make it
        // 2.
        const auto boxes = std::count_if(windows.begin(), windows.end(), [](const QWidget *w) {
            return w->isVisible() && w->windowTitle() == u"About Quenchwick";
        });
        QCOMPARE(boxes, 1);
        QVERIFY(editor.enabled());
    }

    // Exit ends the program, and still does while the chooser is open.
    void exitEndsProgram()
    {
        frmtilewright editor;
        editor.show();
        // The chooser is a window of its own, and closing the editor alone would leave it open.
        // Having it open here shows that Exit does not wait for it.
        editor.bgc_Click();
        QTest::mouseClick(editor.exit.widget(), Qt::LeftButton);
        // The end is read from the harness while the test process itself runs on, so the test can
        // still check it after the press.
        QVERIFY(harness.end.ended());
    }
};

// The macro supplies main() with the QApplication that widgets need. The include after it brings
// in the meta-object code of the class, which has to be compiled here because the class is
// declared in this source file and not in a header.
QTEST_MAIN(tst_EditorWindow)
#include "tst_editorwindow.moc"
