// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/messagebox.h"

#include <functional>

class QAccessibleEvent;

// Where tests take the place of the clock, the player and the end of the program. Programs
// never call these.
namespace tk {

class Timer;

namespace testing {

// With a manual clock no timer ticks by itself; tests fire ticks with fireTimer.
void setManualClock(bool manual);

// Fires one tick as the clock would: only a timer that is enabled with an interval
// ticks. Returns whether it ticked.
bool fireTimer(Timer &timer);

using Answerer = std::function<Answer(const MessageBoxRequest &)>;
// Every message box goes to the answerer instead of the screen. Returns the one before.
Answerer setMessageBoxAnswerer(Answerer answerer);

using EndProgramHandler = std::function<void()>;
EndProgramHandler setEndProgramHandler(EndProgramHandler handler);

// Every event the toolkit sends a screen reader also goes to the listener: Qt drops them
// where no screen reader can listen, as on the offscreen platform. Returns the one before.
using ScreenReaderListener = std::function<void(const QAccessibleEvent &)>;
ScreenReaderListener setScreenReaderListener(ScreenReaderListener listener);

} // namespace testing

namespace detail {
bool clockIsManual();
const testing::Answerer &messageBoxAnswerer();
const testing::EndProgramHandler &endProgramHandler();
void tellScreenReader(QAccessibleEvent &event);
} // namespace detail

} // namespace tk
