// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmcolor.h"

#include "colours/colournames.h"
#include "editor/frmtilewright.h"
#include "game/toolkit/focusgrid.h"

namespace editor {

namespace {

// Each colour family is a column, palest shade at the top, so the table's six
// shades per family fill the grid column by column.
constexpr std::size_t shades = 6;

} // namespace

// Lets a designer pick one of the 48 level colours for an editor slot. A swatch's click handler
// passes its place in the code table to press(), which stores the code in the editor's shared
// colorpick and moves the spoken mark; OK then has the editor take it up, while cancelling puts
// back the earlier pick. This table must keep the order of colours::codeTable, because one index
// serves both: it selects the button, its colour, its spoken name and the code that is stored.
const tk::ButtonTable<frmcolor, colours::codeTable.size()> frmcolor::paletteTable{{
    {&frmcolor::wl0, &frmcolor::wl0_Click},   {&frmcolor::wl1, &frmcolor::wl1_Click},
    {&frmcolor::wl2, &frmcolor::wl2_Click},   {&frmcolor::wl3, &frmcolor::wl3_Click},
    {&frmcolor::wl4, &frmcolor::wl4_Click},   {&frmcolor::wl5, &frmcolor::wl5_Click},
    {&frmcolor::rl0, &frmcolor::rl0_Click},   {&frmcolor::rl1, &frmcolor::rl1_Click},
    {&frmcolor::rl2, &frmcolor::rl2_Click},   {&frmcolor::rl3, &frmcolor::rl3_Click},
    {&frmcolor::rl4, &frmcolor::rl4_Click},   {&frmcolor::rl5, &frmcolor::rl5_Click},
    {&frmcolor::ol0, &frmcolor::ol0_Click},   {&frmcolor::ol1, &frmcolor::ol1_Click},
    {&frmcolor::ol2, &frmcolor::ol2_Click},   {&frmcolor::ol3, &frmcolor::ol3_Click},
    {&frmcolor::ol4, &frmcolor::ol4_Click},   {&frmcolor::ol5, &frmcolor::ol5_Click},
    {&frmcolor::yl0, &frmcolor::yl0_Click},   {&frmcolor::yl1, &frmcolor::yl1_Click},
    {&frmcolor::yl2, &frmcolor::yl2_Click},   {&frmcolor::yl3, &frmcolor::yl3_Click},
    {&frmcolor::yl4, &frmcolor::yl4_Click},   {&frmcolor::yl5, &frmcolor::yl5_Click},
    {&frmcolor::gl0, &frmcolor::gl0_Click},   {&frmcolor::gl1, &frmcolor::gl1_Click},
    {&frmcolor::gl2, &frmcolor::gl2_Click},   {&frmcolor::gl3, &frmcolor::gl3_Click},
    {&frmcolor::gl4, &frmcolor::gl4_Click},   {&frmcolor::gl5, &frmcolor::gl5_Click},
    {&frmcolor::lbl0, &frmcolor::lbl0_Click}, {&frmcolor::lbl1, &frmcolor::lbl1_Click},
    {&frmcolor::lbl2, &frmcolor::lbl2_Click}, {&frmcolor::lbl3, &frmcolor::lbl3_Click},
    {&frmcolor::lbl4, &frmcolor::lbl4_Click}, {&frmcolor::lbl5, &frmcolor::lbl5_Click},
    {&frmcolor::bl0, &frmcolor::bl0_Click},   {&frmcolor::bl1, &frmcolor::bl1_Click},
    {&frmcolor::bl2, &frmcolor::bl2_Click},   {&frmcolor::bl3, &frmcolor::bl3_Click},
    {&frmcolor::bl4, &frmcolor::bl4_Click},   {&frmcolor::bl5, &frmcolor::bl5_Click},
    {&frmcolor::vl0, &frmcolor::vl0_Click},   {&frmcolor::vl1, &frmcolor::vl1_Click},
    {&frmcolor::vl2, &frmcolor::vl2_Click},   {&frmcolor::vl3, &frmcolor::vl3_Click},
    {&frmcolor::vl4, &frmcolor::vl4_Click},   {&frmcolor::vl5, &frmcolor::vl5_Click},
}};

// Keeps the pick found at opening, because press() overwrites colorpick at once and
// leaveUnchanged() needs the old text to undo that.
frmcolor::frmcolor(frmtilewright &editor)
    : Window(tr("Choose Color"), {4110, 4110}, {tk::Border::Sizeable, false, false, false}), m_editor(editor),
      m_pickAtOpening(editor.module1.colorpick)
{
    // One index walks both tables: 8 reaches the button rl2 here and the entry "rl2", 0x0000FF,
    // there. A row out of order would give a button another colour's face and name.
    for (std::size_t code = 0; code < paletteTable.size(); ++code) {
        tk::CommandButton &button = this->*paletteTable[code].button;
        button.setBackColor(colours::codeTable[code].value);
        button.setAccessibleName(colours::spokenCode(colours::codeTable[code].code));
        // Checked while it is the colour marked, so that a designer finds the slot's colour and hears a press.
        button.setSpokenState([this, code](const QString &) { return m_marked == colours::codeTable[code].code; });
    }
    tk::connectClicks(*this, paletteTable);
    // The same six that paletteButton() divides by, so the focus grid and the picture on screen
    // describe one arrangement.
    tk::arrangeFocusGrid(tk::buttonsOf(*this, paletteTable), int(shades));
    c.setAccessibleName(tr("chosen colour, none yet"));
    ok.onClick = [this] { Ok_Click(); };
    // Return presses the swatch that has the focus, as Space does, or OK.
    setDefaultButton(ok);
    setCancelAction([this] { leaveUnchanged(); });
    // The editor's cells, resets and Save keep working while the chooser is open.
    setPlacement(tk::Placement::BesideOwner);
}

frmcolor::~frmcolor() = default;

// Places a swatch from its index: the quotient by six is the column, the remainder the row. Code 8
// gives column 1, row 2, so its corner is at 600, 1080. The step of 480 is less than the size of
// 495, so neighbours overlap by 15 and leave no gap.
tk::CommandButton frmcolor::paletteButton(std::size_t code)
{
    const int column = int(code / shades);
    const int row = int(code % shades);
    return tk::CommandButton(*this, {120 + 480 * column, 120 + 480 * row, 495, 495}, QString(),
                             tk::ButtonStyle::Graphical);
}

// This handler and those below pass their colour's index in the code table as a plain number, so a
// change in the table's order has to be made here too.
void frmcolor::wl0_Click()
{
    press(0);
}
void frmcolor::wl1_Click()
{
    press(1);
}
void frmcolor::wl2_Click()
{
    press(2);
}
void frmcolor::wl3_Click()
{
    press(3);
}
void frmcolor::wl4_Click()
{
    press(4);
}
void frmcolor::wl5_Click()
{
    press(5);
}
void frmcolor::rl0_Click()
{
    press(6);
}
void frmcolor::rl1_Click()
{
    press(7);
}
void frmcolor::rl2_Click()
{
    press(8);
}
void frmcolor::rl3_Click()
{
    press(9);
}
void frmcolor::rl4_Click()
{
    press(10);
}
void frmcolor::rl5_Click()
{
    press(11);
}
void frmcolor::ol0_Click()
{
    press(12);
}
void frmcolor::ol1_Click()
{
    press(13);
}
void frmcolor::ol2_Click()
{
    press(14);
}
void frmcolor::ol3_Click()
{
    press(15);
}
void frmcolor::ol4_Click()
{
    press(16);
}
void frmcolor::ol5_Click()
{
    press(17);
}
void frmcolor::yl0_Click()
{
    press(18);
}
void frmcolor::yl1_Click()
{
    press(19);
}
void frmcolor::yl2_Click()
{
    press(20);
}
void frmcolor::yl3_Click()
{
    press(21);
}
void frmcolor::yl4_Click()
{
    press(22);
}
void frmcolor::yl5_Click()
{
    press(23);
}
void frmcolor::gl0_Click()
{
    press(24);
}
void frmcolor::gl1_Click()
{
    press(25);
}
void frmcolor::gl2_Click()
{
    press(26);
}
void frmcolor::gl3_Click()
{
    press(27);
}
void frmcolor::gl4_Click()
{
    press(28);
}
void frmcolor::gl5_Click()
{
    press(29);
}
// The sixth family starts at 5 * 6 = 30; the number after the letters is the shade, added to that
// start.
void frmcolor::lbl0_Click()
{
    press(30);
}
void frmcolor::lbl1_Click()
{
    press(31);
}
void frmcolor::lbl2_Click()
{
    press(32);
}
void frmcolor::lbl3_Click()
{
    press(33);
}
void frmcolor::lbl4_Click()
{
    press(34);
}
void frmcolor::lbl5_Click()
{
    press(35);
}
void frmcolor::bl0_Click()
{
    press(36);
}
void frmcolor::bl1_Click()
{
    press(37);
}
void frmcolor::bl2_Click()
{
    press(38);
}
void frmcolor::bl3_Click()
{
    press(39);
}
void frmcolor::bl4_Click()
{
    press(40);
}
void frmcolor::bl5_Click()
{
    press(41);
}
void frmcolor::vl0_Click()
{
    press(42);
}
void frmcolor::vl1_Click()
{
    press(43);
}
void frmcolor::vl2_Click()
{
    press(44);
}
void frmcolor::vl3_Click()
{
    press(45);
}
void frmcolor::vl4_Click()
{
    press(46);
}
void frmcolor::vl5_Click()
{
    press(47);
}

// Takes the pick without touching the slot, so further presses just replace it until Ok_Click() or
// leaveUnchanged() settles the matter. `code` must be below 48, as it indexes both tables
// unchecked.
void frmcolor::press(std::size_t code)
{
    c.setBackColor((this->*paletteTable[code].button).backColor());
    // The table holds bare zero-terminated UTF-16 text; fromUtf16() finds its end and makes a
    // copy. The spoken name below reads this new value, so the assignment comes first.
    m_editor.module1.colorpick = QString::fromUtf16(colours::codeTable[code].code);
    c.setAccessibleName(tr("chosen colour, %1").arg(colours::spokenCode(m_editor.module1.colorpick)));
    // From now on markSlotColour() leaves the mark alone, so the slot's old colour cannot displace
    // the designer's choice.
    m_pressed = true;
    mark(m_editor.module1.colorpick);
}

// Marks the colour the current slot already has, as long as nothing has been pressed. A slot text
// that matches no table code leaves every swatch unchecked.
void frmcolor::markSlotColour()
{
    if (m_pressed)
        return;
    mark(m_editor.slotcode(m_editor.module1.colorslot));
}

// Stores the code before the buttons update, because their spoken state is worked out by comparing
// with m_marked. All are updated, since the swatch that loses the mark has changed as well as the
// one that gains it.
void frmcolor::mark(const QString &code)
{
    m_marked = code;
    for (const auto &entry : paletteTable)
        (this->*entry.button).updateSpokenState();
}

void frmcolor::leaveUnchanged()
{
    // Undoes whatever press() stored, before the window closes and the editor gets the focus back.
    m_editor.module1.colorpick = m_pickAtOpening;
    leave();
}

void frmcolor::leave()
{
    // m_editor is still read after this call, so closing must not destroy this object.
    close();
    // The keys go back to the editor, unless a window that disabled it is in the way.
    if (m_editor.enabled())
        m_editor.setFocus();
}

// Runs the editor's steps on the stored pick and leaves last, so the focus returns after they are
// done. It does not ask whether a swatch was pressed: without a press, this window has left
// colorpick as it was at opening, and the same steps run with that.
void frmcolor::Ok_Click()
{
    m_editor.converstr();
    m_editor.refresh();
    m_editor.refreshstuff();
    m_editor.tellSlot(m_editor.module1.colorslot);
    leave();
}

} // namespace editor
