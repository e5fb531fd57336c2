// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QString>

class QTextBrowser;

namespace tk {

// A read-only page of formatted text, given as Markdown, that scrolls when it is
// longer than the box.
class RichTextBox : public Control {
public:
    RichTextBox(Container &parent, const Rect &twips);

    void setMarkdown(const QString &markdown);
    // The page as the reader sees it, without its formatting.
    QString text() const;
    // Scrolls so that the first heading of that text stands at the top; without one
    // the page stays where it is.
    void scrollToHeading(const QString &heading);

private:
    QTextBrowser *browser() const;
};

} // namespace tk
