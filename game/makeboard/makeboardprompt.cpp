// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/makeboard/makeboardprompt.h"

#include "game/toolkit/messagebox.h"
#include "solver/boardmaker.h"

#include <QCoreApplication>

namespace makeboard {

namespace {

constexpr tk::WindowStyle promptStyle{tk::Border::FixedSingle, false, false, false};

// The number typed, when it is one that some boards take.
std::optional<int> pressesTyped(const QString &text)
{
    bool isNumber = false;
    const int presses = text.trimmed().toInt(&isNumber);
    if (!isNumber || presses < 1 || presses > solver::hardestPresses)
        return std::nullopt;
    return presses;
}

} // namespace

MakeBoardPrompt::MakeBoardPrompt(tk::Window &owner, tk::ClockHold clockHold, int presses,
                                 std::function<void(int)> accepted)
    : Window(tr("Make a Board"), {3615, 1095}, promptStyle), m_owner(owner), m_clockHold(std::move(clockHold)),
      m_accepted(std::move(accepted))
{
    number.setText(QString::number(presses));
    pressesLabel.setBuddy(number);
    // The range is heard with the field, not first after a refusal; a screen reader names the
    // field by its label, so the label is named so too.
    const QString spoken =
        QCoreApplication::translate("MakeBoardPrompt", "Presses, 1 to %1").arg(solver::hardestPresses);
    number.setAccessibleName(spoken);
    pressesLabel.setAccessibleName(spoken);
    setDefaultButton(OK);
    setCancelButton(Cancel);
    OK.onClick = [this] { OK_Click(); };
    Cancel.onClick = [this] { Cancel_Click(); };
}

void MakeBoardPrompt::Form_Load()
{
    m_owner.setEnabled(false);
    m_clockHold.hold(paused);
    number.setFocus();
    number.selectAll();
}

void MakeBoardPrompt::OK_Click()
{
    const std::optional<int> presses = pressesTyped(number.text());
    if (!presses) {
        tk::MsgBox(tr("Please enter a number of presses from 1 to %1").arg(solver::hardestPresses));
        // The refused number is selected, so that the next one typed replaces it.
        number.setFocus();
        number.selectAll();
        return;
    }
    tk::handBack(m_owner, *this);
    m_accepted(*presses);
    m_clockHold.release(paused);
}

void MakeBoardPrompt::Cancel_Click()
{
    m_clockHold.release(paused);
    tk::handBack(m_owner, *this);
}

} // namespace makeboard
