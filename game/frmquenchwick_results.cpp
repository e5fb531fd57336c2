// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The player's best results: recording wins, and playing a level from the list of them.
#include "game/frmquenchwick.h"

#include "board/levelfilename.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/program.h"

namespace game {

bool frmquenchwick::playLevel(const QString &level)
{
    if (const auto number = board::levelNumberOf(level))
        return startNumbered(*number);
    return LoadLevel2(level);
}

std::optional<QString> frmquenchwick::levelFileInPlay() const
{
    if (!levelInPlay())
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
    m_results.finish();
    tk::endProgram();
}

void frmquenchwick::showReports(const QStringList &reports)
{
    for (const QString &report : reports)
        tk::MsgBox(report);
}

} // namespace game
