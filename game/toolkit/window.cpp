// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/window.h"

#include "game/toolkit/commandbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

namespace tk {

namespace detail {

class FormWidget : public QWidget {
public:
    explicit FormWidget(Window &owner) : m_owner(owner) {}

    void setBackColor(ColorValue color)
    {
        // Every refresh pass sets it; repainting the whole window each time would be waste.
        if (m_backColor == color)
            return;
        m_backColor = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_backColor)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), resolveColor(*m_backColor));
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || !m_owner.onMinimisedChange)
            return;
        const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        if (was != is)
            m_owner.onMinimisedChange(is);
    }

    void closeEvent(QCloseEvent *event) override
    {
        // The window decides for itself; the window manager only asks.
        event->ignore();
        m_owner.closeRequested();
    }

private:
    Window &m_owner;
    std::optional<ColorValue> m_backColor;
};

} // namespace detail

namespace {

Qt::WindowFlags flagsFor(const WindowStyle &style)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (style.border == Border::FixedSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

} // namespace

Window::Window(const QString &caption, const Size &clientTwips, const WindowStyle &style)
    : m_form(std::make_unique<detail::FormWidget>(*this)), m_style(style)
{
    m_form->setWindowFlags(flagsFor(style));
    m_form->setWindowTitle(caption);
    if (style.border == Border::FixedSingle)
        m_form->setFixedSize(toPixels(clientTwips));
    else
        m_form->resize(toPixels(clientTwips));
}

Window::~Window() = default;

QString Window::caption() const
{
    return m_form->windowTitle();
}

void Window::setCaption(const QString &caption)
{
    m_form->setWindowTitle(caption);
}

bool Window::enabled() const
{
    return m_form->isEnabled();
}

void Window::setEnabled(bool enabled)
{
    m_form->setEnabled(enabled);
}

void Window::setBackColor(ColorValue color)
{
    m_form->setBackColor(color);
}

void Window::setOwner(Window &owner)
{
    // Not a Qt parent: each window's widget belongs to its own Window, which deletes it.
    m_form->winId();
    owner.m_form->winId();
    m_form->windowHandle()->setTransientParent(owner.m_form->windowHandle());
}

void Window::show()
{
    if (!m_open) {
        m_open = true;
        Form_Load();
        if (!m_open) // the load itself closed the window
            return;
    }
    // Coming to the front means coming back from the task bar too.
    m_form->setWindowState(m_form->windowState() & ~Qt::WindowMinimized);
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

void Window::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_form->hide();
    if (onClosed)
        onClosed();
}

void Window::setFocus()
{
    // Activation hands the focus back to the control that had it last.
    m_form->raise();
    m_form->activateWindow();
}

void Window::refresh()
{
    // What changed is painted now. The rest is on the screen already, and repainting
    // the whole window each time cost the editor a millisecond a press.
    QCoreApplication::sendPostedEvents(m_form.get(), QEvent::UpdateRequest);
}

void Window::setDefaultButton(CommandButton &button)
{
    m_defaultButton = &button;
    addShortcut({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, [this] {
        // As in any dialog, Return on a focused button presses that one.
        auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (focused && focused->window() == m_form.get())
            focused->click();
        else
            m_defaultButton->press();
    });
}

void Window::setCancelButton(CommandButton &button)
{
    setCancelAction([&button] { button.press(); });
}

void Window::setCancelAction(std::function<void()> action)
{
    addShortcut({QKeySequence(Qt::Key_Escape)}, action);
    m_closeAction = std::move(action);
}

void Window::setCloseButton(CommandButton &button)
{
    m_closeAction = [&button] { button.press(); };
}

void Window::addShortcut(const QList<QKeySequence> &keys, std::function<void()> action)
{
    auto *shortcut = new QShortcut(m_form.get());
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, m_form.get(), std::move(action));
}

void Window::closeRequested()
{
    // Without a close box the request does what the window's own way out does, so the
    // clock and the main window are left as that way leaves them; with neither it is refused.
    if (m_style.controlBox)
        close();
    else if (m_closeAction)
        m_closeAction();
}

QWidget *Window::widget() const
{
    return m_form.get();
}

void handBack(Window &owner, Window &dialog)
{
    owner.setEnabled(true);
    dialog.close();
    owner.setFocus();
}

} // namespace tk
