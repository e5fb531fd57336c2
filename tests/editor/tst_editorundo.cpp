// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The editor's Undo and Redo: Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) step through the
// designer's changes, the verdict with them.
#include "editor/frmtilewright.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"

#include <QTest>

using editor::frmtilewright;
using namespace fixtures;

namespace {

// All the designer sees of a design: the level it saves, the colours shown and the verdict.
struct Seen {
    std::optional<files::levelrecord> saved;
    tk::ColorValue lite, dark, back;
    QString verdict;
    friend bool operator==(const Seen &, const Seen &) = default;
};

Seen seen(frmtilewright &editor)
{
    return {saveAndRead(editor, QStringLiteral("seen")), editor.testlite.backColor(), editor.testdark.backColor(),
            editor.Picture1.backColor(), editor.verdict.caption()};
}

void undo(frmtilewright &editor)
{
    typeKey(editor, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class tst_EditorUndo : public QObject {
    Q_OBJECT

    TestBench harness{QStringLiteral("Quenchwick Editor")};

private slots:
    void init() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // Each kind of change is one step, taken back and again, with both keys for Redo; Undo
    // goes back over every step to the board the editor starts with, and no further.
    void everyKindOfChange_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change :
             {"cell", "Make", "Open", "Reset Light", "Reset Dark", "Reset Back Ground", "chosen colour"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void everyKindOfChange()
    {
        QFETCH(QString, change);
        writeLevel(QStringLiteral("open.lev"), level(oneMoveLevel, QStringLiteral("rl2"), QStringLiteral("gl4")));
        frmtilewright editor;
        editor.show();
        const Seen start = seen(editor);
        // A design of the designer's own first, so that every reset changes it.
        choose(editor, &frmtilewright::colourlite_Click, u"rl3");
        choose(editor, &frmtilewright::colordark_Click, u"bl4");
        choose(editor, &frmtilewright::bgc_Click, u"yl1");
        editor.c3_Click();
        const Seen before = seen(editor);

        if (change == u"cell")
            editor.a1_Click();
        if (change == u"Make") {
            editor.Make_Click();
            editor.boardorder.prompt()->OK_Click();
        }
        if (change == u"Open")
            QVERIFY(editor.loadlevel(QStringLiteral("open.lev")));
        if (change == u"Reset Light")
            editor.resetlite_Click();
        if (change == u"Reset Dark")
            editor.resetdark_Click();
        if (change == u"Reset Back Ground")
            editor.rbg_Click();
        if (change == u"chosen colour")
            choose(editor, &frmtilewright::colordark_Click, u"gl2");
        const Seen after = seen(editor);
        QVERIFY(after != before);

        QVERIFY(activate(editor));
        undo(editor);
        QCOMPARE(seen(editor), before);
        typeKey(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(seen(editor), after);
        undo(editor);
        typeKey(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(seen(editor), after);

        for (int step = 0; step < 5; ++step)
            undo(editor);
        QCOMPARE(seen(editor), start);
        undo(editor);
        QCOMPARE(seen(editor), start);
        QCOMPARE(editor.verdict.caption(), QStringLiteral("Can be won in 15 presses"));
    }

    // A change after an undo is a new step: what was taken back can no longer be redone,
    // and a change that changes nothing is no step.
    void changeAfterUndoEndsRedo()
    {
        frmtilewright editor;
        editor.show();
        editor.c3_Click();
        editor.a1_Click();
        QVERIFY(activate(editor));
        undo(editor);
        editor.resetlite_Click();
        editor.e5_Click();
        const Seen now = seen(editor);
        typeKey(editor, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(seen(editor), now);
        undo(editor);
        undo(editor);
        QCOMPARE(boardOf(editor), rowsFromCaptions(captionsFromRows(allLit)));
    }
};

QTEST_MAIN(tst_EditorUndo)
#include "tst_editorundo.moc"
