// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The life of a level: its start from a file, its colours, and its win.
#include "game/frmquenchwick.h"

#include "files/boardwords.h"
#include "colours/colourcodes.h"
#include "engine/counters.h"
#include "files/levelfile.h"
#include "files/ordinaryfile.h"
#include "game/toolkit/messagebox.h"

#include <algorithm>

void frmquenchwick::Form_Load()
{
    loads = 1;
    disable();
}

bool frmquenchwick::readforstart(const QString &name, Entry entry,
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

bool frmquenchwick::readlevel(const QString &name, Entry entry, std::optional<files::levelrecord> &level)
{
    return readforstart(name, entry, [&level](const QString &path, QString *error) {
        level = files::readlevelfile(path, error);
        return level.has_value();
    });
}

void frmquenchwick::putonboard(const files::levelrecord *level)
{
    if (level)
        applylevel(*level);
    else
        setAllCaptions(board::lit);
}

tk::ClockHold frmquenchwick::clockhold()
{
    return {tmr, [this] { return a1.enabled(); }};
}

void frmquenchwick::startlevel()
{
    std::optional<files::levelrecord> level;
    if (readlevel(engine::levelFileName(loads), Entry::Numbered, level))
        startlevel(level);
}

void frmquenchwick::startlevel(const std::optional<files::levelrecord> &level)
{
    enable();
    seconds = 0;
    putonboard(level ? &*level : nullptr);
    colorize();
    tmr.setInterval(1000);
    tmr.setEnabled(true);
    showboard(engine::levelFileName(loads));
}

void frmquenchwick::showboard(const QString &name)
{
    setAccessibleGroupName(QStringLiteral("Board, ") + name);
    // A cell that has the focus keeps it; otherwise the first that can take it does.
    const bool inBoard = std::any_of(m_cells.begin(), m_cells.end(), [](const tk::CommandButton *cell) {
        return cell->widget()->hasFocus();
    });
    if (!inBoard && a1.enabled())
        a1.setFocus();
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

    // At the highest level number no level comes after the one just won.
    const bool higher = loads != played;
    const QString next = engine::levelFileName(loads);
    if (higher && files::lookUp(files::inWorkingFolder(next)) == files::Found::OrdinaryFile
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
    std::optional<files::levelrecord> record;
    if (!readlevel(level, Entry::Chosen, record))
        return false;
    beginload();
    putonboard(record ? &*record : nullptr);
    endload();
    showboard(level);
    return true;
}
