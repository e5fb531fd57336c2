// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/clockhold.h"
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/table.h"
#include "game/toolkit/window.h"
#include "results/bestrecord.h"

#include <QStringList>

#include <optional>

namespace game {

// What the Best Results window uses of the game's main window, which opens it.
class ResultsHost {
public:
    virtual tk::Window &mainWindow() = 0;
    virtual tk::ClockHold clockHold() = 0;
    // The player's records; what cannot be read is reported.
    virtual results::Records bestRecords() = 0;
    // Starts the level file `level`, a numbered one as the walk's own; false, after a
    // report, when it cannot be played.
    virtual bool playLevel(const QString &level) = 0;
    // The level file whose board is in play; none while none is.
    virtual std::optional<QString> levelFileInPlay() const = 0;

protected:
    ~ResultsHost() = default;
};

// Every level file of the folder with its par and the player's best; plays the chosen one.
// The game waits while it is open, its clock held as the pickers hold it.
class frmbestresults : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(frmbestresults)
public:
    explicit frmbestresults(ResultsHost &game);

    tk::Table levels;
    tk::CommandButton Play;
    tk::CommandButton Close;

    // 1 when this opening switched the game clock off.
    qint16 paused = 0;

    void Play_Click();
    void Close_Click();

protected:
    void Form_Load() override;

private:
    ResultsHost &m_game;
    tk::ClockHold m_clockHold;
    // The level files of the rows, row by row, by their names as they are.
    QStringList m_files;
};

} // namespace game
