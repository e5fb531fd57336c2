// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/dialogkeys.h"
#include "tests/support/keyboardbench.h"
#include "tests/support/openings.h"
#include "tests/support/testbench.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using fixtures::activate;
using fixtures::Opened;
using fixtures::Opening;
using fixtures::typeKey;

namespace {

// One name per Tab stop: "board" for any cell of a board or colour of the palette, a
// button's caption, "list", "text box" and "label".
QString stopName(QWidget *widget, const QList<QWidget *> &board)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (board.contains(widget))
        return QStringLiteral("board");
    if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        return QString(button->text()).remove(u'&');
    if (qobject_cast<QListWidget *>(widget))
        return QStringLiteral("list");
    if (qobject_cast<QAbstractItemView *>(widget))
        return QStringLiteral("table");
    if (qobject_cast<QLineEdit *>(widget))
        return QStringLiteral("text box");
    if (qobject_cast<QLabel *>(widget))
        return QStringLiteral("label");
    return QString::fromLatin1(widget->metaObject()->className());
}

void pressTab(bool backwards)
{
    QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

// The stops that Tab, or Shift+Tab, goes through from the focus until it comes back there.
QStringList walkStops(const QList<QWidget *> &board, bool backwards)
{
    QWidget *const start = QApplication::focusWidget();
    QStringList stops;
    for (QWidget *at = start; at && stops.size() < 100;) {
        stops << stopName(at, board);
        pressTab(backwards);
        at = QApplication::focusWidget();
        if (at == start)
            break;
    }
    return stops;
}

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterKeyboardFolder(harness); }
    void cleanup() { fixtures::leaveKeyboardTest(harness); }

    // Tab goes through each window's controls in this order, from the control that has
    // the focus when it opens, and Shift+Tab the other way; a board is one stop.
    void tabStops_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<QStringList>("stops");
        const QStringList picker{"list", "OK", "Refresh", "Cancel"};
        const QStringList prompt{"text box", "Ok", "Cancel"};
        QTest::newRow("game, before any level") << int(Opened::GameBeforePlay) << QStringList{"Game", "Help"};
        QTest::newRow("game, in play") << int(Opened::GameInPlay) << QStringList{"board", "Game", "Help"};
        QTest::newRow("level picker") << int(Opened::LevelPicker) << picker;
        QTest::newRow("saved-game picker") << int(Opened::SavedGamePicker) << picker;
        QTest::newRow("game's name prompt") << int(Opened::GamePrompt) << prompt;
        // The About box opens on Ok, where a screen reader does not start reading the licence.
        QTest::newRow("About box") << int(Opened::AboutBox)
                                   << QStringList{"Ok", "list", "<<<", "<<", "<", "[]", ">", ">>", ">>>"};
        QTest::newRow("Best Results") << int(Opened::BestResults) << QStringList{"table", "Play", "Close"};
        // The pause cover holds the focus, so that Space presses nothing.
        QTest::newRow("game, paused") << int(Opened::GamePaused) << QStringList{"label", "Game", "Help"};
        const QStringList makePrompt{"text box", "OK", "Cancel"};
        QTest::newRow("Random Board prompt") << int(Opened::RandomBoardPrompt) << makePrompt;
        QTest::newRow("editor") << int(Opened::Editor)
                                << QStringList{"board",
                                               "test",
                                               "test",
                                               "colour lite",
                                               "Reset Light",
                                               "colour Dark",
                                               "Reset Dark",
                                               "Background Color",
                                               "Reset Back Ground",
                                               "Save",
                                               "Exit",
                                               "Help",
                                               "About",
                                               "Open",
                                               "Make"};
        QTest::newRow("colour chooser") << int(Opened::Chooser) << QStringList{"board", "OK"};
        QTest::newRow("editor's level picker") << int(Opened::EditorLevelPicker) << picker;
        QTest::newRow("editor's name prompt") << int(Opened::EditorPrompt) << prompt;
        QTest::newRow("Make prompt") << int(Opened::MakePrompt) << makePrompt;
    }
    void tabStops()
    {
        QFETCH(int, opened);
        QFETCH(QStringList, stops);
        const Opening opening{Opened(opened)};
        QVERIFY(opening.window);
        QVERIFY(activate(*opening.window));
        QCOMPARE(walkStops(opening.board, false), stops);
        QStringList backwards{stops.first()};
        for (qsizetype stop = stops.size() - 1; stop > 0; --stop)
            backwards << stops.at(stop);
        QCOMPARE(walkStops(opening.board, true), backwards);
    }

    // Tab and Shift+Tab come back into a board on the cell that had the focus last, moved
    // to by the arrow keys.
    void boardReentersOnLastCell_data()
    {
        QTest::addColumn<int>("opened");
        QTest::newRow("game") << int(Opened::GameInPlay);
        QTest::newRow("editor") << int(Opened::Editor);
        QTest::newRow("colour chooser") << int(Opened::Chooser);
    }
    void boardReentersOnLastCell()
    {
        QFETCH(int, opened);
        const Opening opening{Opened(opened)};
        const QList<QWidget *> &board = opening.board;
        QVERIFY(activate(*opening.window));
        board.first()->setFocus();
        typeKey(*opening.window, Qt::Key_Right);
        typeKey(*opening.window, Qt::Key_Down);
        QWidget *const reached = QApplication::focusWidget();
        QVERIFY(board.contains(reached) && reached != board.first());
        for (const bool backwards : {false, true}) {
            pressTab(backwards);
            QVERIFY(!board.contains(QApplication::focusWidget()));
            pressTab(!backwards);
            QCOMPARE(QApplication::focusWidget(), reached);
        }
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
