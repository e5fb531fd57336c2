// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>

namespace tk {

class ClockHold;

enum class Buttons { Ok, YesNo };
enum class Icon { None, Information };
enum class Answer : int { Ok = 1, Yes = 6, No = 7 };

struct MessageBoxRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;

    friend bool operator==(const MessageBoxRequest &, const MessageBoxRequest &) = default;
};

// The caption of every message box that names none.
void setProgramTitle(const QString &title);
QString programTitle();

// The clock that every message box holds still while it is up, as the windows that wait
// for the player hold it, so that no second passes while the player reads: the game's;
// none by default. Returns the one before.
ClockHold setMessageBoxClock(ClockHold clock);

// A modal message box; Yes is the default button of a question. An empty title
// gives the program's title.
Answer MsgBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None, const QString &title = {});

} // namespace tk
