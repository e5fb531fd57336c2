// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/formslot.h"
#include "game/toolkit/frame.h"
#include "game/toolkit/label.h"
#include "game/toolkit/listbox.h"
#include "game/toolkit/picturebox.h"
#include "game/toolkit/placement.h"
#include "game/toolkit/program.h"
#include "game/toolkit/statusbar.h"
#include "game/toolkit/textbox.h"
#include "game/toolkit/toolbar.h"
#include "game/toolkit/window.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

class ProbeWindow : public tk::Window {
public:
    explicit ProbeWindow(tk::WindowStyle style = {})
        : Window(QStringLiteral("Probe"), {4275, 4290}, style)
    {
    }

    int loadCount = 0;
    tk::CommandButton cell{*this, {120, 480, 735, 615}, QStringLiteral(" "), tk::ButtonStyle::Graphical};

protected:
    void Form_Load() override { ++loadCount; }
};

QColor centreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 4);
}

} // namespace

class tst_ToolkitWidgets : public QObject {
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

    // A graphical button paints its background colour, 0x00BBGGRR with red in the low byte.
    void graphicalButtonPaintsBackColour_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("painted");
        QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("orange ol2") << 0x0080FFu << QColor(255, 128, 0);
        QTest::newRow("black") << 0x000000u << QColor(0, 0, 0);
    }
    void graphicalButtonPaintsBackColour()
    {
        QFETCH(uint, value);
        QFETCH(QColor, painted);
        ProbeWindow window;
        window.cell.setBackColor(value);
        QCOMPARE(window.cell.backColor(), value);
        QCOMPARE(centreColour(window.cell.widget()), painted);
    }

    // The button-face colour is looked up when painted, so it follows a change of theme.
    void buttonFaceResolvedWhenPainted()
    {
        ProbeWindow window;
        window.cell.setBackColor(tk::buttonFace);
        const QPalette original = QApplication::palette();
        QPalette changed = original;
        changed.setColor(QPalette::Button, QColor(10, 200, 30));
        QApplication::setPalette(changed);
        const QColor painted = centreColour(window.cell.widget());
        QApplication::setPalette(original);
        QCOMPARE(painted, QColor(10, 200, 30));
        QCOMPARE(centreColour(window.cell.widget()), original.color(QPalette::Button));
    }

    // A marked button draws a frame over its edge in its caption's colour, black on a light
    // face and white on a dark one, and says so to a screen reader; unmarked, it is as before.
    void markedButtonShowsFrame_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("light face") << 0x80FFFFu << QColor(Qt::black);
        QTest::newRow("dark face") << 0x800000u << QColor(Qt::white);
    }
    void markedButtonShowsFrame()
    {
        QFETCH(uint, value);
        QFETCH(QColor, frame);
        ProbeWindow window;
        window.cell.setBackColor(value);
        const QImage plain = window.cell.widget()->grab().toImage();
        window.cell.setMarked(true, QStringLiteral("Hint"));
        QVERIFY(window.cell.marked());
        const QImage marked = window.cell.widget()->grab().toImage();
        // On the frame, over the edge a quarter of the way down its left side, outside
        // where the focus ring goes.
        QCOMPARE(marked.pixelColor(1, marked.height() / 4), frame);
        QCOMPARE(marked.pixelColor(2, marked.height() / 4), frame);
        QVERIFY(plain.pixelColor(2, plain.height() / 4) != frame);
        QCOMPARE(centreColour(window.cell.widget()), plain.pixelColor(plain.width() / 2, plain.height() / 4));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(window.cell.widget());
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("Hint"));

        window.cell.setMarked(false);
        QVERIFY(!window.cell.marked());
        QCOMPARE(window.cell.widget()->grab().toImage(), plain);
        QCOMPARE(reader->text(QAccessible::Description), QString());
    }

    // Every look of a graphical face is its own: two cells alike but for their caption, or for
    // being enabled, paint different pixels, however many faces were drawn before. The palette
    // is made the same for enabled and disabled controls, and the style one that etches the
    // caption of a disabled button, so that only the enabled flag itself can tell the faces apart.
    void graphicalFaceFollowsCaptionAndEnabled_data()
    {
        QTest::addColumn<QString>("otherCaption");
        QTest::addColumn<bool>("otherEnabled");
        QTest::newRow("another caption") << QStringLiteral("OFF") << true;
        QTest::newRow("disabled") << QStringLiteral("ON") << false;
    }
    void graphicalFaceFollowsCaptionAndEnabled()
    {
        QFETCH(QString, otherCaption);
        QFETCH(bool, otherEnabled);
        const QPalette original = QApplication::palette();
        QPalette same = original;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = QPalette::ColorRole(role);
            same.setColor(QPalette::Disabled, colorRole, same.color(QPalette::Active, colorRole));
        }
        QApplication::setPalette(same);
        const std::unique_ptr<QStyle> etching(QStyleFactory::create(QStringLiteral("Windows")));
        QVERIFY(etching && etching->styleHint(QStyle::SH_EtchDisabledText));

        ProbeWindow window;
        tk::CommandButton other(window, {960, 480, 735, 615}, otherCaption, tk::ButtonStyle::Graphical);
        for (tk::CommandButton *cell : {&window.cell, &other}) {
            cell->widget()->setStyle(etching.get());
            cell->setBackColor(0x0080FFu);
        }
        window.cell.setCaption(QStringLiteral("ON"));
        other.setEnabled(otherEnabled);
        window.show();
        const QImage first = window.cell.widget()->grab().toImage();
        const QImage second = other.widget()->grab().toImage();
        QApplication::setPalette(original);
        window.close();
        QCOMPARE(first.size(), second.size());
        QVERIFY(first != second);
    }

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
        tk::Label label{window, {1080, 120, 2400, 720}};
        QLabel plain(window.widget());
        plain.setGeometry(label.widget()->geometry());
        plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (look == u"wrapped") {
            label.setWordWrap();
            plain.setWordWrap(true);
        }
        if (look == u"panel") {
            label.setPanelStyle();
            plain.setAlignment(Qt::AlignCenter);
            plain.setWordWrap(true);
            plain.setFrameStyle(QFrame::Panel | QFrame::Sunken);
            plain.setAutoFillBackground(true);
        }
        window.show();
        const QStringList captions{QStringLiteral("Can be won in 15 presses"),
                                   QStringLiteral("Cannot be won: cells a1 a2 b3 are neither ON nor OFF, so they never turn dark"),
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
        picture.setBackColor(0x00FF00);
        QCOMPARE(centreColour(picture.widget()), QColor(0, 255, 0));
    }

    // A press raises Click; a disabled button ignores it, and its flag is its own.
    void clickOnlyWhenEnabled()
    {
        ProbeWindow window;
        window.show();
        int clicks = 0;
        window.cell.onClick = [&] { ++clicks; };
        QTest::mouseClick(window.cell.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        window.cell.setEnabled(false);
        QTest::mouseClick(window.cell.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(!window.cell.enabled());

        window.cell.setEnabled(true);
        window.setEnabled(false);
        QVERIFY(window.cell.enabled());
        QVERIFY(!window.enabled());
        QTest::mouseClick(window.cell.widget(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        window.close();
    }

    // Space presses the focused button.
    void spacePressesFocusedButton()
    {
        ProbeWindow window;
        int clicks = 0;
        window.cell.onClick = [&] { ++clicks; };
        QTest::keyClick(window.cell.widget(), Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // A caption is shown as it is, an '&' in it too; a mnemonic underlines its letter, at
    // the start of a word where it can, and leaves the caption as it was.
    void captionAndMnemonic_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an & of its own") << "A&B" << QChar() << "A&&B";
        QTest::newRow("first letter") << "Save" << QChar(u's') << "&Save";
        QTest::newRow("start of a later word") << "colour lite" << QChar(u'l') << "colour &lite";
        QTest::newRow("inside a word") << "Exit" << QChar(u'x') << "E&xit";
        QTest::newRow("beside an &") << "R&D" << QChar(u'd') << "R&&&D";
        QTest::newRow("letter not in the caption") << "OK" << QChar(u'z') << "OK";
    }
    void captionAndMnemonic()
    {
        QFETCH(QString, caption);
        QFETCH(QChar, letter);
        QFETCH(QString, shown);
        ProbeWindow window;
        if (!letter.isNull())
            window.cell.setMnemonic(letter);
        window.cell.setCaption(caption);
        QCOMPARE(window.cell.caption(), caption);
        QCOMPARE(static_cast<QAbstractButton *>(window.cell.widget())->text(), shown);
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
        QTest::newRow("left, to the first pixel") << QRect(200, 50, 700, 200) << QSize(200, 150) << work << QPoint(0, 50);
        QTest::newRow("below") << QRect(100, 100, 800, 200) << QSize(300, 150) << work << QPoint(100, 300);
        QTest::newRow("right, moved up into the work area")
            << QRect(100, 700, 300, 90) << QSize(200, 150) << work << QPoint(400, 650);
        QTest::newRow("below, moved up into the work area")
            << QRect(100, 500, 800, 250) << QSize(300, 150) << work << QPoint(100, 650);
        QTest::newRow("below, moved left into the work area")
            << QRect(800, 100, 150, 200) << QSize(900, 150) << work << QPoint(100, 300);
        QTest::newRow("owner above the work area's top")
            << QRect(100, -50, 300, 200) << QSize(200, 150) << work << QPoint(400, 0);
        QTest::newRow("larger than the work area") << QRect(100, 100, 300, 200) << QSize(1200, 900) << work << QPoint(0, 0);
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

        QCOMPARE(toolbar.widget()->geometry(), QRect(0, 0, 285, 24));
        QCOMPARE(toolbar.button(1).widget()->popupMode(), QToolButton::MenuButtonPopup);
        QTest::mouseClick(toolbar.button(1).widget(), Qt::LeftButton, {}, QPoint(4, 8));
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
        toolbar.widget()->setFixedWidth(90);
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        const QList<QToolButton *> buttons = toolbar.widget()->findChildren<QToolButton *>();
        const auto more = std::find_if(buttons.cbegin(), buttons.cend(), [&](QToolButton *b) {
            return b->isVisible() && b != toolbar.button(0).widget() && b->text().isEmpty();
        });
        QVERIFY(more != buttons.cend());
        QCOMPARE(QAccessible::queryAccessibleInterface(*more)->text(QAccessible::Name), QStringLiteral("More buttons"));
    }

    // Status bar panels count from 1 and sit docked at the bottom.
    void statusBarPanels()
    {
        ProbeWindow window;
        tk::StatusBar bar(window, 255,
                          {{"Score:", 555}, {"score", 1440}, {"Time:", 480}, {"Time", 1440}});
        QCOMPARE(bar.panelCount(), 4);
        QCOMPARE(bar.panelText(1), QStringLiteral("Score:"));
        QCOMPARE(bar.panelText(4), QStringLiteral("Time"));
        bar.setPanelText(2, QStringLiteral("-4"));
        bar.setPanelText(5, QStringLiteral("ignored"));
        bar.setPanelText(0, QStringLiteral("ignored"));
        QCOMPARE(bar.panelText(2), QStringLiteral("-4"));
        QCOMPARE(bar.panelText(3), QStringLiteral("Time:"));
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
        QVERIFY(view->viewport()->rect().intersects(view->visualItemRect(view->item(180))));
        list.setSelected(180, false);
        QCOMPARE(list.selCount(), 0);
        QCOMPARE(list.text(), QString());
        list.setSelected(42, true);
        QCOMPARE(list.text(), QStringLiteral("line 42"));
        QVERIFY(clicks >= 3);

        // A click on the line already selected is a click too.
        clicks = 0;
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
        QVERIFY(hidden > 0);
        QTRY_VERIFY2(view->horizontalScrollBar()->maximum() >= hidden,
                     qPrintable(QString::number(view->horizontalScrollBar()->maximum())));
        window.close();
    }

    void textBoxChange()
    {
        ProbeWindow window;
        tk::TextBox box(window, {600, 120, 4455, 285});
        QStringList seen;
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
        QCOMPARE(inside.widget()->mapTo(window.widget(), QPoint(0, 0)), QPoint(304 + 64, 8 + 16));
        QCOMPARE(frame.caption(), QStringLiteral("buttons"));
    }

    // A control made earlier lies below a later one until it is brought to the front.
    void bringToFront()
    {
        ProbeWindow window;
        tk::Frame frame(window, {60, 400, 1500, 1200}, QStringLiteral("frame"));
        const QPoint overlap = window.cell.widget()->geometry().center();
        QCOMPARE(window.widget()->childAt(overlap), frame.widget());
        window.cell.bringToFront();
        QCOMPARE(window.widget()->childAt(overlap), window.cell.widget());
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

QTEST_MAIN(tst_ToolkitWidgets)
#include "tst_toolkitwidgets.moc"
