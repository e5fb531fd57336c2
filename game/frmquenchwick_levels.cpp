// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The life of a level: its start, as New and the Game button start it; its load from a
// file, as Load Level and a file given to the program load it; and its win.
#include "game/frmquenchwick.h"

#include "board/levelfilename.h"
#include "board/words.h"
#include "engine/counters.h"
#include "engine/win.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "files/visibletext.h"
#include "game/toolkit/messagebox.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace game {

bool frmquenchwick::startNumbered(qint16 level)
{
    // A level file that cannot be played leaves the game as it was, counters and all.
    std::optional<files::levelrecord> record;
    if (!readLevel(board::levelFileName(level), Entry::Numbered, record))
        return false;
    loads = level;
    resetCounters(engine::Start::NewGame);
    startlevel(record);
    Toolbar1.refresh();
    return true;
}

void frmquenchwick::startlevel()
{
    std::optional<files::levelrecord> level;
    if (readLevel(board::levelFileName(loads), Entry::Numbered, level))
        startlevel(level);
}

void frmquenchwick::startlevel(const std::optional<files::levelrecord> &level)
{
    endPause();
    enable();
    setCounters(engine::countersAt(engine::Start::Level, counters()));
    putOnBoard(level ? &*level : nullptr);
    m_levelfile = board::levelFileName(loads);
    colorize();
    tmr.setInterval(1000);
    tmr.setEnabled(true);
    showBoard(board::levelFileName(loads));
}

void frmquenchwick::loadlevel()
{
    setEnabled(false);
    frmLoadLevel.show();
}

void frmquenchwick::cancelload()
{
    if (auto *picker = frmLoadLevel.get())
        tk::handBack(*this, *picker);
}

bool frmquenchwick::LoadLevel2(const QString &level)
{
    std::optional<files::levelrecord> record;
    if (!readLevel(level, Entry::Chosen, record))
        return false;
    playChosen(record ? &*record : nullptr, level);
    return true;
}

bool frmquenchwick::playLevelFile(const files::FilePath &path)
{
    // Named by the player, so a file that is not there is said to be missing, not replaced
    // by the all-lit board.
    QString error;
    const auto record = files::readLevelFile(path, &error);
    if (!record) {
        tk::MsgBox(error);
        return false;
    }
    playChosen(&*record, path.fileName());
    return true;
}

void frmquenchwick::playChosen(const files::levelrecord *level, const QString &name)
{
    beginLoad();
    putOnBoard(level);
    m_levelfile = name;
    endLoad();
    showBoard(name);
}

void frmquenchwick::beginLoad()
{
    endPause();
    // Only a board that putOnBoard puts in place, from a file or the all-lit fallback, is
    // recorded; a board made up on the spot has no file to show its record under.
    m_recordboard.reset();
    enable();
    resetCounters(engine::Start::Load);
    setEnabled(true);
}

void frmquenchwick::endLoad()
{
    colorize();
    tmr.setInterval(1000);
    tmr.setEnabled(true);
    Toolbar1.refresh();
}

bool frmquenchwick::readForStart(const QString &name, Entry entry,
                                 const std::function<bool(const QString &path, QString *error)> &read)
{
    const QString path = files::inWorkingFolder(name);
    const files::Found found = files::lookUp(path);
    if (found == files::Found::Nothing || (found == files::Found::Other && entry == Entry::Numbered))
        return true;
    QString error;
    if (read(path, &error))
        return true;
    tk::MsgBox(error);
    return false;
}

bool frmquenchwick::readLevel(const QString &name, Entry entry, std::optional<files::levelrecord> &level)
{
    return readForStart(name, entry, [&level](const QString &path, QString *error) {
        level = files::readLevelFile(path, error);
        return level.has_value();
    });
}

void frmquenchwick::putOnBoard(const files::levelrecord *level)
{
    // A made board's colours were its own; a code of the file that is no colour leaves these.
    if (const auto kept = std::exchange(m_colourskept, std::nullopt)) {
        litecolor = (*kept)[0];
        darkcolor = (*kept)[1];
        backcolor = (*kept)[2];
    }
    if (level)
        applylevel(*level);
    else
        setAllCaptions(board::lit);
    m_recordboard = results::boardKey(tk::captionsOf(m_cells));
    m_presses = 0;
}

// Every start puts a new board in play, and a win ends the one in play: either way no
// press is left to take back.
void frmquenchwick::enable()
{
    for (tk::CommandButton *cell : m_cells)
        cell->setEnabled(true);
    m_presshistory.clear();
    showUndoEntries();
}

void frmquenchwick::disable()
{
    for (tk::CommandButton *cell : m_cells)
        cell->setEnabled(false);
    m_presshistory.clear();
    showUndoEntries();
}

engine::Counters frmquenchwick::counters() const
{
    return {score, seconds, darkcount, moves};
}

void frmquenchwick::setCounters(const engine::Counters &counters)
{
    score = counters.score;
    seconds = counters.seconds;
    darkcount = counters.darkcount;
    moves = counters.moves;
}

void frmquenchwick::resetCounters(engine::Start start)
{
    setCounters(engine::countersAt(start, counters()));
    Sb.setPanelText(2, QStringLiteral("0"));
    Sb.setPanelText(4, QStringLiteral("0"));
}

void frmquenchwick::showBoard(const QString &name)
{
    showBoardAs(tr("Board, %1").arg(files::shownName(name)));
}

void frmquenchwick::showBoardAs(const QString &spokenName)
{
    setAccessibleGroupName(spokenName);
    // A cell that has the focus keeps it; otherwise the first that can take it does.
    const bool inBoard = std::any_of(m_cells.begin(), m_cells.end(),
                                     [](const tk::CommandButton *cell) { return cell->widget()->hasFocus(); });
    if (!inBoard && levelInPlay())
        a1.setFocus();
}

void frmquenchwick::win()
{
    disable();
    // A random board is no level of the walk, so its win leaves the walk where it was.
    const bool randomBoard = !m_levelfile;
    const qint16 won = loads;
    if (!randomBoard)
        loads = engine::nextLevel(loads);
    tmr.setEnabled(false);
    getscore();
    tk::MsgBox(engine::winMessage(score));

    if (randomBoard) {
        if (tk::MsgBox(tr("Another random board?"), tk::Buttons::YesNo) == tk::Answer::Yes)
            boardorder.again();
        else
            tellLevelOver();
        return;
    }
    const auto levelThere = [](const QString &file) {
        return files::lookUp(files::inWorkingFolder(file)) == files::Found::OrdinaryFile;
    };
    const auto yes = [](const QString &question) {
        return tk::MsgBox(question, tk::Buttons::YesNo) == tk::Answer::Yes;
    };
    const engine::WinEnd end = engine::afterWin(won, levelThere, yes);
    loads = end.loads;
    // After the questions, so that the score comes first, and nothing the results file
    // says, nor another game's hold on it, stands between the win and its box.
    recordWin();
    if (end.starts)
        startlevel();
    else
        tellLevelOver();
}

// The board stays as the win left it, with nothing in focus to say so, and the status bar
// shows the last tick's score: a screen reader is told once the last box has closed.
void frmquenchwick::tellLevelOver()
{
    pressnotice.say(tr("Level over: your score was %1").arg(QLocale().toString(score)));
}

} // namespace game
