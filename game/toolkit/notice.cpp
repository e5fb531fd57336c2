// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/notice.h"

#include "game/toolkit/seams.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>

namespace tk {

namespace detail {

// A widget of no size, which draws nothing and takes no click or key. Words said while its
// window is not the active one wait for it: a screen reader passes over a notice of a
// window in the background, and a dialog that closes hands the focus back only later.
class NoticeWidget : public QWidget {
public:
    explicit NoticeWidget(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window()->installEventFilter(this);
    }

    void say()
    {
        if (!isVisible())
            return;
        if (!window()->isActiveWindow()) {
            waiting = true;
            return;
        }
        waiting = false;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        tellScreenReader(named);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        tellScreenReader(shown);
    }

    QString words;
    bool waiting = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window() && event->type() == QEvent::WindowActivate && waiting)
            say();
        return QWidget::eventFilter(watched, event);
    }
};

namespace {

// Orca speaks a notice's name as the notice is shown.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeWidget *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<NoticeWidget *>(widget())->words : QString();
    }
};

QAccessibleInterface *noticeAccessible(const QString &, QObject *object)
{
    if (auto *notice = dynamic_cast<NoticeWidget *>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

} // namespace detail

Notice::Notice(Container &parent) : Control(new detail::NoticeWidget(parent.widget()), {0, 0, 0, 0})
{
    static const bool accessible = (QAccessible::installFactory(&detail::noticeAccessible), true);
    Q_UNUSED(accessible);
}

QString Notice::words() const
{
    return notice()->words;
}

void Notice::say(const QString &words)
{
    notice()->words = words;
    notice()->say();
}

detail::NoticeWidget *Notice::notice() const
{
    return static_cast<detail::NoticeWidget *>(widget());
}

} // namespace tk
