// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/commandbutton.h"
#include "game/toolkit/window.h"
#include "tests/support/probewindow.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using fixtures::centreColour;
using fixtures::ProbeWindow;

class tst_CommandButton : public QObject {
    Q_OBJECT

    fixtures::TestBench harness;

private slots:
    void cleanup() { harness.checkLeftClean(); }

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

    // A caption is shown as it is, an '&' in it too. A keyed caption marks its key with an
    // '&' and stands for itself with "&&": the caption is the text without the mark, the
    // key's letter is underlined, and Alt with it presses the button; a caption set later
    // has no key.
    void captionAndAccessKey_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an & of its own") << "A&B" << false << "A&B" << QChar() << "A&&B";
        QTest::newRow("first letter") << "&Save" << true << "Save" << QChar(u'S') << "&Save";
        QTest::newRow("start of a later word")
            << "colour &lite" << true << "colour lite" << QChar(u'l') << "colour &lite";
        QTest::newRow("inside a word") << "E&xit" << true << "Exit" << QChar(u'x') << "E&xit";
        QTest::newRow("beside an &") << "R&&&D" << true << "R&D" << QChar(u'D') << "R&&&D";
        QTest::newRow("no mark") << "OK" << true << "OK" << QChar() << "OK";
        QTest::newRow("a mark at the end") << "OK&" << true << "OK&" << QChar() << "OK&&";
    }
    void captionAndAccessKey()
    {
        QFETCH(QString, marked);
        QFETCH(bool, keyed);
        QFETCH(QString, caption);
        QFETCH(QChar, key);
        QFETCH(QString, shown);
        ProbeWindow window;
        tk::CommandButton button = keyed ? tk::CommandButton(window, {120, 120, 1215, 375}, tk::keyed(marked))
                                         : tk::CommandButton(window, {120, 120, 1215, 375}, marked);
        int presses = 0;
        button.onClick = [&presses] { ++presses; };
        QCOMPARE(button.caption(), caption);
        QCOMPARE(button.accessKey(), key);
        QCOMPARE(static_cast<QAbstractButton *>(button.widget())->text(), shown);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        if (!key.isNull()) {
            QTest::keyClick(window.widget(), key.toLower().toLatin1(), Qt::AltModifier);
            // Pressed a moment before it clicks, as the platform shows a key's press.
            QTRY_COMPARE(presses, 1);
        }
        button.setCaption(caption);
        QCOMPARE(button.accessKey(), QChar());
        QCOMPARE(static_cast<QAbstractButton *>(button.widget())->text(), QString(caption).replace(u'&', "&&"));
    }
};

QTEST_MAIN(tst_CommandButton)
#include "tst_commandbutton.moc"
