// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/messagebox.h"
#include "game/toolkit/testing/harness.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tk::Answer;
using tk::Buttons;
using tk::Icon;
using tk::MessageBoxRequest;

// Checks message boxes along two paths. The first two tests put a scripted answerer in place, so
// each MsgBox call takes a queued answer and leaves a record of its request to compare. The last
// two clear the answerer, so a real QMessageBox opens and a timer queued beforehand presses its
// key.
class tst_MessageBox : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. The program title is shared state that titleAndIcon changes,
    // and other tests expect "quenchwick".
    void init() { tk::setProgramTitle(QStringLiteral("quenchwick")); }

    // Each box gets the answer queued for it, in order, and is recorded as shown.
    void answersInQueuedOrder()
    {
        tk::testing::ScriptedAnswerer answerer;
        answerer.queue(Answer::Ok);
        answerer.queue(Answer::No);
        answerer.queue(Answer::Yes);
        QCOMPARE(tk::MsgBox(QStringLiteral("You win!! Your score was 2318")), Answer::Ok);
        QCOMPARE(tk::MsgBox(QStringLiteral("load level2.lev?"), Buttons::YesNo), Answer::No);
        QCOMPARE(tk::MsgBox(QStringLiteral("Play again?"), Buttons::YesNo), Answer::Yes);
        // Three boxes used up three queued answers, so none asked twice or went unanswered.
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(answerer.shown().size(), 3);
        // Index 1 is the second box: its title comes from init() and its icon is the default, as
        // the call gave neither.
        QCOMPARE(answerer.shown().at(1), (MessageBoxRequest{QStringLiteral("load level2.lev?"),
                                                            QStringLiteral("quenchwick"), Buttons::YesNo, Icon::None}));
    }

    // A box that names no title carries the program's title; a given title and icon are kept.
    void titleAndIcon()
    {
        tk::testing::ScriptedAnswerer answerer;
        answerer.queue(Answer::Ok);
        answerer.queue(Answer::Ok);
        tk::setProgramTitle(QStringLiteral("Quenchwick Editor"));
        tk::MsgBox(QStringLiteral("plain"));
        tk::MsgBox(QStringLiteral("with icon"), Buttons::Ok, Icon::Information, QStringLiteral("Level Editor"));
        // Records are taken oldest first, so this is the "plain" box.
        QCOMPARE(answerer.takeShown().title, QStringLiteral("Quenchwick Editor"));
        const MessageBoxRequest second = answerer.takeShown();
        QCOMPARE(second.title, QStringLiteral("Level Editor"));
        QCOMPARE(second.icon, Icon::Information);
    }

    // Without an answerer the real box is shown, modal, with Yes as its default button.
    void realBoxDefaultsToYes()
    {
        const auto previous = tk::testing::setMessageBoxAnswerer({});
        QString seenTitle;
        QString seenText;
        // Must be queued before MsgBox, which blocks until the box is answered; the timer fires in
        // the box's own event loop while the captured locals are still alive.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible())
                    continue;
                seenTitle = box->windowTitle();
                seenText = box->text();
                // Space presses whichever button is the default, so an answer of Yes shows that
                // Yes is it.
                QTest::keyClick(box->defaultButton(), Qt::Key_Space);
            }
        });
        const Answer answer = tk::MsgBox(QStringLiteral("Play again?"), Buttons::YesNo);
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave later tests without the previous answerer.
        tk::testing::setMessageBoxAnswerer(previous);
        QCOMPARE(answer, Answer::Yes);
        QCOMPARE(seenTitle, QStringLiteral("quenchwick"));
        QCOMPARE(seenText, QStringLiteral("Play again?"));
    }

    // Escape on a real question answers No.
    void realBoxEscapeIsNo()
    {
        const auto previous = tk::testing::setMessageBoxAnswerer({});
        QTimer::singleShot(0, this, [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                // The key goes to the box itself, not to a button.
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        const Answer answer = tk::MsgBox(QStringLiteral("load level2.lev?"), Buttons::YesNo);
        tk::testing::setMessageBoxAnswerer(previous);
        QCOMPARE(answer, Answer::No);
    }
};

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
