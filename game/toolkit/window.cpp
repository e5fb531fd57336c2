// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/window.h"

#include "game/toolkit/commandbutton.h"
#include "game/toolkit/placement.h"
#include "game/toolkit/seams.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace tk {

namespace detail {

class FormWidget : public QWidget {
public:
    explicit FormWidget(Window &window) : m_window(window) {}

    const Window &window() const { return m_window; }

    // The grid a screen reader meets as one group, in reading order, and the group's name.
    std::vector<QWidget *> groupMembers;
    QString groupName;
    QString groupDescription;
    QAccessible::Id groupId = 0;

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
        if (event->type() != QEvent::WindowStateChange || !m_window.onMinimisedChange)
            return;
        const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        if (was != is)
            m_window.onMinimisedChange(is);
    }

    void closeEvent(QCloseEvent *event) override
    {
        // The window decides for itself; the window manager only asks.
        event->ignore();
        m_window.closeRequested();
    }

private:
    Window &m_window;
    std::optional<ColorValue> m_backColor;
};

// Read as a frame, a main window, or as a dialog once it has an owner: a plain widget
// would be read as a filler, which a screen reader does not announce as a window.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return static_cast<const FormWidget *>(widget())->window().owner() ? QAccessible::Dialog : QAccessible::Window;
    }

    // A control the program hides, such as the editor's carrier of the level name, is no
    // part of what a screen reader can reach; a group stands where its first member would.
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        const auto *form = static_cast<const FormWidget *>(widget());
        QList<QAccessibleInterface *> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            auto *control = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
            if (!child || (control && control->isHidden()))
                continue;
            const auto &members = form->groupMembers;
            if (std::find(members.begin(), members.end(), control) == members.end())
                shown.append(child);
            else if (control == members.front())
                shown.append(QAccessible::accessibleInterface(form->groupId));
        }
        return shown;
    }
};

// A group of a window's controls with no widget of its own.
class GroupAccessible : public QAccessibleInterface {
public:
    explicit GroupAccessible(FormWidget *form) : m_form(form) {}

    bool isValid() const override { return m_form; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_form ? m_form->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_form); }
    int childCount() const override { return m_form ? int(m_form->groupMembers.size()) : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_form->groupMembers[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!m_form || !child)
            return -1;
        const auto &members = m_form->groupMembers;
        const auto found = std::find(members.begin(), members.end(), child->object());
        return found == members.end() ? -1 : int(found - members.begin());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (!m_form)
            return QString();
        return kind == QAccessible::Name          ? m_form->groupName
               : kind == QAccessible::Description ? m_form->groupDescription
                                                  : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QRect all;
        for (int i = 0; i < childCount(); ++i)
            all |= child(i)->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_form || !m_form->isVisible();
        state.disabled = !m_form || !m_form->isEnabled();
        return state;
    }

private:
    QPointer<FormWidget> m_form;
};

QAccessibleInterface *formAccessible(const QString &, QObject *object)
{
    if (auto *form = dynamic_cast<FormWidget *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace detail

namespace {

Qt::WindowFlags flagsFor(const WindowStyle &style, Qt::WindowType type)
{
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
    static const bool accessible = (QAccessible::installFactory(&detail::formAccessible), true);
    Q_UNUSED(accessible);
    m_form->setWindowFlags(flagsFor(style, Qt::Window));
    m_form->setWindowTitle(caption);
    if (style.border == Border::FixedSingle)
        m_form->setFixedSize(toPixels(clientTwips));
    else
        m_form->resize(toPixels(clientTwips));
}

Window::~Window()
{
    if (m_form->groupId)
        QAccessible::deleteAccessibleInterface(m_form->groupId);
}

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

void Window::setAccessibleDescription(const QString &description)
{
    m_form->setAccessibleDescription(description);
}

void Window::setOwner(Window &owner)
{
    if (m_owner == &owner)
        return;
    m_owner = &owner;
    // Only a dialog's native window names its owner (WM_TRANSIENT_FOR on X11); its flags
    // go before its native window is made.
    m_form->setWindowFlags(flagsFor(m_style, Qt::Dialog));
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
        if (m_placement == Placement::BesideOwner && m_owner)
            placeBesideOwner();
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

void Window::setAccessibleGroup(std::span<CommandButton *const> columnMajor, int rows)
{
    if (m_form->groupId || columnMajor.empty())
        return;
    m_form->groupId = QAccessible::registerAccessibleInterface(new detail::GroupAccessible(m_form.get()));
    const int columns = int(columnMajor.size()) / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QWidget *member = columnMajor[std::size_t(column * rows + row)]->widget();
            member->setProperty(detail::accessibleGroupProperty, m_form->groupId);
            m_form->groupMembers.push_back(member);
        }
    }
}

void Window::setAccessibleGroupName(const QString &name)
{
    if (!m_form->groupId || m_form->groupName == name)
        return;
    m_form->groupName = name;
    QAccessibleEvent changed(QAccessible::accessibleInterface(m_form->groupId), QAccessible::NameChanged);
    detail::tellScreenReader(changed);
}

void Window::setAccessibleGroupDescription(const QString &description)
{
    if (!m_form->groupId || m_form->groupDescription == description)
        return;
    m_form->groupDescription = description;
    QAccessibleEvent changed(QAccessible::accessibleInterface(m_form->groupId), QAccessible::DescriptionChanged);
    detail::tellScreenReader(changed);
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

void Window::placeBesideOwner()
{
    const QWidget *owner = m_owner->m_form.get();
    const QRect ownerFrame = owner->frameGeometry();
    // A window not shown yet has no frame; the window manager will give it its owner's.
    const QRect ownerClient = owner->geometry();
    const QMargins frame(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
    const QPoint at = besideOwner(ownerFrame, m_form->size().grownBy(frame), owner->screen()->availableGeometry());
    // Without a frame yet, a move would put the client area at the frame's corner.
    m_form->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), m_form->size()));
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
