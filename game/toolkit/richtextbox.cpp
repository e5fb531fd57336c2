// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace tk {

RichTextBox::RichTextBox(Container &parent, const Rect &twips)
    : Control(new QTextBrowser(parent.widget()), twips)
{
    // A caret that the keyboard moves lets a screen reader read the page line by line.
    browser()->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void RichTextBox::setMarkdown(const QString &markdown)
{
    browser()->setMarkdown(markdown);
}

QString RichTextBox::text() const
{
    return browser()->toPlainText();
}

void RichTextBox::scrollToHeading(const QString &heading)
{
    QTextDocument *page = browser()->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
            const qreal top = page->documentLayout()->blockBoundingRect(block).top();
            browser()->verticalScrollBar()->setValue(qRound(top));
            return;
        }
    }
}

QTextBrowser *RichTextBox::browser() const
{
    return static_cast<QTextBrowser *>(widget());
}

} // namespace tk
