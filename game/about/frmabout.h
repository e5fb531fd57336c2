// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/clockhold.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/label.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/timer.h"
#include "game/toolkit/window.h"

#include <QtGlobal>

namespace about {

// The About box of both programs: the licence text, scrolling by itself. The game
// hands in its clock, which the box holds still while it is open; the editor has none.
class frmabout : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(frmabout)
public:
    explicit frmabout(tk::ClockHold gameClock = {});

    // 1 while the game clock stands still because this showing of the box stopped it.
    qint16 paused = 0;

    tk::Label label1{*this, {120, 120, 5775, 255}};
    tk::ListBox List1{*this, {120, 360, 7695, 2205}};
    tk::Label Label2{*this, {240, 2760, 975, 255}, QCoreApplication::translate("frmabout", "Auto Scroll:")};
    tk::CommandButton bbb{*this, {1080, 2640, 495, 375}, QStringLiteral("<<<")};
    tk::CommandButton bb{*this, {1680, 2640, 495, 375}, QStringLiteral("<<")};
    tk::CommandButton b{*this, {2280, 2640, 495, 375}, QStringLiteral("<")};
    tk::CommandButton command1{*this, {2880, 2640, 495, 375}, QStringLiteral("[]")};
    tk::CommandButton f{*this, {3480, 2640, 495, 375}, QStringLiteral(">")};
    tk::CommandButton ff{*this, {4080, 2640, 495, 375}, QStringLiteral(">>")};
    tk::CommandButton fff{*this, {4680, 2640, 495, 375}, QStringLiteral(">>>")};
    tk::CommandButton Ok{*this, {6360, 2640, 1575, 375}, QCoreApplication::translate("frmabout", "Ok")};
    tk::Timer Timer1; // steps the selection forwards
    tk::Timer Timer2; // steps the selection backwards

    void bbb_Click() { backwards(500); }
    void bb_Click() { backwards(1000); }
    void b_Click() { backwards(2000); }
    void command1_Click();
    void f_Click() { forwards(2000); }
    void ff_Click() { forwards(1000); }
    void fff_Click() { forwards(500); }
    void Ok_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void Form_Load() override;

private:
    void backwards(int interval);
    void forwards(int interval);
    int firstSelected() const;
    void nameForSpeech();

    tk::ClockHold m_gameClock;
};

} // namespace about
