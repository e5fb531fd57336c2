// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/richtextbox.h"

#include <QTextBrowser>

namespace tk {

RichTextBox::RichTextBox(Container &parent, const Rect &twips)
    : Control(new QTextBrowser(parent.widget()), twips)
{
}

void RichTextBox::setMarkdown(const QString &markdown)
{
    browser()->setMarkdown(markdown);
}

QString RichTextBox::text() const
{
    return browser()->toPlainText();
}

QTextBrowser *RichTextBox::browser() const
{
    return static_cast<QTextBrowser *>(widget());
}

} // namespace tk
