// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The life of a level: its start from a file, its colours, and its win.
#include "game/frmquenchwick.h"

#include "colours/boardwords.h"
#include "colours/colourcodes.h"
#include "engine/counters.h"
#include "files/levelfile.h"
#include "game/toolkit/messagebox.h"

#include <QFileInfo>

namespace {

enum class LevelSource { Missing, Read, Unplayable };

// A missing file is not a fault: the board is then all lit. A file that is there
// but cannot be played is reported, and the caller leaves everything as it was.
LevelSource readLevel(const QString &path, files::levelrecord &record)
{
    if (!QFileInfo(path).isFile())
        return LevelSource::Missing;
    QString error;
    if (auto read = files::readlevelfile(path, &error)) {
        record = std::move(*read);
        return LevelSource::Read;
    }
    tk::MsgBox(error);
    return LevelSource::Unplayable;
}

} // namespace

void frmquenchwick::Form_Load()
{
    loads = 1;
    disable();
}

void frmquenchwick::startlevel()
{
    files::levelrecord record;
    const LevelSource source = readLevel(engine::levelFileName(loads), record);
    if (source == LevelSource::Unplayable)
        return;

    enable();
    seconds = 0;
    if (source == LevelSource::Read)
        applylevel(record);
    else
        setAllCaptions(board::lit);
    colorize();
    tmr.setInterval(1000);
    tmr.setEnabled(true);
}

void frmquenchwick::win()
{
    disable();
    // The level just won, so that a replay restarts it even when the count cannot grow.
    const qint16 played = loads;
    loads = engine::nextLevel(loads);
    tmr.setEnabled(false);
    getscore();
    tk::MsgBox(QStringLiteral("You win!! Your score was ") + QString::number(score));

    const QString next = engine::levelFileName(loads);
    if (QFileInfo(next).isFile()
        && tk::MsgBox(QStringLiteral("load ") + next + QStringLiteral("?"), tk::Buttons::YesNo) == tk::Answer::Yes) {
        startlevel();
        return;
    }
    if (tk::MsgBox(QStringLiteral("Play again?"), tk::Buttons::YesNo) == tk::Answer::Yes) {
        loads = played;
        startlevel();
    }
}

void frmquenchwick::converstr()
{
    const auto value = colours::valueOfCode(colorstr);
    if (!value)
        return;
    switch (Flag) {
    case 1:
        litecolor = *value;
        break;
    case 2:
        darkcolor = *value;
        break;
    case 3:
        backcolor = *value;
        break;
    default:
        break;
    }
}

void frmquenchwick::convertostr()
{
    colorstr = colours::codeOfValue(colorvalue);
}

void frmquenchwick::applylevel(const files::levelrecord &record)
{
    const QString *codes[] = {&record.litestr, &record.darkstr, &record.backstr};
    for (qint16 slot = 1; slot <= 3; ++slot) {
        colorstr = *codes[slot - 1];
        Flag = slot;
        converstr();
    }
    for (int cell = 0; cell < board::cellCount; ++cell)
        m_cells[std::size_t(cell)]->setCaption(record.captions[std::size_t(cell)]);
}

void frmquenchwick::setAllCaptions(const QString &caption)
{
    for (tk::CommandButton *cell : m_cells)
        cell->setCaption(caption);
}

void frmquenchwick::resetcounters()
{
    seconds = 0;
    moves = 0;
    darkcount = 0;
    score = 0;
    Sb.setPanelText(2, QStringLiteral("0"));
    Sb.setPanelText(4, QStringLiteral("0"));
}

void frmquenchwick::beginload()
{
    enable();
    resetcounters();
    setEnabled(true);
    seconds = 1;
}

void frmquenchwick::endload()
{
    colorize();
    tmr.setInterval(1000);
    tmr.setEnabled(true);
    Toolbar1.refresh();
}

bool frmquenchwick::LoadLevel2(const QString &level)
{
    files::levelrecord record;
    const LevelSource source = readLevel(level, record);
    if (source == LevelSource::Unplayable)
        return false;

    beginload();
    if (source == LevelSource::Read)
        applylevel(record);
    else
        setAllCaptions(board::lit);
    endload();
    return true;
}
