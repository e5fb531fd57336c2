// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/color.h"
#include "game/toolkit/control.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace tk {

class CommandButton;

namespace detail {
class FormWidget;
// The property of a grouped control's widget that holds its group's accessible id.
inline constexpr char accessibleGroupProperty[] = "tkAccessibleGroup";
} // namespace detail

enum class Border { FixedSingle, Sizeable };

// Where a dialog opens: where the window manager puts it, which centres it on its owner,
// or beside its owner, for a window that leaves its owner usable and so in view.
enum class Placement { System, BesideOwner };

struct WindowStyle {
    Border border = Border::FixedSingle;
    bool controlBox = true; // the close box; without it only the program can close the window
    bool minButton = false;
    bool maxButton = false;
};

// A top-level window. Derived classes hold their controls as members and put
// their start-up in Form_Load, which runs on every opening after a close. A QObject,
// so that a window closed from its own handler can go once the event loop is back.
class Window : public QObject, public Container {
public:
    Window(const QString &caption, const Size &clientTwips, const WindowStyle &style);
    ~Window() override;

    QString caption() const;
    void setCaption(const QString &caption);

    bool enabled() const;
    void setEnabled(bool enabled);

    void setBackColor(ColorValue color);

    // What a screen reader says of the window after its caption.
    void setAccessibleDescription(const QString &description);

    // Makes the window a dialog of `owner`, the window that opens it: a screen reader reads
    // it as a dialog, and the window manager keeps it above its owner and with it.
    void setOwner(Window &owner);

    // Where each opening puts the window against its owner; System unless set.
    void setPlacement(Placement placement) { m_placement = placement; }

    // Shows without blocking; an open window comes to the front instead, minimised or not.
    void show();
    // The window this one is a dialog of; null for a main window.
    Window *owner() const { return m_owner; }
    // Hides the window and raises onClosed; the next show() loads it afresh.
    void close();
    bool isOpen() const { return m_open; }

    void setFocus();
    void refresh();

    // Return and Enter press the default button, or the button that has the focus.
    void setDefaultButton(CommandButton &button);
    // Escape presses the cancel button, and so does a close request (setCloseButton).
    void setCancelButton(CommandButton &button);
    // Escape runs the action, and so does a close request, for a window whose way back
    // is no button of its own.
    void setCancelAction(std::function<void()> action);
    // A close request from the window manager to a window without a close box, which the
    // program alone would otherwise close, presses this button: the window's own way out.
    void setCloseButton(CommandButton &button);
    // A screen reader meets a grid of buttons as one group of the window, row by row, named
    // by setAccessibleGroupName: a board of cells. `columnMajor` lists the grid column by
    // column, each column `rows` long.
    void setAccessibleGroup(std::span<CommandButton *const> columnMajor, int rows);
    void setAccessibleGroupName(const QString &name);
    // What a screen reader says of the group when asked, not at each move within it.
    void setAccessibleGroupDescription(const QString &description);

    // Runs the action when one of the keys is pressed while the window is active.
    void addShortcut(const QList<QKeySequence> &keys, std::function<void()> action);

    QWidget *widget() const override;

    // Raised when the window closes, by the program or by the player's close box.
    std::function<void()> onClosed;
    // Raised when the window is minimised (true) and when it comes back (false).
    std::function<void(bool minimised)> onMinimisedChange;

protected:
    virtual void Form_Load() {}

private:
    friend class detail::FormWidget;

    void closeRequested();
    void placeBesideOwner();

    std::unique_ptr<detail::FormWidget> m_form;
    WindowStyle m_style;
    QPointer<Window> m_owner;
    Placement m_placement = Placement::System;
    bool m_open = false;
    CommandButton *m_defaultButton = nullptr;
    std::function<void()> m_closeAction;
};

// Gives the input back to the window that a dialog disabled: enables it, closes the
// dialog and gives the window the focus.
void handBack(Window &owner, Window &dialog);

} // namespace tk
