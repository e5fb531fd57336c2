// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/levelname.h"

#include "files/levelfile.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/timer.h"

namespace files {

namespace {
constexpr tk::WindowStyle promptStyle{tk::Border::FixedSingle, false, false, false};
}

levelname::levelname(GameHost &game)
    : Window(QStringLiteral("Save Game"), {7050, 465}, promptStyle), m_game(game)
{
    name.setBuddy(Text1);
    setDefaultButton(Command1);
    setCancelButton(Command2);
    Text1.onChange = [this] { Text1_Change(); };
    Command1.onClick = [this] { command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void levelname::Form_Load()
{
    setCaption(QStringLiteral("Save Game"));
    m_game.mainWindow().setEnabled(false);
    tk::Timer &clock = m_game.clock();
    if (clock.enabled()) {
        clock.setEnabled(false);
        paused = 1;
    }
    Text1.setFocus();
}

void levelname::Text1_Change()
{
    if (!Text1.text().isEmpty())
        setCaption(QStringLiteral("Save Game: ") + Text1.text());
    else
        setCaption(QStringLiteral("Save Game"));
}

void levelname::command1_Click()
{
    if (Text1.text().isEmpty()) {
        tk::MsgBox(QStringLiteral("Please enter a name"));
        return;
    }
    if (const QString problem = plainNameProblem(Text1.text()); !problem.isEmpty()) {
        tk::MsgBox(problem);
        return;
    }
    m_game.setsavename(Text1.text());
    m_game.mainWindow().setEnabled(true);
    close();
    m_game.savegame();
    m_game.mainWindow().setFocus();
    resumeClock();
}

void levelname::Command2_Click()
{
    resumeClock();
    m_game.mainWindow().setEnabled(true);
    close();
    m_game.mainWindow().setFocus();
}

void levelname::resumeClock()
{
    if (paused == 1) {
        m_game.clock().setEnabled(true);
        paused = 0;
    }
}

} // namespace files
