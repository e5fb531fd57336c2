// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

namespace tk {

// How many steps Undo goes back at most: the oldest is forgotten once there are more, so
// that a long session does not hold every step it ever took.
inline constexpr std::size_t undoSteps = 100;

// A window's Undo and Redo: the steps taken, last first, and those taken back. What a step
// holds, and how it is taken back or again, is the window's.
template <typename Step>
class UndoHistory {
public:
    void clear()
    {
        m_done.clear();
        m_undone.clear();
    }

    // A new step: the steps taken back can no longer be taken again.
    void add(Step step)
    {
        if (m_done.size() == undoSteps)
            m_done.pop_front();
        m_done.push_back(std::move(step));
        m_undone.clear();
    }

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }

    // The last step taken, now counted as taken back; none when there is none.
    std::optional<Step> undo() { return move(m_done, m_undone); }
    // The last step taken back, now counted as taken again; none when there is none.
    std::optional<Step> redo() { return move(m_undone, m_done); }

private:
    static std::optional<Step> move(std::deque<Step> &from, std::deque<Step> &to)
    {
        if (from.empty())
            return std::nullopt;
        Step step = std::move(from.back());
        from.pop_back();
        to.push_back(step);
        return step;
    }

    // Undo and Redo only move steps between the two, so together they never hold more than
    // undoSteps.
    std::deque<Step> m_done;
    std::deque<Step> m_undone;
};

} // namespace tk
