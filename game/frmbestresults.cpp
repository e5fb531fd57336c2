// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmbestresults.h"

#include "files/folderlisting.h"
#include "game/toolkit/messagebox.h"
#include "results/resultsrows.h"

namespace {

constexpr tk::WindowStyle resultsStyle{tk::Border::Sizeable, true, false, false};

const char *const columns[] = {QT_TRANSLATE_NOOP("frmbestresults", "Level"),          QT_TRANSLATE_NOOP("frmbestresults", "Name"),
                               QT_TRANSLATE_NOOP("frmbestresults", "Par"),            QT_TRANSLATE_NOOP("frmbestresults", "Fewest presses"),
                               QT_TRANSLATE_NOOP("frmbestresults", "Best score"),     QT_TRANSLATE_NOOP("frmbestresults", "Fastest time (seconds)"),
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
    : Window(tr("Best Results"), {9000, 4800}, resultsStyle),
      levels(*this, {120, 120, 8760, 3945}, columnTitles()),
      Play(*this, {6240, 4200, 1215, 435}, tr("Play")),
      Close(*this, {7560, 4200, 1320, 435}, tr("Close")),
      m_game(game),
      m_clockHold(game.clockHold())
{
    levels.setAccessibleName(tr("Best results of the level files"));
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
    const auto files = files::listWorkingFolder(QStringLiteral("*.lev"));
    if (!files)
        tk::MsgBox(tr("The files of this folder cannot be listed."));
    const results::Records records = m_game.bestRecords();
    for (const results::ResultsRow &row : results::resultsRows(files.value_or(QStringList()), records))
        levels.addRow({row.level, row.name, row.par, row.fewest, row.score, row.fastest,
                       row.atPar ? tr("Yes") : QString()});
    // The level the walk has come to, where there is one, so that Return goes on with it.
    int current = 0;
    for (int row = 0; row < levels.rowCount(); ++row) {
        if (levels.cell(row, 0) == m_game.walkLevel())
            current = row;
    }
    if (levels.rowCount() > 0)
        levels.setCurrentRow(current);
    levels.setFocus();
}

void frmbestresults::Play_Click()
{
    const int row = levels.currentRow();
    // A level that cannot be played was reported; the list stays for another choice.
    if (row >= 0 && m_game.playLevel(levels.cell(row, 0)))
        close();
}

void frmbestresults::Close_Click()
{
    close();
}
