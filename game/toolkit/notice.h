// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

namespace tk {

namespace detail {
class NoticeWidget;
}

// Words for a screen reader alone: it speaks each as it is said, wherever the focus is;
// the window shows nothing of them.
class Notice : public Control {
public:
    explicit Notice(Container &parent);

    QString words() const;
    // Spoken once, even when they are the words said before; a window not shown says nothing,
    // and one in the background says them once it is the active window again, the last
    // words said only.
    void say(const QString &words);

private:
    detail::NoticeWidget *notice() const;
};

} // namespace tk
