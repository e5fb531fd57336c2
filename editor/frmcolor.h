// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "colours/colourcodes.h"
#include "game/toolkit/buttontable.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/picturebox.h"
#include "game/toolkit/window.h"

#include <QString>

#include <cstddef>

namespace editor {

class frmtilewright;

// The palette window: 48 colour buttons, a swatch of the one pressed last, and OK,
// which hands the choice to the editor window. Escape and a close request leave it as
// if it had not been opened.
class frmcolor : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(frmcolor)
public:
    explicit frmcolor(frmtilewright &editor);
    ~frmcolor() override;

    // One button per colour code, named by its code and painted in its colour: each
    // family a column, palest shade at the top.
    tk::CommandButton wl0 = paletteButton(0), wl1 = paletteButton(1), wl2 = paletteButton(2);
    tk::CommandButton wl3 = paletteButton(3), wl4 = paletteButton(4), wl5 = paletteButton(5);
    tk::CommandButton rl0 = paletteButton(6), rl1 = paletteButton(7), rl2 = paletteButton(8);
    tk::CommandButton rl3 = paletteButton(9), rl4 = paletteButton(10), rl5 = paletteButton(11);
    tk::CommandButton ol0 = paletteButton(12), ol1 = paletteButton(13), ol2 = paletteButton(14);
    tk::CommandButton ol3 = paletteButton(15), ol4 = paletteButton(16), ol5 = paletteButton(17);
    tk::CommandButton yl0 = paletteButton(18), yl1 = paletteButton(19), yl2 = paletteButton(20);
    tk::CommandButton yl3 = paletteButton(21), yl4 = paletteButton(22), yl5 = paletteButton(23);
    tk::CommandButton gl0 = paletteButton(24), gl1 = paletteButton(25), gl2 = paletteButton(26);
    tk::CommandButton gl3 = paletteButton(27), gl4 = paletteButton(28), gl5 = paletteButton(29);
    tk::CommandButton lbl0 = paletteButton(30), lbl1 = paletteButton(31), lbl2 = paletteButton(32);
    tk::CommandButton lbl3 = paletteButton(33), lbl4 = paletteButton(34), lbl5 = paletteButton(35);
    tk::CommandButton bl0 = paletteButton(36), bl1 = paletteButton(37), bl2 = paletteButton(38);
    tk::CommandButton bl3 = paletteButton(39), bl4 = paletteButton(40), bl5 = paletteButton(41);
    tk::CommandButton vl0 = paletteButton(42), vl1 = paletteButton(43), vl2 = paletteButton(44);
    tk::CommandButton vl3 = paletteButton(45), vl4 = paletteButton(46), vl5 = paletteButton(47);
    tk::PictureBox c{*this, {120, 3120, 1095, 855}};
    tk::CommandButton ok{*this, {1320, 3120, 2655, 855}, QCoreApplication::translate("frmcolor", "OK")};

    // The palette in the order of the code table, each button with its handler.
    static const tk::ButtonTable<frmcolor, colours::codeTable.size()> paletteTable;

    void wl0_Click();
    void wl1_Click();
    void wl2_Click();
    void wl3_Click();
    void wl4_Click();
    void wl5_Click();
    void rl0_Click();
    void rl1_Click();
    void rl2_Click();
    void rl3_Click();
    void rl4_Click();
    void rl5_Click();
    void ol0_Click();
    void ol1_Click();
    void ol2_Click();
    void ol3_Click();
    void ol4_Click();
    void ol5_Click();
    void yl0_Click();
    void yl1_Click();
    void yl2_Click();
    void yl3_Click();
    void yl4_Click();
    void yl5_Click();
    void gl0_Click();
    void gl1_Click();
    void gl2_Click();
    void gl3_Click();
    void gl4_Click();
    void gl5_Click();
    void lbl0_Click();
    void lbl1_Click();
    void lbl2_Click();
    void lbl3_Click();
    void lbl4_Click();
    void lbl5_Click();
    void bl0_Click();
    void bl1_Click();
    void bl2_Click();
    void bl3_Click();
    void bl4_Click();
    void bl5_Click();
    void vl0_Click();
    void vl1_Click();
    void vl2_Click();
    void vl3_Click();
    void vl4_Click();
    void vl5_Click();
    void Ok_Click();

    // Until a palette button is pressed in this opening, a screen reader reads the colour the
    // served slot has now as checked; after that, the pick.
    void markSlotColour();

private:
    // The button of the code table's entry `code`.
    tk::CommandButton paletteButton(std::size_t code);
    // The press of every palette button: the swatch takes its colour, and its name, the
    // code, is the pick.
    void press(std::size_t code);
    // The palette button of `code` reads as checked, and no other.
    void mark(const QString &code);
    // Closes the chooser with the pick it found, so that the next OK serves that one.
    void leaveUnchanged();
    // Closes the chooser and gives the editor the keys back.
    void leave();

    frmtilewright &m_editor;
    // The pick when this opening began; its presses change it, and leaving undoes them.
    QString m_pickAtOpening;
    bool m_pressed = false;
    QString m_marked;
};

} // namespace editor
