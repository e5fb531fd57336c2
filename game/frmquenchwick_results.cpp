// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The player's best results: recording wins, and playing a level from the list of them.
#include "game/frmquenchwick.h"

#include "board/levelfilename.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/savedgame.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/program.h"
#include "results/resultsrows.h"

namespace game {

bool frmquenchwick::playLevel(const QString &level)
{
    if (const auto number = board::levelNumberOf(level))
        return startNumbered(*number);
    return LoadLevel2(level);
}

std::optional<QString> frmquenchwick::levelInPlay() const
{
    // Cells are enabled exactly while a level is in play.
    if (!a1.enabled())
        return std::nullopt;
    return m_levelfile;
}

results::Records frmquenchwick::bestRecords()
{
    QStringList reports;
    results::Records records = m_results.read(reports);
    showReports(reports);
    return records;
}

void frmquenchwick::recordWin()
{
    if (!m_recordboard)
        return;
    QStringList reports;
    m_results.record(*m_recordboard, {m_presses, score, seconds}, reports);
    showReports(reports);
}

void frmquenchwick::endGame()
{
    QStringList reports;
    m_results.finish(reports);
    showReports(reports);
    tk::endProgram();
}

void frmquenchwick::continueRecord(const files::SavedGame &saved)
{
    const auto level = files::readLevelFile(files::inWorkingFolder(board::levelFileName(loads)), nullptr);
    m_recordboard = level ? results::continuedBoard(level->captions, saved.level.captions, saved.moves) : std::nullopt;
    m_presses = std::nullopt;
}

void frmquenchwick::showReports(const QStringList &reports)
{
    for (const QString &report : reports)
        tk::MsgBox(report);
}

} // namespace game
