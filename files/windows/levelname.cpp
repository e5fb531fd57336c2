// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/windows/levelname.h"

#include "files/levelfile.h"
#include "game/toolkit/messagebox.h"

namespace files {

namespace {
constexpr tk::WindowStyle promptStyle{tk::Border::FixedSingle, false, false, false};
}

levelname::levelname(GameHost &game)
    : Window(QStringLiteral("Save Game"), {7050, 465}, promptStyle), m_game(game), m_clockHold(game.clockhold())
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
    m_clockHold.hold(paused);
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
    // The clock is still held while the game is written, so the time saved is the time asked.
    tk::handBack(m_game.mainWindow(), *this);
    m_game.savegame();
    m_clockHold.release(paused);
}

void levelname::Command2_Click()
{
    m_clockHold.release(paused);
    tk::handBack(m_game.mainWindow(), *this);
}

} // namespace files
