// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The player's best results: recording wins, and playing a level from the list of them.
#include "game/frmquenchwick.h"

#include "engine/counters.h"
#include "files/decimaltext.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/savedgame.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/program.h"
#include "results/resultsrows.h"

#include <limits>

namespace {

// The level number of a file of the walk, "level" + decimal text + ".lev"; none for any other.
std::optional<qint16> numberOf(const QString &file)
{
    const QString prefix = QStringLiteral("level");
    const QString suffix = QStringLiteral(".lev");
    if (!file.startsWith(prefix) || !file.endsWith(suffix))
        return std::nullopt;
    const auto number = files::decimalValue(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()));
    if (!number || *number < std::numeric_limits<qint16>::min() || *number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(*number);
}

} // namespace

bool frmquenchwick::playLevel(const QString &level)
{
    if (const auto number = numberOf(level))
        return startNumbered(*number);
    return LoadLevel2(level);
}

QString frmquenchwick::walkLevel() const
{
    return engine::levelFileName(loads);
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
    const auto level = files::readLevelFile(files::inWorkingFolder(engine::levelFileName(loads)), nullptr);
    m_recordboard = level ? results::continuedBoard(level->captions, saved.level.captions, saved.moves) : std::nullopt;
    m_presses = std::nullopt;
}

void frmquenchwick::showReports(const QStringList &reports)
{
    for (const QString &report : reports)
        tk::MsgBox(report);
}
