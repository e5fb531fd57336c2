// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmbestresults.h"

#include "files/folderlisting.h"
#include "files/visibletext.h"
#include "game/toolkit/messagebox.h"
#include "results/resultsrows.h"

#include <algorithm>

namespace game {

namespace {

constexpr tk::WindowStyle resultsStyle{tk::Border::Sizeable, true, false, false};

const char *const columns[] = {
    QT_TRANSLATE_NOOP("frmbestresults", "Level"),      QT_TRANSLATE_NOOP("frmbestresults", "Name"),
    QT_TRANSLATE_NOOP("frmbestresults", "Par"),        QT_TRANSLATE_NOOP("frmbestresults", "Fewest presses"),
    QT_TRANSLATE_NOOP("frmbestresults", "Best score"), QT_TRANSLATE_NOOP("frmbestresults", "Fastest time (seconds)"),
    QT_TRANSLATE_NOOP("frmbestresults", "At par")};

QStringList columnTitles()
{
    QStringList titles;
    for (const char *column : columns)
        titles << frmbestresults::tr(column);
    return titles;
}

} // namespace

frmbestresults::frmbestresults(ResultsHost &game)
    // Wide enough for every column whole, "cannot be won" and the longest header among them.
    : Window(tr("Best Results"), {11400, 4800}, resultsStyle), levels(*this, {120, 120, 11160, 3945}, columnTitles()),
      Play(*this, {8640, 4200, 1215, 435}, tr("Play")), Close(*this, {9960, 4200, 1320, 435}, tr("Close")),
      m_game(game), m_clockHold(game.clockHold())
{
    levels.setAccessibleName(tr("Best results of the level files"));
    // The file's and the level's names give way to the figures.
    levels.setYieldingColumns({0, 1});
    levels.onDblClick = [this] { Play_Click(); };
    setDefaultButton(Play);
    setCancelButton(Close);
    Play.onClick = [this] { Play_Click(); };
    Close.onClick = [this] { Close_Click(); };
    // However it closes, the game goes on as it was.
    onClosed = [this] {
        m_clockHold.release(paused);
        m_game.mainWindow().setEnabled(true);
        m_game.mainWindow().setFocus();
    };
}

void frmbestresults::Form_Load()
{
    m_clockHold.hold(paused);
    m_game.mainWindow().setEnabled(false);
    levels.clear();
    const auto listed = files::listWorkingFolder(QStringLiteral("*.lev"));
    if (!listed)
        tk::MsgBox(tr("The files of this folder cannot be listed."));
    m_files = listed.value_or(QStringList());
    const results::Records records = m_game.bestRecords();
    const std::vector<results::ResultsRow> rows = results::resultsRows(m_files, records);
    // A file's name and a level's, made elsewhere, may hold characters that would hide or
    // spoof them, or be wider than their column: both are shown as the pickers show names.
    for (const results::ResultsRow &row : rows)
        levels.addRow({files::shownName(row.level), files::shownName(row.name), row.par, row.fewest, row.score,
                       row.fastest, row.atPar ? tr("Yes") : QString()});
    // Where the player left off, so that Return goes on with it.
    if (levels.rowCount() > 0)
        levels.setCurrentRow(int(results::openingRow(rows, m_game.levelFileInPlay())));
    levels.setFocus();
}

void frmbestresults::Play_Click()
{
    const int row = levels.currentRow();
    // A level that cannot be played was reported; the list stays for another choice.
    if (row >= 0 && row < m_files.size() && m_game.playLevel(m_files[row]))
        close();
}

void frmbestresults::Close_Click()
{
    close();
}

} // namespace game
