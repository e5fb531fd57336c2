// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/color.h"
#include "game/toolkit/control.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tk {

namespace detail {
class FormWidget;
}

enum class Border { FixedSingle, Sizeable };

struct WindowStyle {
    Border border = Border::FixedSingle;
    bool controlBox = true; // the close box; without it only the program can close the window
    bool minButton = false;
    bool maxButton = false;
};

// A top-level window. Derived classes hold their controls as members and put
// their start-up in Form_Load, which runs on every opening after a close.
class Window : public QObject, public Container {
    Q_OBJECT

public:
    Window(const QString &caption, const Size &clientTwips, const WindowStyle &style);
    ~Window() override;

    QString caption() const;
    void setCaption(const QString &caption);

    bool enabled() const;
    void setEnabled(bool enabled);

    void setBackColor(ColorValue color);

    // Shows without blocking; an open window comes to the front instead, minimised or not.
    void show();
    // Hides the window and reports closed(); the next show() loads it afresh.
    void close();
    bool isOpen() const { return m_open; }

    void setFocus();
    void refresh();

    QWidget *widget() const override;

signals:
    // The window was closed, by the program or by the player's close box.
    void closed();

protected:
    virtual void Form_Load() {}

private:
    friend class detail::FormWidget;

    std::unique_ptr<detail::FormWidget> m_form;
    WindowStyle m_style;
    bool m_open = false;
};

} // namespace tk
