// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <QUrl>

#include <vector>

namespace tk {

namespace {

// Qt's browser, and the document after it, open whatever a page names as a file: a pipe
// would hang the program, a device fill its memory. This one hands them nothing; what the
// page shows is in its document already. Empty data rather than none, which would send the
// document to open the file itself.
class ClosedBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int /*type*/, const QUrl & /*name*/) override { return QByteArray(); }
};

struct PictureSpot {
    int position;
    int length;
    QString name;
};

std::vector<PictureSpot> picturesOf(const QTextDocument &page)
{
    std::vector<PictureSpot> spots;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                spots.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat().name()});
        }
    }
    return spots;
}

} // namespace

RichTextBox::RichTextBox(Container &parent, const Rect &twips)
    : Control(new ClosedBrowser(parent.widget()), twips)
{
    // A caret that the keyboard moves lets a screen reader read the page line by line.
    browser()->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
}

void RichTextBox::setMarkdown(const QString &markdown, const PictureSource &pictures)
{
    browser()->setMarkdown(markdown);
    putPictures(pictures);
}

void RichTextBox::putPictures(const PictureSource &pictures)
{
    QTextDocument *page = browser()->document();
    const std::vector<PictureSpot> spots = picturesOf(*page);
    // From the end, so that a note replacing a picture moves none still to come.
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        const Picture picture = pictures ? pictures(spot->name) : Picture{};
        if (!picture.image.isNull()) {
            page->addResource(QTextDocument::ImageResource, QUrl(spot->name), picture.image);
            continue;
        }
        QTextCursor cursor(page);
        cursor.setPosition(spot->position);
        cursor.setPosition(spot->position + spot->length, QTextCursor::KeepAnchor);
        QTextCharFormat note;
        note.setFontItalic(true);
        cursor.insertText(picture.note, note);
    }
    // Laid out again with the pictures in place of what was laid out without them.
    page->markContentsDirty(0, page->characterCount());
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
