// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/levelname.h"
#include "editor/starteditor.h"
#include "game/startquenchwick.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using fixtures::chooseMenuEntry;
using fixtures::frmtilewright;
using fixtures::pressGameButton;

namespace {

// The room a caption has: its control's width, cut short by any sibling laid over the
// caption's band of the control, as the text box covers the end of "Name:".
int roomFor(const QWidget *control, int bandTop, int bandBottom)
{
    int room = control->width();
    const QRect own = control->geometry();
    for (const QObject *object : control->parentWidget()->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        if (!sibling || sibling == control || !sibling->isVisible())
            continue;
        const QRect other = sibling->geometry();
        if (other.left() > own.left() && other.left() < own.right() && other.top() < own.top() + bandBottom
            && other.bottom() > own.top() + bandTop)
            room = std::min(room, other.left() - own.left());
    }
    return room;
}

// Every caption of the window that its room cannot hold whole, with the widths.
QStringList clippedCaptions(const tk::Window &window)
{
    QStringList clipped;
    // Labels and frames write their caption along their top; buttons in their middle. A
    // hidden control shows no caption, as the pause cover between pauses.
    const auto check = [&clipped](const QWidget *control, const QString &text, int margin, bool centred) {
        if (!control->isVisibleTo(control->window()))
            return;
        const int height = control->fontMetrics().height();
        const int bandTop = centred ? (control->height() - height) / 2 : 0;
        const int room = roomFor(control, bandTop, bandTop + height);
        const int needed = control->fontMetrics().horizontalAdvance(text) + margin;
        if (!text.isEmpty() && needed > room)
            clipped << QStringLiteral("\"%1\" needs %2 of %3").arg(text).arg(needed).arg(room);
    };
    for (const QLabel *label : window.widget()->findChildren<QLabel *>())
        check(label, label->text(), 0, false);
    // A button's edge and the style's margins take a few pixels on each side.
    for (const QAbstractButton *button : window.widget()->findChildren<QAbstractButton *>())
        check(button, button->text(), 6, true);
    for (const QGroupBox *frame : window.widget()->findChildren<QGroupBox *>())
        check(frame, frame->title(), 2 * frame->fontMetrics().averageCharWidth(), false);
    return clipped;
}

} // namespace

class tst_ProgramIdentity : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterFolderWithFirstLevel(harness); }

    void cleanup() { harness.checkLeftClean(); }

    // Each program names its desktop entry and gives its windows the program's icon.
    void desktopEntryAndIcon()
    {
        game::startQuenchwick();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.quenchwick.quenchwick"));
        {
            game::frmquenchwick game;
            game.show();
            QVERIFY(!game.widget()->windowIcon().pixmap(48).isNull());
            chooseMenuEntry(game, "About");
            QVERIFY(!game.about.get()->widget()->windowIcon().pixmap(48).isNull());
            game.about.get()->Ok_Click();
        }
        const QImage gameIcon = QGuiApplication::windowIcon().pixmap(48).toImage();

        editor::startEditor();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.quenchwick.quenchwick_editor"));
        frmtilewright editor;
        editor.show();
        const QImage editorIcon = editor.widget()->windowIcon().pixmap(48).toImage();
        QVERIFY(!editorIcon.isNull());
        QVERIFY(editorIcon != gameIcon);
    }

    // The dialog font is a narrow sans when one is installed, at 8 points.
    void narrowDialogFont()
    {
        game::startQuenchwick();
        QCOMPARE(QApplication::font().pointSizeF(), 8.0);
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(QStringLiteral("Liberation Sans")))
            QSKIP("no narrow sans installed; the system's font is kept");
        // The narrower face first, where both are installed.
        const QString narrowest = installed.contains(QStringLiteral("Liberation Sans Narrow"))
                                      ? QStringLiteral("Liberation Sans Narrow")
                                      : QStringLiteral("Liberation Sans");
        QCOMPARE(QApplication::font().family(), narrowest);
    }

    // No caption of any window is cut off by its control or by a neighbour laid over it.
    void noCaptionIsClipped()
    {
        game::startQuenchwick();
        if (!QApplication::font().family().startsWith(QStringLiteral("Liberation Sans")))
            QSKIP("the layouts fit a narrow sans, which is not installed");
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        QCOMPARE(clippedCaptions(game), QStringList());
        chooseMenuEntry(game, "Load Level");
        QCOMPARE(clippedCaptions(*game.frmLoadLevel.get()), QStringList());
        game.frmLoadLevel.get()->cancel_Click();
        chooseMenuEntry(game, "About");
        QCOMPARE(clippedCaptions(*game.about.get()), QStringList());
        game.about.get()->Ok_Click();
        chooseMenuEntry(game, "Save Game");
        QCOMPARE(clippedCaptions(*game.levelname.get()), QStringList());
        game.levelname.get()->Command2_Click();
        chooseMenuEntry(game, "Random Board");
        QCOMPARE(clippedCaptions(*game.boardorder.prompt()), QStringList());
        game.boardorder.prompt()->Cancel_Click();
        chooseMenuEntry(game, "Pause");
        QCOMPARE(clippedCaptions(game), QStringList());
        chooseMenuEntry(game, "Pause");

        frmtilewright editor;
        editor.show();
        QCOMPARE(clippedCaptions(editor), QStringList());
        editor.save_Click();
        QCOMPARE(clippedCaptions(*editor.levelname.get()), QStringList());
        editor.levelname.get()->cancel_Click();
    }

    // The frame "buttons" draws its border through its title, so what lies in it sits inside.
    void frameHoldsItsContents()
    {
        frmtilewright editor;
        editor.show();
        QWidget *frame = editor.buttonprops.widget();
        const int borderTop = frame->fontMetrics().height() / 2;
        for (const tk::CommandButton *inside :
             {&editor.colourlite, &editor.resetlite, &editor.colordark, &editor.resetdark}) {
            const QRect inFrame(inside->widget()->mapTo(frame, QPoint(0, 0)), inside->widget()->size());
            QVERIFY(inFrame.top() > borderTop);
            QVERIFY(frame->rect().adjusted(1, 1, -1, -1).contains(inFrame));
        }
        for (const tk::CommandButton *swatch : {&editor.testlite, &editor.testdark}) {
            const QRect onWindow = swatch->widget()->geometry();
            const QRect border = frame->geometry().adjusted(1, borderTop + 1, -1, -1);
            QVERIFY(border.contains(onWindow));
        }
        // The border is painted at that height: the frame's own pixels show a line there.
        const QImage look = frame->grab().toImage();
        const auto pixel = [&look](int x, int y) {
            return look.pixelColor(int(x * look.devicePixelRatio()), int(y * look.devicePixelRatio()));
        };
        const int x = frame->width() - 4;
        bool lineAtBorder = false;
        for (int y = borderTop - 1; y <= borderTop + 1; ++y)
            lineAtBorder |= pixel(x, y) != pixel(x, borderTop + 6);
        QVERIFY(lineAtBorder);
    }
};

QTEST_MAIN(tst_ProgramIdentity)
#include "tst_programidentity.moc"
