// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/about/frmabout.h"

#include "game/about/licencetext.h"

namespace about {

frmabout::frmabout(tk::ClockHold gameClock)
    : Window(tr("About Quenchwick"), {7980, 3105}, tk::WindowStyle{tk::Border::FixedSingle, false, false, false}),
      m_gameClock(std::move(gameClock))
{
    bbb.onClick = [this] { bbb_Click(); };
    bb.onClick = [this] { bb_Click(); };
    b.onClick = [this] { b_Click(); };
    command1.onClick = [this] { command1_Click(); };
    f.onClick = [this] { f_Click(); };
    ff.onClick = [this] { ff_Click(); };
    fff.onClick = [this] { fff_Click(); };
    Ok.onClick = [this] { Ok_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    // Escape, and a close request from the window manager, close the box as Ok does.
    setCancelButton(Ok);
    // The board stays usable while the box is open, so it stays in view too.
    setPlacement(tk::Placement::BesideOwner);
    nameForSpeech();
    // Where a translation of the speed's label would run on under the first speed button,
    // the seven move right by what it lacks, into the room before Ok.
    const int lacking = Label2.twipsLackingWithin(bbb.left() - Label2.left());
    for (tk::CommandButton *button : {&bbb, &bb, &b, &command1, &f, &ff, &fff})
        button->setLeft(button->left() + lacking);
    Label2.setWidth(Label2.width() + lacking);
}

// The speed buttons' captions are arrows, which a screen reader would spell out.
void frmabout::nameForSpeech()
{
    List1.setAccessibleName(tr("Licence"));
    List1.setSelectionUnheard();
    bbb.setAccessibleName(tr("Scroll backwards fast"));
    bb.setAccessibleName(tr("Scroll backwards"));
    b.setAccessibleName(tr("Scroll backwards slowly"));
    command1.setAccessibleName(tr("Stop scrolling"));
    f.setAccessibleName(tr("Scroll forwards slowly"));
    ff.setAccessibleName(tr("Scroll forwards"));
    fff.setAccessibleName(tr("Scroll forwards fast"));
}

void frmabout::Form_Load()
{
    m_gameClock.hold(paused);
    List1.addItems(about::licenceLines(QStringLiteral("gnu.txt")));
    List1.setSelected(1, true);
    Timer1.setInterval(1000);
    Timer1.setEnabled(true);
    // A screen reader that opens on the list would start reading the licence aloud.
    Ok.setFocus();
}

void frmabout::command1_Click()
{
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void frmabout::Ok_Click()
{
    m_gameClock.release(paused);
    // A closed box must not go on stepping while it waits to be discarded.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    close();
}

void frmabout::Timer1_Timer()
{
    const int count = List1.listCount();
    // Line 0 is never the box's to select, so a single line leaves nothing to step to.
    if (count < 2)
        return;
    int x = firstSelected();
    List1.setSelected(x, false);
    if (x == count - 1)
        x = 0;
    List1.setSelected(x + 1, true);
}

void frmabout::Timer2_Timer()
{
    const int count = List1.listCount();
    int x = firstSelected();
    List1.setSelected(x, false);
    // Line 0, which only the player can select, steps back to the last line as line 1 does.
    if (x <= 1)
        x = count;
    List1.setSelected(x - 1, true);
}

void frmabout::backwards(int interval)
{
    Timer2.setInterval(interval);
    Timer1.setEnabled(false);
    Timer2.setEnabled(true);
}

void frmabout::forwards(int interval)
{
    Timer1.setInterval(interval);
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
}

int frmabout::firstSelected() const
{
    for (int line = 0; line < List1.listCount(); ++line) {
        if (List1.selected(line))
            return line;
    }
    return 0;
}

} // namespace about
