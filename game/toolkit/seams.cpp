// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/seams.h"

#include "game/toolkit/timer.h"

#include <QAccessible>

#include <utility>

namespace tk {

namespace {
// Holds the switches through which tests replace the clock, the message boxes and the program's
// end, and listen to screen reader events. Each setter of a callable hands back the former one, so
// that its caller can restore it later; the accessors in detail return the current one, which is
// empty until set.
bool manualClock = false;
testing::Answerer answerer;
testing::EndProgramHandler endHandler;
testing::ScreenReaderListener screenReaderListener;
} // namespace

namespace testing {

void setManualClock(bool manual)
{
    // Only the flag changes: a timer reads it when it next restarts, so one already running ticks
    // on until then.
    manualClock = manual;
}

bool fireTimer(Timer &timer)
{
    // Settled here because tick() returns nothing; true does not mean that a handler ran, as
    // onTimer may be empty.
    if (!timer.ticks())
        return false;
    timer.tick();
    return true;
}

Answerer setMessageBoxAnswerer(Answerer replacement)
{
    return std::exchange(answerer, std::move(replacement));
}

EndProgramHandler setEndProgramHandler(EndProgramHandler handler)
{
    return std::exchange(endHandler, std::move(handler));
}

ScreenReaderListener setScreenReaderListener(ScreenReaderListener listener)
{
    return std::exchange(screenReaderListener, std::move(listener));
}

} // namespace testing

namespace detail {

bool clockIsManual()
{
    return manualClock;
}

const testing::Answerer &messageBoxAnswerer()
{
    return answerer;
}

const testing::EndProgramHandler &endProgramHandler()
{
    return endHandler;
}

void tellScreenReader(QAccessibleEvent &event)
{
    if (screenReaderListener)
        screenReaderListener(event);
    QAccessible::updateAccessibility(&event);
}

} // namespace detail

} // namespace tk
