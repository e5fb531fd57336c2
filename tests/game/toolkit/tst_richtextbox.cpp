// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/richtextbox.h"
#include "game/toolkit/window.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

class ProbeWindow : public tk::Window {
public:
    ProbeWindow() : Window(QStringLiteral("Probe"), {4500, 3000}, {}) {}

    tk::RichTextBox page{*this, {120, 120, 4200, 2700}};
};

QTextBrowser *browserOf(const tk::RichTextBox &box)
{
    return qobject_cast<QTextBrowser *>(box.widget());
}

} // namespace

class tst_RichTextBox : public QObject {
    Q_OBJECT

    fixtures::TestBench harness;

private slots:
    void cleanup() { harness.checkLeftClean(); }

    // Markdown shows formatted: a heading as a heading, strong words in bold, no marks left.
    void showsMarkdownFormatted()
    {
        ProbeWindow window;
        window.page.setMarkdown(QStringLiteral("# How to play\n\nPress a **cell**.\n"));
        QCOMPARE(window.page.text(), QStringLiteral("How to play\nPress a cell."));

        const QTextDocument *document = browserOf(window.page)->document();
        QCOMPARE(document->firstBlock().blockFormat().headingLevel(), 1);
        const QTextBlock body = document->firstBlock().next();
        bool boldCell = false;
        for (auto fragment = body.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().text() == QStringLiteral("cell"))
                boldCell = fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
        }
        QVERIFY(boldCell);
    }

    // A screen reader hears a table's cells as their text, without the marks that stand for its edges.
    void screenReaderHearsNoTableMarks()
    {
        ProbeWindow window;
        window.page.setMarkdown(
            QStringLiteral("Before.\n\n| Button | Scrolls |\n|---|---|\n| <<< | back |\n\nAfter.\n"));
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(window.page.widget())->textInterface();
        QVERIFY(text);
        const QString spoken = text->text(0, text->characterCount());
        for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator)})
            QVERIFY2(!spoken.contains(mark), qPrintable(QString::number(mark.unicode(), 16)));
        QCOMPARE(spoken.size(), window.page.text().size());
        QVERIFY(spoken.contains(QStringLiteral("Scrolls")));
        QVERIFY(spoken.endsWith(QStringLiteral("After.")));
    }

    // A screen reader reads the page as a read-only document, by its name and line by line,
    // with a caret that the keys move.
    void screenReaderReadsLineByLine()
    {
        ProbeWindow window;
        window.show();
        window.page.setAccessibleName(QStringLiteral("Help text"));
        window.page.setMarkdown(QStringLiteral("First line.\n\nSecond line.\n"));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.page.widget());
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Help text"));
        QCOMPARE(reader->role(), QAccessible::Document);
        QVERIFY(reader->state().readOnly && reader->state().multiLine);
        QVERIFY(browserOf(window.page)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QAccessibleTextInterface *text = reader->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(window.page.widget(), Qt::Key_Down);
        QVERIFY(text->cursorPosition() > 0);
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Second line."));
        // A paragraph wider than the box reads as the lines it is laid out in.
        const QString paragraph = QStringLiteral("word ").repeated(60).trimmed();
        window.page.setMarkdown(paragraph + QStringLiteral("\n"));
        const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QVERIFY(start == 0 && end > 0 && end < paragraph.size());
        QCOMPARE(first, paragraph.left(end));
        const int firstEnd = end;
        const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
        QVERIFY(start >= firstEnd && !second.isEmpty());
        QCOMPARE(second, paragraph.mid(start, end - start));
    }

    // Ctrl+Right takes the caret to the end of the next word, as the desktop's text views do,
    // with Shift selecting; so a screen reader says each word the caret goes over. Ctrl+Left
    // goes back to a word's start. The page tells no text attributes, as one run over it
    // all, from which a screen reader puts a line together whole.
    void wordByWordAndWholeLines()
    {
        ProbeWindow window;
        window.show();
        window.page.setMarkdown(QStringLiteral("First line, and more.\n"));
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(window.page.widget())->textInterface();
        QVERIFY(text);
        QList<int> stops;
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(window.page.widget(), Qt::Key_Right, Qt::ControlModifier);
            stops << text->cursorPosition();
        }
        QCOMPARE(stops, (QList<int>{5, 10, 15}));
        QTest::keyClick(window.page.widget(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), 12);
        QTest::keyClick(window.page.widget(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), QStringLiteral("and"));
        text->attributes(7, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text->characterCount());
    }

    // A page longer than the box scrolls; the reader cannot change it.
    void longPageScrollsAndIsReadOnly()
    {
        ProbeWindow window;
        QString markdown;
        for (int i = 0; i < 200; ++i)
            markdown += QStringLiteral("Paragraph %1\n\n").arg(i);
        window.page.setMarkdown(markdown);
        window.show();
        QTextBrowser *browser = browserOf(window.page);
        QVERIFY(browser->verticalScrollBar()->maximum() > 0);
        QVERIFY(browser->isReadOnly());
        QTest::keyClicks(browser, QStringLiteral("typed"));
        QVERIFY(!window.page.text().contains(QStringLiteral("typed")));
        window.close();
    }

    // Setting a new page replaces the old one.
    void newPageReplacesOld()
    {
        ProbeWindow window;
        window.page.setMarkdown(QStringLiteral("first"));
        window.page.setMarkdown(QStringLiteral("second"));
        QCOMPARE(window.page.text(), QStringLiteral("second"));
    }

    // Each picture the page names is asked of the page's source, once; the picture is shown,
    // or in its place the source's note.
    void picturesComeFromTheSource()
    {
        ProbeWindow window;
        QStringList asked;
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        window.page.setMarkdown(QStringLiteral("A ![one](a.png) and ![two](b.png) end."), [&](const QString &name) {
            asked << name;
            return name == QStringLiteral("a.png") ? tk::Picture{picture, QString()}
                                                   : tk::Picture{QImage(), QStringLiteral("[no b]")};
        });
        asked.sort();
        QCOMPARE(asked, QStringList({"a.png", "b.png"}));
        const QString text = window.page.text();
        QVERIFY2(text.startsWith(QStringLiteral("A ")) && text.endsWith(QStringLiteral(" and [no b] end.")),
                 qPrintable(text));
        const QTextDocument *document = browserOf(window.page)->document();
        QCOMPARE(document->resource(QTextDocument::ImageResource, QUrl("a.png")).value<QImage>(), picture);
    }

    // The page opens no file by itself, whatever it names and however the name is asked for:
    // as a picture, a style sheet or a page that a link leads to.
    void opensNoFileItself_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("picture") << int(QTextDocument::ImageResource);
        QTest::newRow("style sheet") << int(QTextDocument::StyleSheetResource);
        QTest::newRow("HTML page") << int(QTextDocument::HtmlResource);
        QTest::newRow("Markdown page") << int(QTextDocument::MarkdownResource);
    }
    void opensNoFileItself()
    {
        QFETCH(int, type);
        harness.enterNewFolder();
        QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(QStringLiteral("there.png")));
        ProbeWindow window;
        window.page.setMarkdown(QStringLiteral("[next](there.png)"));
        QTextDocument *document = browserOf(window.page)->document();
        for (const QUrl &name : {QUrl("there.png"), QUrl::fromLocalFile(QDir::current().filePath("there.png"))})
            QCOMPARE(document->resource(type, name), QVariant(QByteArray()));
    }
};

QTEST_MAIN(tst_RichTextBox)
#include "tst_richtextbox.moc"
