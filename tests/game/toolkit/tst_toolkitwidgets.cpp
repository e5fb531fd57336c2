// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/frame.h"
#include "game/toolkit/label.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/notice.h"
#include "game/toolkit/picturebox.h"
#include "game/toolkit/statusbar.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/toolbar.h"
#include "game/toolkit/window.h"
#include "tests/support/probewindow.h"
#include "tests/support/screenreader.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using fixtures::centreColour;
using fixtures::ProbeWindow;

// Drives the toolkit's controls through their own interface and checks what Qt really shows, sends
// or reports for them. Each test builds its own ProbeWindow, attaches controls whose sizes are in
// twips, and then reads the underlying Qt widget or the handlers' records. Handlers capture locals
// by reference, so those locals have to outlive the events that the test raises. Tests with a
// _data companion run once for each row, and the harness is the one object shared between them
// all.
class tst_ToolkitWidgets : public QObject {
    Q_OBJECT

    fixtures::TestBench harness;

private slots:
    // Qt Test calls this slot after every test function and every data row, even after a failed
    // check. By then the test's local windows and controls have been destroyed, so the check sees
    // what outlasts them.
    void cleanup() { harness.checkLeftClean(); }

    // A label shows each caption as Qt's own label draws it, on one line or wrapped at
    // spaces, whether the caption is new or was shown before.
    void labelDrawsAsQtsLabel_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("one line") << QStringLiteral("one line");
        QTest::newRow("wrapped") << QStringLiteral("wrapped");
        QTest::newRow("panel") << QStringLiteral("panel");
    }
    void labelDrawsAsQtsLabel()
    {
        QFETCH(QString, look);
        ProbeWindow window;
        // At 15 twips to a pixel this is a label at 72, 8 measuring 160 by 48 pixels, too narrow
        // for the long caption below on one line.
        tk::Label label{window, {1080, 120, 2400, 720}};
        QLabel plain(window.widget());
        // The two images can only be equal if both widgets have the same size, so the plain label
        // copies the converted geometry instead of repeating the numbers.
        plain.setGeometry(label.widget()->geometry());
        plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (look == u"wrapped") {
            label.setWordWrap();
            plain.setWordWrap(true);
        }
        // The panel look stands for four settings together: centred text, wrapping, a sunken frame
        // and a filled background. The comparison fails if the label lacks one that shows.
        if (look == u"panel") {
            label.setPanelStyle();
            plain.setAlignment(Qt::AlignCenter);
            plain.setWordWrap(true);
            plain.setFrameStyle(QFrame::Panel | QFrame::Sunken);
            plain.setAutoFillBackground(true);
        }
        window.show();
        // The first caption comes back third, after a much longer one, so drawing a repeated
        // caption is tested as well as drawing a new one.
        const QStringList captions{QStringLiteral("Can be won in 15 presses"),
                                   QStringLiteral(
                                       "Cannot be won: cells a1 a2 b3 are neither ON nor OFF, so they never turn dark"),
                                   QStringLiteral("Can be won in 15 presses")};
        for (const QString &caption : captions) {
            label.setCaption(caption);
            plain.setText(caption);
            QCOMPARE(label.widget()->grab().toImage(), plain.grab().toImage());
        }
    }

    // A picture box fills itself with its background colour.
    void pictureBoxPaintsBackColour()
    {
        ProbeWindow window;
        tk::PictureBox picture(window, {120, 120, 1500, 1500});
        // Green is the middle byte, so the expected colour is the same whether red is the lowest
        // or the highest byte. This test therefore does not settle the byte order.
        picture.setBackColor(0x00FF00);
        QCOMPARE(centreColour(picture.widget()), QColor(0, 255, 0));
    }

    // Toolbar buttons raise ButtonClick and their menu entries ButtonMenuClick, with their texts.
    void toolbarDispatchesTexts()
    {
        ProbeWindow window;
        tk::Toolbar toolbar(window, 360);
        toolbar.addButton(QStringLiteral("Game"), {QStringLiteral("New"), QStringLiteral("Exit")});
        toolbar.addButton(QStringLiteral("Help"), {QStringLiteral("Contents"), QStringLiteral("About")});
        QStringList pressed;
        toolbar.onButtonClick = [&](const tk::ToolbarButton &b) { pressed << b.caption(); };
        toolbar.onButtonMenuClick = [&](const tk::ButtonMenu &m) { pressed << m.text; };
        window.show();

        // The bar spans the window's 285 pixel client width, and its 360 twips of height become 24
        // pixels.
        QCOMPARE(toolbar.widget()->geometry(), QRect(0, 0, 285, 24));
        QCOMPARE(toolbar.button(1).widget()->popupMode(), QToolButton::MenuButtonPopup);
        // In MenuButtonPopup mode the arrow at the button's right opens the menu, while the rest
        // is an ordinary button. The point 4, 8 lies near the left edge, so the click raises
        // ButtonClick without a popup.
        QTest::mouseClick(toolbar.button(1).widget(), Qt::LeftButton, {}, QPoint(4, 8));
        // Triggering the action directly raises the menu event without opening a menu, which would
        // otherwise wait for input.
        toolbar.button(0).menuEntry(QStringLiteral("Exit"))->trigger();
        toolbar.button(1).menuEntry(QStringLiteral("Contents"))->trigger();
        QCOMPARE(pressed, (QStringList{"Help", "Exit", "Contents"}));
        QVERIFY(!toolbar.button(0).menuEntry(QStringLiteral("Missing")));
        window.close();
    }

    // A bar too narrow for its buttons shows the rest behind a button a screen reader can name.
    void narrowToolbarNamesItsOverflow()
    {
        ProbeWindow window;
        tk::Toolbar toolbar(window, 360);
        for (const char *caption : {"Game", "Help", "Levels", "Results", "Colours", "Options"})
            toolbar.addButton(QString::fromLatin1(caption), {QStringLiteral("New")});
        window.show();
        // The width is forced down to 90 pixels only after showing, so that six buttons no longer
        // fit and the bar has to hide some.
        toolbar.widget()->setFixedWidth(90);
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        const QList<QToolButton *> buttons = toolbar.widget()->findChildren<QToolButton *>();
        // The overflow button is Qt's own and has no toolkit handle. It is recognised as a visible
        // tool button without text, since the buttons added above all have captions.
        const auto more = std::find_if(buttons.cbegin(), buttons.cend(), [&](QToolButton *b) {
            return b->isVisible() && b != toolbar.button(0).widget() && b->text().isEmpty();
        });
        // This check returns from the test when nothing was found, which keeps the next line from
        // dereferencing the end iterator.
        QVERIFY(more != buttons.cend());
        QCOMPARE(QAccessible::queryAccessibleInterface(*more)->text(QAccessible::Name), QStringLiteral("More buttons"));
    }

    // Status bar panels count from 1 and sit docked at the bottom.
    void statusBarPanels()
    {
        ProbeWindow window;
        tk::StatusBar bar(window, 255, {{"Score:", 555}, {"score", 1440}, {"Time:", 480}, {"Time", 1440}});
        QCOMPARE(bar.panelCount(), 4);
        QCOMPARE(bar.panelText(1), QStringLiteral("Score:"));
        QCOMPARE(bar.panelText(4), QStringLiteral("Time"));
        bar.setPanelText(2, QStringLiteral("-4"));
        // With four panels counted from 1, the indexes 5 and 0 lie just beyond either end, and
        // both calls must be harmless.
        bar.setPanelText(5, QStringLiteral("ignored"));
        bar.setPanelText(0, QStringLiteral("ignored"));
        QCOMPARE(bar.panelText(2), QStringLiteral("-4"));
        QCOMPARE(bar.panelText(3), QStringLiteral("Time:"));
        // The height of 255 twips gives 17 pixels, and 269 + 17 = 286 is the bottom of the client
        // area.
        QCOMPARE(bar.widget()->geometry(), QRect(0, 269, 285, 17));
    }

    // A list box selects one line at a time, reports each change, and shows the selected line.
    void listBoxSelection()
    {
        ProbeWindow window;
        tk::ListBox list(window, {120, 120, 2000, 600});
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        for (int i = 0; i < 200; ++i)
            list.addItem(QStringLiteral("line %1").arg(i));
        QCOMPARE(list.listCount(), 200);
        QCOMPARE(list.list(7), QStringLiteral("line 7"));
        // Indexes run from 0 to 199, so 200 is the first one past the end and yields an empty
        // string.
        QCOMPARE(list.list(200), QString());
        QCOMPARE(list.selCount(), 0);

        window.show();
        list.setSelected(150, true);
        list.setSelected(3, true);
        QCOMPARE(list.selCount(), 1);
        QVERIFY(list.selected(3));
        QVERIFY(!list.selected(150));
        list.setSelected(180, true);
        auto *view = static_cast<QListWidget *>(list.widget());
        // Both rectangles are in viewport coordinates. Overlap is enough, so a line that is only
        // partly in view passes.
        QVERIFY(view->viewport()->rect().intersects(view->visualItemRect(view->item(180))));
        list.setSelected(180, false);
        QCOMPARE(list.selCount(), 0);
        QCOMPARE(list.text(), QString());
        list.setSelected(42, true);
        QCOMPARE(list.text(), QStringLiteral("line 42"));
        // Selecting from code raises the click handler too. The count is a lower bound, which
        // leaves open whether clearing a selection also reports.
        QVERIFY(clicks >= 3);

        // A click on the line already selected is a click too.
        clicks = 0;
        // Item views take mouse input on their viewport, so the event goes there and not to the
        // list widget itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(42)).center());
        QCOMPARE(clicks, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(43)).center());
        QCOMPARE(clicks, 2);
        QCOMPARE(list.text(), QStringLiteral("line 43"));

        list.clear();
        QCOMPARE(list.listCount(), 0);
        window.close();
    }

    // A text box raises Change after every edit.
    // A long line can be scrolled into view wherever it stands in the list: the scroll
    // extent is that of the widest line.
    void listBoxScrollsToTheWidestLine_data()
    {
        QTest::addColumn<int>("longAt");
        QTest::newRow("first") << 0;
        QTest::newRow("in the middle") << 2;
        QTest::newRow("last") << 4;
    }
    void listBoxScrollsToTheWidestLine()
    {
        QFETCH(int, longAt);
        ProbeWindow window;
        tk::ListBox list(window, {120, 120, 2000, 2000});
        const QString longLine = QStringLiteral("a level with a name far too long for the list box.lev");
        for (int i = 0; i < 5; ++i)
            list.addItem(i == longAt ? longLine : QStringLiteral("l%1.lev").arg(i));
        window.show();
        auto *view = static_cast<QListWidget *>(list.widget());
        const int hidden = view->fontMetrics().horizontalAdvance(longLine) - view->viewport()->width();
        // Guards the test's premise: if the line fitted, nothing would need scrolling and the
        // check below would prove nothing.
        QVERIFY(hidden > 0);
        // The view may lay out its items later, from the event loop, so the range is polled. It
        // may exceed the bare text width because items can add margins.
        QTRY_VERIFY2(view->horizontalScrollBar()->maximum() >= hidden,
                     qPrintable(QString::number(view->horizontalScrollBar()->maximum())));
        window.close();
    }

    void textBoxChange()
    {
        ProbeWindow window;
        tk::TextBox box(window, {600, 120, 4455, 285});
        QStringList seen;
        // The handler reads the text back, so the recorded strings also show that the edit is
        // already in place when Change is raised. Setting the text from code below raises it as
        // well.
        box.onChange = [&] { seen << box.text(); };
        QTest::keyClicks(box.widget(), QStringLiteral("abc"));
        QTest::keyClick(box.widget(), Qt::Key_Backspace);
        QCOMPARE(seen, (QStringList{"a", "ab", "abc", "ab"}));
        box.setText(QString());
        QCOMPARE(seen.last(), QString());
    }

    // Controls placed in a frame are positioned inside it.
    void frameHoldsItsControls()
    {
        ProbeWindow window;
        tk::Frame frame(window, {4560, 120, 2535, 1815}, QStringLiteral("buttons"));
        tk::CommandButton inside(frame, {960, 240, 1455, 255}, QStringLiteral("colour lite"));
        QCOMPARE(inside.widget()->parentWidget(), frame.widget());
        // The button's place is relative to the frame: 4560 and 120 twips give 304 and 8 pixels,
        // 960 and 240 give 64 and 16, so it appears at 368, 24 in the window.
        QCOMPARE(inside.widget()->mapTo(window.widget(), QPoint(0, 0)), QPoint(304 + 64, 8 + 16));
        QCOMPARE(frame.caption(), QStringLiteral("buttons"));
    }

    // A control made earlier lies below a later one until it is brought to the front.
    void bringToFront()
    {
        ProbeWindow window;
        tk::Frame frame(window, {60, 400, 1500, 1200}, QStringLiteral("frame"));
        // The frame covers x from 4 and y from 27, 100 by 80 pixels, and so contains the centre of
        // the window's own cell. childAt returns the topmost child there, which reveals the
        // stacking order.
        const QPoint overlap = window.cell.widget()->geometry().center();
        QCOMPARE(window.widget()->childAt(overlap), frame.widget());
        window.cell.bringToFront();
        QCOMPARE(window.widget()->childAt(overlap), window.cell.widget());
    }

    // A notice of the active window is spoken at once; one said while another window is
    // active waits for its own to be active again, and then speaks the last words said once.
    void noticeWaitsForItsWindow()
    {
        ProbeWindow window;
        tk::Notice notice(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        fixtures::ScreenReaderLog log;
        notice.say(QStringLiteral("first"));
        // Reading the log also empties it of what was returned. The later checks depend on this,
        // as they expect an empty list although "first" was logged.
        QCOMPARE(log.said(QAccessible::ObjectShow, notice.widget()), QStringList{"first"});
        ProbeWindow other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(other.widget()));
        notice.say(QStringLiteral("second"));
        // Replaces the words still waiting, so "second" is never spoken.
        notice.say(QStringLiteral("third"));
        QCOMPARE(log.said(QAccessible::ObjectShow, notice.widget()), QStringList());
        other.close();
        window.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        QCOMPARE(log.said(QAccessible::ObjectShow, notice.widget()), QStringList{"third"});
        // A second round of leaving and returning, with nothing new said, shows that the waiting
        // words were dropped once spoken.
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(other.widget()));
        window.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        QCOMPARE(log.said(QAccessible::ObjectShow, notice.widget()), QStringList());
    }
};

// The macro creates the application object before the test object, so the harness member is
// constructed with an application already running.
QTEST_MAIN(tst_ToolkitWidgets)
#include "tst_toolkitwidgets.moc"
