// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/seams.h"

#include <QList>

namespace tk::testing {

// Answers message boxes from a script and records each one. A box that finds no
// queued answer fails the running test and is answered No (or Ok).
class ScriptedAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer();
    ScriptedAnswerer(const ScriptedAnswerer &) = delete;
    ScriptedAnswerer &operator=(const ScriptedAnswerer &) = delete;

    void queue(Answer answer);
    int pending() const { return int(m_answers.size()); }

    const QList<MessageBoxRequest> &shown() const { return m_shown; }
    // The oldest box not taken yet; an empty request when there is none.
    MessageBoxRequest takeShown();
    void reset();

private:
    Answer answer(const MessageBoxRequest &request);

    QList<Answer> m_answers;
    QList<MessageBoxRequest> m_shown;
    Answerer m_previous;
};

// Records that the program asked to end, instead of ending the test process.
class EndProgramObserver {
public:
    EndProgramObserver();
    ~EndProgramObserver();
    EndProgramObserver(const EndProgramObserver &) = delete;
    EndProgramObserver &operator=(const EndProgramObserver &) = delete;

    bool ended() const { return m_ended; }
    void reset() { m_ended = false; }

private:
    bool m_ended = false;
    EndProgramHandler m_previous;
};

// Everything a window test needs: a manual clock, scripted message boxes and an
// observed program end. Declare one as a member of the test class.
class Harness {
public:
    Harness();
    ~Harness();

    ScriptedAnswerer answerer;
    EndProgramObserver end;

    // Deletes windows that closed and waited for the event loop.
    static void discardClosedWindows();
    // Whether any top-level window is still on screen.
    static bool anyWindowVisible();
};

} // namespace tk::testing
