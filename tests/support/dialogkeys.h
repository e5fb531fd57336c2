// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>

// How the player leaves a dialog without its buttons, for the suites that try each way.
namespace fixtures {

// Keys reach a window's shortcuts only while it is the active window.
inline bool activate(tk::Window &window)
{
    window.widget()->activateWindow();
    // Not qWaitForWindowActive: a dialog counts as active while its owner is.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.widget(); });
}

inline void typeKey(tk::Window &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.widget();
    QTest::keyClick(target, key, modifiers);
}

// What the window manager sends when the player presses a window's close button.
inline void requestClose(tk::Window &window)
{
    QCloseEvent request;
    QApplication::sendEvent(window.widget(), &request);
}

enum class Way { Return, Escape, CloseRequest };

// Leaves the window that way; false when it cannot be made active to take the key.
inline bool leave(tk::Window &window, Way way)
{
    if (way == Way::CloseRequest) {
        requestClose(window);
        return true;
    }
    if (!activate(window))
        return false;
    typeKey(window, way == Way::Return ? Qt::Key_Return : Qt::Key_Escape);
    return true;
}

} // namespace fixtures
