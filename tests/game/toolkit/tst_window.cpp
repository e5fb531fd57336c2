// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/formslot.h"
#include "game/toolkit/placement.h"
#include "game/toolkit/program.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/window.h"
#include "tests/support/probewindow.h"
#include "tests/support/testbench.h"

#include <QScreen>
#include <QTest>

#include <memory>

using fixtures::ProbeWindow;

class tst_Window : public QObject {
    Q_OBJECT

    fixtures::TestBench harness;

private slots:
    void cleanup() { harness.checkLeftClean(); }

    // Return presses the default button, or the button that has the focus; Escape and a
    // close request to a window without a close box press the cancel button, unless it is
    // disabled; a window with neither refuses the request.
    void defaultAndCancelButtons()
    {
        ProbeWindow window(tk::WindowStyle{tk::Border::FixedSingle, false, false, false});
        tk::CommandButton yes(window, {120, 1200, 855, 255}, QStringLiteral("Ok"));
        tk::CommandButton no(window, {1200, 1200, 855, 255}, QStringLiteral("Cancel"));
        QStringList pressed;
        yes.onClick = [&pressed] { pressed << QStringLiteral("Ok"); };
        no.onClick = [&pressed] { pressed << QStringLiteral("Cancel"); };
        window.show();
        window.widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));

        window.widget()->close(); // without a cancel button the request is refused
        QVERIFY(window.isOpen());
        window.setDefaultButton(yes);
        window.setCancelButton(no);
        tk::TextBox text(window, {120, 1800, 1455, 285});
        text.setFocus();
        QTest::keyClick(text.widget(), Qt::Key_Return);
        no.widget()->setFocus();
        QTest::keyClick(no.widget(), Qt::Key_Enter);
        QTest::keyClick(no.widget(), Qt::Key_Escape);
        window.widget()->close();
        no.setEnabled(false);
        QTest::keyClick(window.widget(), Qt::Key_Escape);
        window.widget()->close();
        QCOMPARE(pressed, (QStringList{"Ok", "Cancel", "Cancel", "Cancel"}));
        QVERIFY(window.isOpen());
        window.close();
    }

    // Fifteen twips make one pixel, rounded to the nearest.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width") << 4275 << 285;
        QTest::newRow("client height") << 4290 << 286;
        QTest::newRow("cell width") << 735 << 49;
        QTest::newRow("cell height") << 615 << 41;
        QTest::newRow("gap") << 105 << 7;
        QTest::newRow("editor shift") << 25 << 2;
        QTest::newRow("shifted column") << 265 << 18;
        QTest::newRow("below half") << 7 << 0;
        QTest::newRow("half") << 8 << 1;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(tk::pixels(twips), pixels);
    }

    // A window's client area and its controls are laid out from twips.
    void geometryFromTwips()
    {
        ProbeWindow window;
        QCOMPARE(window.widget()->size(), QSize(285, 286));
        QCOMPARE(window.cell.widget()->geometry(), QRect(8, 32, 49, 41));
        window.cell.setLeft(window.cell.left() + 25);
        window.cell.setTop(window.cell.top() + 25);
        QCOMPARE(window.cell.left(), 145);
        QCOMPARE(window.cell.top(), 505);
        QCOMPARE(window.cell.widget()->pos(), QPoint(10, 34));
    }

    // The Load event runs on the first showing and again on every opening after a close.
    void loadOnEveryOpeningAfterClose()
    {
        ProbeWindow window;
        int closed = 0;
        window.onClosed = [&closed] { ++closed; };
        window.show();
        window.show();
        QCOMPARE(window.loadCount, 1);
        QVERIFY(window.widget()->isVisible());
        window.close();
        QCOMPARE(closed, 1);
        QVERIFY(!window.widget()->isVisible());
        window.show();
        QCOMPARE(window.loadCount, 2);
        window.close();
    }

    // Without a close box the window manager cannot close a window; with one it can.
    void closeBox_data()
    {
        QTest::addColumn<bool>("controlBox");
        QTest::newRow("with close box") << true;
        QTest::newRow("without close box") << false;
    }
    void closeBox()
    {
        QFETCH(bool, controlBox);
        ProbeWindow window(tk::WindowStyle{tk::Border::FixedSingle, controlBox, false, false});
        int closed = 0;
        window.onClosed = [&closed] { ++closed; };
        window.show();
        window.widget()->close(); // as the window manager's close would
        QCOMPARE(window.isOpen(), !controlBox);
        QCOMPARE(closed, controlBox ? 1 : 0);
        QCOMPARE(bool(window.widget()->windowFlags() & Qt::WindowCloseButtonHint), controlBox);
        window.close();
    }

    // A secondary window is built afresh on every opening; an open one only comes to the front.
    void formSlotRebuildsOnEveryOpening()
    {
        int built = 0;
        ProbeWindow owner;
        tk::FormSlot<ProbeWindow> slot(owner, [&] {
            ++built;
            return std::make_unique<ProbeWindow>();
        });
        QVERIFY(!slot.get());
        ProbeWindow &first = slot.show();
        first.cell.setCaption(QStringLiteral("changed"));
        QCOMPARE(&slot.show(), &first);
        QCOMPARE(built, 1);
        QCOMPARE(first.loadCount, 1);
        first.close();
        QVERIFY(!slot.get());
        ProbeWindow &second = slot.show();
        QCOMPARE(built, 2);
        QCOMPARE(second.cell.caption(), QStringLiteral(" "));
        second.close();
    }

    // A window held in a slot still hears its own closing; the slot lets it go after that.
    void slotKeepsTheWindowsOwnClosing()
    {
        int heard = 0;
        ProbeWindow owner;
        tk::FormSlot<ProbeWindow> slot(owner, [&] {
            auto window = std::make_unique<ProbeWindow>();
            window->onClosed = [&heard] { ++heard; };
            return window;
        });
        slot.show().close();
        QCOMPARE(heard, 1);
        QVERIFY(!slot.get());
    }

    // A window that leaves its owner usable opens beside it, to its right, else to its left,
    // else below it, and is then moved into the work area as far as it fits there.
    void besideOwner_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QPoint>("at");
        const QRect work(0, 0, 1000, 800);
        QTest::newRow("right") << QRect(100, 100, 300, 200) << QSize(200, 150) << work << QPoint(400, 100);
        QTest::newRow("right, to the last pixel") << QRect(0, 0, 500, 200) << QSize(500, 100) << work << QPoint(500, 0);
        QTest::newRow("left") << QRect(600, 100, 300, 200) << QSize(200, 150) << work << QPoint(400, 100);
        QTest::newRow("left, to the first pixel")
            << QRect(200, 50, 700, 200) << QSize(200, 150) << work << QPoint(0, 50);
        QTest::newRow("below") << QRect(100, 100, 800, 200) << QSize(300, 150) << work << QPoint(100, 300);
        QTest::newRow("right, moved up into the work area")
            << QRect(100, 700, 300, 90) << QSize(200, 150) << work << QPoint(400, 650);
        QTest::newRow("below, moved up into the work area")
            << QRect(100, 500, 800, 250) << QSize(300, 150) << work << QPoint(100, 650);
        QTest::newRow("below, moved left into the work area")
            << QRect(800, 100, 150, 200) << QSize(900, 150) << work << QPoint(100, 300);
        QTest::newRow("owner above the work area's top")
            << QRect(100, -50, 300, 200) << QSize(200, 150) << work << QPoint(400, 0);
        QTest::newRow("larger than the work area")
            << QRect(100, 100, 300, 200) << QSize(1200, 900) << work << QPoint(0, 0);
        QTest::newRow("a work area off the origin, right")
            << QRect(1100, 50, 300, 200) << QSize(200, 150) << QRect(1000, 30, 1280, 770) << QPoint(1400, 50);
        QTest::newRow("a work area off the origin, left")
            << QRect(1900, 50, 300, 200) << QSize(200, 150) << QRect(1000, 30, 1280, 770) << QPoint(1700, 50);
        QTest::newRow("a work area off the origin, below")
            << QRect(1010, 40, 1200, 200) << QSize(200, 150) << QRect(1000, 30, 1280, 770) << QPoint(1010, 240);
    }
    void besideOwner()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, workArea);
        QFETCH(QPoint, at);
        QCOMPARE(tk::besideOwner(owner, size, workArea), at);
    }

    // Each opening of a window placed beside its owner puts it there, on the owner's screen;
    // an open one keeps its place, and a window left to the system is not moved.
    void placedBesideOwnerOnEachOpening_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("beside its owner") << true;
        QTest::newRow("left to the system") << false;
    }
    void placedBesideOwnerOnEachOpening()
    {
        QFETCH(bool, beside);
        ProbeWindow owner;
        owner.widget()->move(20, 30);
        owner.show();
        tk::FormSlot<ProbeWindow> slot(owner, [beside] {
            auto window = std::make_unique<ProbeWindow>();
            if (beside)
                window->setPlacement(tk::Placement::BesideOwner);
            return window;
        });
        const auto placed = [&owner](const tk::Window &window) {
            return tk::besideOwner(owner.widget()->frameGeometry(), window.widget()->frameGeometry().size(),
                                   owner.widget()->screen()->availableGeometry());
        };
        ProbeWindow &first = slot.show();
        QCOMPARE(first.widget()->frameGeometry().topLeft() == placed(first), beside);
        if (beside)
            QVERIFY(!first.widget()->frameGeometry().intersects(owner.widget()->frameGeometry()));

        const QPoint kept = first.widget()->pos();
        owner.widget()->move(200, 30);
        slot.show();
        QCOMPARE(first.widget()->pos(), kept);
        first.close();
        ProbeWindow &second = slot.show();
        QCOMPARE(second.widget()->frameGeometry().topLeft() == placed(second), beside);
        second.close();
        owner.close();
    }

    // Ending the program is observed by tests instead of ending the test process.
    void endProgramIsObserved()
    {
        QVERIFY(!harness.end.ended());
        tk::endProgram();
        QVERIFY(harness.end.ended());
        harness.end.reset();
    }
};

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
