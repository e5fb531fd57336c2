// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace tk {

namespace {

// Qt's browser, and the document after it, open whatever a page names as a file: a pipe
// would hang the program, a device fill its memory. This one hands them nothing; what the
// page shows is in its document already. Empty data rather than none, which would send the
// document to open the file itself.
//
// Ctrl+Right moves the caret to the end of the next word, as in the desktop's own text views,
// where Qt's moves it to the start of the word after: a screen reader says the word the caret
// went over, and Qt's way leaves it nothing to say on the first step.
class ClosedBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int /*type*/, const QUrl & /*name*/) override { return QByteArray(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool select = event->matches(QKeySequence::SelectNextWord);
        if (!select && !event->matches(QKeySequence::MoveToNextWord)) {
            QTextBrowser::keyPressEvent(event);
            return;
        }
        // Over what is no word, spaces and signs, then over the word, an apostrophe in it too.
        const QTextDocument *page = document();
        const int last = page->characterCount() - 1;
        const auto inWord = [page](int at) {
            const QChar c = page->characterAt(at);
            const bool apostrophe = (c == u'\'' || c == u'\u2019') && page->characterAt(at + 1).isLetter();
            return c.isLetterOrNumber() || c.isMark() || apostrophe;
        };
        int at = textCursor().position();
        while (at < last && !inWord(at))
            ++at;
        while (at < last && inWord(at))
            ++at;
        QTextCursor cursor = textCursor();
        cursor.setPosition(at, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(cursor);
        event->accept();
    }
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

// What a screen reader reads of the page: a read-only document, which Orca reads from its
// caret as it opens. Qt's own reading hands it the characters that stand for a table's
// edges, which it speaks; here they read as the line breaks they look like.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(QTextBrowser *page) : QAccessibleWidget(page, QAccessible::Document) {}
    // The widget's name and description stay reachable beside the text interface's text().
    using QAccessibleWidget::text;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor range(page()->document());
        range.setPosition(std::clamp(startOffset, 0, characterCount()));
        range.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        QString text = range.selectedText();
        for (QChar &character : text) {
            if (character == QChar(0xFDD0) || character == QChar(0xFDD1) || character == QChar::ParagraphSeparator
                || character == QChar::LineSeparator)
                character = u'\n';
        }
        return text;
    }
    // Lines as the page lays them out, which is how the caret moves.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineAt(offset, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        return lineAt(offset, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        return lineAt(offset, 1, startOffset, endOffset);
    }
    int characterCount() const override { return page()->document()->characterCount() - 1; }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        page()->setTextCursor(cursor);
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = page()->textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect spot = page()->cursorRect(cursor);
        return QRect(page()->viewport()->mapToGlobal(spot.topLeft()), spot.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setSelection(0, startIndex, endIndex);
        page()->ensureCursorVisible();
    }
    // No attributes are told, as one run over the whole page: a run of no characters would
    // have a screen reader drop the last character of a line it puts together from the runs.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QTextBrowser *page() const { return static_cast<QTextBrowser *>(widget()); }

    // The laid-out line `step` lines from the one at `offset`; empty beyond the page.
    QString lineAt(int offset, int step, int *startOffset, int *endOffset) const
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QTextCursor::MoveOperation way = step < 0 ? QTextCursor::Up : QTextCursor::Down;
        if (step != 0 && !cursor.movePosition(way)) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        cursor.movePosition(QTextCursor::StartOfLine);
        *startOffset = cursor.position();
        cursor.movePosition(QTextCursor::EndOfLine);
        *endOffset = cursor.position();
        return text(*startOffset, *endOffset);
    }
};

QAccessibleInterface *pageAccessible(const QString &, QObject *object)
{
    if (auto *page = dynamic_cast<ClosedBrowser *>(object))
        return new PageAccessible(page);
    return nullptr;
}

} // namespace

RichTextBox::RichTextBox(Container &parent, const Rect &twips) : Control(new ClosedBrowser(parent.widget()), twips)
{
    static const bool accessible = (QAccessible::installFactory(&pageAccessible), true);
    Q_UNUSED(accessible);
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
