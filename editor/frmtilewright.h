// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "board/words.h"
#include "editor/module1.h"
#include "files/levelrecord.h"
#include "files/ordinaryfile.h"
#include "game/makeboard/boardorder.h"
#include "game/toolkit/buttontable.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/formslot.h"
#include "game/toolkit/frame.h"
#include "game/toolkit/label.h"
#include "game/toolkit/notice.h"
#include "game/toolkit/picturebox.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/undohistory.h"
#include "game/toolkit/window.h"

#include <QString>

#include <array>

namespace about {
class frmabout;
} // namespace about

namespace editor {

// What a slot holds until a colour is chosen for it: the code a level carries, with the
// platform's button face for the preview.
inline const QString resetcode = QStringLiteral("wl1");

class frmopenlevel;
class levelname;

// The level editor's main window: the board of 25 cells, the colour slots with
// their swatches and resets, and the way to saving a level.
class frmtilewright : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(frmtilewright)
public:
    frmtilewright();
    ~frmtilewright() override;

    tk::PictureBox Picture1{*this, {120, 120, 4335, 3735}};
    tk::CommandButton a1 = makeCell(0), a2 = makeCell(1), a3 = makeCell(2), a4 = makeCell(3), a5 = makeCell(4);
    tk::CommandButton b1 = makeCell(5), b2 = makeCell(6), b3 = makeCell(7), b4 = makeCell(8), b5 = makeCell(9);
    tk::CommandButton c1 = makeCell(10), c2 = makeCell(11), c3 = makeCell(12), c4 = makeCell(13), c5 = makeCell(14);
    tk::CommandButton d1 = makeCell(15), d2 = makeCell(16), d3 = makeCell(17), d4 = makeCell(18), d5 = makeCell(19);
    tk::CommandButton e1 = makeCell(20), e2 = makeCell(21), e3 = makeCell(22), e4 = makeCell(23), e5 = makeCell(24);
    tk::CommandButton testlite{
        *this, {4680, 360, 735, 615}, QCoreApplication::translate("frmtilewright", "test"), tk::ButtonStyle::Graphical};
    tk::CommandButton testdark{*this,
                               {4680, 1200, 735, 615},
                               QCoreApplication::translate("frmtilewright", "test"),
                               tk::ButtonStyle::Graphical};
    tk::Frame buttonprops{*this, {4560, 120, 2535, 1815}, QCoreApplication::translate("frmtilewright", "buttons")};
    tk::CommandButton colourlite{buttonprops,
                                 {960, 240, 1455, 255},
                                 tk::keyed(QCoreApplication::translate("frmtilewright", "colour &lite"))};
    tk::CommandButton resetlite{buttonprops,
                                {960, 600, 1455, 255},
                                tk::keyed(QCoreApplication::translate("frmtilewright", "&Reset Light"))};
    tk::CommandButton colordark{buttonprops,
                                {960, 1080, 1455, 255},
                                tk::keyed(QCoreApplication::translate("frmtilewright", "colour &Dark"))};
    tk::CommandButton resetdark{buttonprops,
                                {960, 1440, 1455, 255},
                                tk::keyed(QCoreApplication::translate("frmtilewright", "Reset Dar&k"))};
    tk::CommandButton bgc{*this,
                          {4560, 2040, 2535, 375},
                          tk::keyed(QCoreApplication::translate("frmtilewright", "&Background Color"))};
    tk::CommandButton rbg{*this,
                          {4560, 2520, 2535, 375},
                          tk::keyed(QCoreApplication::translate("frmtilewright", "Reset Back &Ground"))};
    tk::CommandButton save{*this,
                           {4560, 3000, 1215, 375},
                           tk::keyed(QCoreApplication::translate("frmtilewright", "&Save"))};
    tk::CommandButton exit{*this,
                           {4560, 3480, 1215, 375},
                           tk::keyed(QCoreApplication::translate("frmtilewright", "E&xit"))};
    tk::CommandButton help{*this,
                           {6000, 3000, 1095, 375},
                           tk::keyed(QCoreApplication::translate("frmtilewright", "&Help"))};
    tk::CommandButton About{*this,
                            {6000, 3480, 1095, 375},
                            tk::keyed(QCoreApplication::translate("frmtilewright", "&About"))};
    tk::TextBox nameolev{*this, {480, 120, 975, 285}, QStringLiteral("Text1")};
    // Added in a row of their own below the others: whether the board can be won and
    // in how few presses, in up to three lines (a board whose cells are all neither ON nor
    // OFF names them all), and the way to change an existing level.
    tk::Label verdict{*this, {120, 4020, 4335, 720}};
    // What each command did, for a screen reader alone: a changed verdict, the board Make
    // put, the level opened, the name saved under, a slot's new colour.
    tk::Notice donenotice{*this};
    tk::CommandButton Open{*this,
                           {4560, 3960, 1215, 375},
                           tk::keyed(QCoreApplication::translate("frmtilewright", "&Open"))};
    // Beside Open, under Help and About: a new board of a chosen difficulty.
    tk::CommandButton Make{*this,
                           {6000, 3960, 1095, 375},
                           tk::keyed(QCoreApplication::translate("frmtilewright", "&Make"))};

    // Declared after the controls, so the windows they open go before the controls they use.
    Module1 module1{*this};
    tk::FormSlot<editor::levelname> levelname;
    tk::FormSlot<editor::frmopenlevel> frmopenlevel;
    tk::FormSlot<about::frmabout> about;
    makeboard::BoardOrder boardorder;

    // The cells in cell order, a1 … a5, b1 … e5, each with its handler.
    static const tk::ButtonTable<frmtilewright, board::cellCount> cellTable;

protected:
    void Form_Load() override;

public:
    void a1_Click();
    void a2_Click();
    void a3_Click();
    void a4_Click();
    void a5_Click();
    void b1_Click();
    void b2_Click();
    void b3_Click();
    void b4_Click();
    void b5_Click();
    void c1_Click();
    void c2_Click();
    void c3_Click();
    void c4_Click();
    void c5_Click();
    void d1_Click();
    void d2_Click();
    void d3_Click();
    void d4_Click();
    void d5_Click();
    void e1_Click();
    void e2_Click();
    void e3_Click();
    void e4_Click();
    void e5_Click();
    void refreshstuff();
    void resetlite_Click();
    void resetdark_Click();
    void rbg_Click();
    void colourlite_Click();
    void colordark_Click();
    void bgc_Click();
    void save_Click();
    void exit_Click();
    void About_Click();
    void help_Click();
    void Open_Click();
    // Asks how many presses the new board is to take; its OK puts one on the board.
    void Make_Click();
    void converstr();
    void savelevel();
    // Puts the level file `file` on the board and into the colour slots. A file that
    // cannot be read is reported and changes nothing; the result says whether it was read.
    bool loadlevel(const QString &file);
    // The same for the level file at `path`, wherever it lies: a file given to the program.
    bool openLevelFile(const files::FilePath &path);
    // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y): back and forth through the changes of the cells
    // and the colour slots, each a press, a Make, an Open, a reset or a chosen colour.
    void undoChange();
    void redoChange();
    // The colour code slot `slot` holds: 1 lit, 2 dark, 3 background; empty for any other.
    QString slotcode(qint16 slot) const;
    // Tells a screen reader which colour slot 1, 2 or 3 holds now ("Lit cells: rl2, red").
    void tellSlot(qint16 slot);

private:
    tk::CommandButton makeCell(int cell);
    void toggle(tk::CommandButton &cell);
    void pickSlot(qint16 slot);
    void showVerdict();
    // The level as the window holds it, named `name`.
    files::levelrecord levelNamed(const QString &name) const;
    // A made board on the cells, in the colours of the slots, as a press shows it.
    void putBoard(solver::Cells lit);

    // What Undo and Redo step through: the cells, and each slot's colour and code.
    struct Design {
        std::array<QString, board::cellCount> captions;
        std::array<tk::ColorValue, 3> colours;
        std::array<QString, 3> codes;
        friend bool operator==(const Design &, const Design &) = default;
    };
    struct Change {
        Design before;
        Design after;
    };
    Design design() const;
    void putDesign(const Design &design);
    // The design as it is now is a step from the one kept last, when it differs.
    void keepChange();

    tk::ColorValue litecolor = 0;
    tk::ColorValue darkcolor = 0;
    tk::ColorValue backcolor = 0;
    QString litestr = resetcode;
    QString darkstr = resetcode;
    QString backstr = resetcode;

    std::array<tk::CommandButton *, board::cellCount> m_cells;
    tk::UndoHistory<Change> m_changes;
    Design m_kept;
};

} // namespace editor
