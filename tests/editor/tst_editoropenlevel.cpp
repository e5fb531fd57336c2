// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The editor's verdict line, and opening an existing level to change it.
#include "editor/frmopenlevel.h"
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "tests/support/deadline.h"
#include "tests/support/dialogkeys.h"
#include "tests/support/editorwindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/namefixtures.h"
#include "tests/support/testbench.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using editor::frmopenlevel;
using editor::frmtilewright;
using namespace fixtures;

namespace {

// Presses, through the real buttons, every cell whose state differs from the picture.
void pressInto(frmtilewright &editor, const QStringList &rows)
{
    const auto wanted = fixtures::captionsFromRows(rows);
    const auto cells = cellsOf(editor);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->caption() != wanted[i])
            QTest::mouseClick(cells[i]->widget(), Qt::LeftButton);
}

QString accessibleName(const tk::Control &control)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control.widget());
    return reader ? reader->text(QAccessible::Name) : QString();
}

// The verdicts that take the most room: a board whose first or last few cells are
// neither ON nor OFF names them all, up to every cell; and the verdicts of whole boards.
QStringList widestVerdicts(frmtilewright &editor)
{
    QStringList verdicts;
    const auto cells = cellsOf(editor);
    const int count = int(cells.size());
    for (int neutral = 1; neutral <= count; ++neutral) {
        for (const bool fromEnd : {false, true}) {
            for (int i = 0; i < count; ++i) {
                const bool isNeutral = fromEnd ? i >= count - neutral : i < neutral;
                cells[std::size_t(i)]->setCaption(isNeutral ? QStringLiteral("x") : QStringLiteral("ON"));
            }
            // A press on a neutral cell changes nothing but brings the verdict up to date.
            QTest::mouseClick(cells[std::size_t(fromEnd ? count - 1 : 0)]->widget(), Qt::LeftButton);
            verdicts << editor.verdict.caption();
        }
    }
    for (const QStringList &rows : {allLit, loneCorner, allDark}) {
        pressInto(editor, rows);
        verdicts << editor.verdict.caption();
    }
    return verdicts;
}

frmopenlevel &openPicker(frmtilewright &editor)
{
    QTest::mouseClick(editor.Open.widget(), Qt::LeftButton);
    frmopenlevel *picker = editor.frmopenlevel.get();
    if (!picker)
        qFatal("Open opened no level picker");
    return *picker;
}

QStringList entriesOf(const frmopenlevel &picker)
{
    QStringList entries;
    for (int i = 0; i < picker.levels.listCount(); ++i)
        entries << picker.levels.list(i);
    return entries;
}

// Opens the level file as the designer does: Open, the entry, OK.
void openLevel(frmtilewright &editor, const QString &file)
{
    frmopenlevel &picker = openPicker(editor);
    const int entry = int(entriesOf(picker).indexOf(file));
    QVERIFY2(entry >= 0, qPrintable(file + QStringLiteral(" is not listed")));
    picker.levels.setSelected(entry, true);
    QTest::mouseClick(picker.OK.widget(), Qt::LeftButton);
}

} // namespace

class tst_EditorOpenLevel : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("Quenchwick Editor")};

private slots:
    void init() { harness.enterNewFolder(); }
    void cleanup() { harness.checkLeftClean(); }

    // From start-up on, the line below the board says whether the board as it stands can
    // be won and in how few presses; every press brings it up to date.
    void verdictFollowsPresses_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("start board") << allLit << "Can be won in 15 presses";
        QTest::newRow("one press from dark") << oneFromDark << "Can be won in 1 press";
        QTest::newRow("unwinnable") << loneCorner << "Cannot be won: no set of presses turns every cell dark";
        QTest::newRow("all dark") << allDark << "Won as soon as it starts: every cell is already dark";
    }
    void verdictFollowsPresses()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, verdict);
        frmtilewright editor;
        editor.show();
        QCOMPARE(editor.verdict.caption(), QStringLiteral("Can be won in 15 presses"));
        pressInto(editor, rows);
        QCOMPARE(boardOf(editor), rows);
        QCOMPARE(editor.verdict.caption(), verdict);
        // What a screen reader reads of the line is the line itself.
        QCOMPARE(accessibleName(editor.verdict), verdict);
        QVERIFY(editor.verdict.widget()->isVisible());
    }

    // The verdict line shows the whole of every verdict, the widest included, in each font
    // the programs take: Liberation Sans Narrow, Liberation Sans, or the system's own, at
    // 8 points. It wraps within its room, which stays clear of Open.
    void verdictFitsItsRoom_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Liberation Sans Narrow") << "Liberation Sans Narrow";
        QTest::newRow("Liberation Sans") << "Liberation Sans";
        QTest::newRow("the system's") << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    void verdictFitsItsRoom()
    {
        QFETCH(QString, family);
        if (!QFontDatabase::families().contains(family))
            QSKIP("this font is not installed");
        frmtilewright editor;
        editor.show();
        QFont font = QApplication::font();
        font.setFamily(family);
        font.setPointSizeF(8);
        QLabel *line = qobject_cast<QLabel *>(editor.verdict.widget());
        QVERIFY(line);
        line->setFont(font);
        const QRect room = line->contentsRect();
        const QStringList verdicts = widestVerdicts(editor);
        // Boards that tell apart nearly every verdict, so that one that stops changing shows.
        QVERIFY(QSet<QString>(verdicts.begin(), verdicts.end()).size() > 40);
        QVERIFY(line->wordWrap());
        for (const QString &verdict : verdicts) {
            const QRect needed = line->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(line->alignment()),
                                                                  verdict);
            QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("\"%1\" needs %2 x %3 of %4 x %5")
                                                           .arg(verdict)
                                                           .arg(needed.width())
                                                           .arg(needed.height())
                                                           .arg(room.width())
                                                           .arg(room.height())));
        }
        QVERIFY(!line->geometry().intersects(editor.Open.widget()->geometry()));
    }

    // The picker lists the level files of the editor's folder in the game's order:
    // ordinary files only, names ignoring case, numbers in their natural order.
    void pickerListsLevelFiles()
    {
        for (const char *name : {"level10.lev", "level2.lev", "Alpha.LEV", "notes.txt", "level1.sav", ".hidden.lev"})
            fixtures::writeLevel(QString::fromLatin1(name), fixtures::level(oneFromDark));
        QVERIFY(QDir().mkdir(QStringLiteral("folder.lev")));
        frmtilewright editor;
        editor.show();
        frmopenlevel &picker = openPicker(editor);
        QCOMPARE(entriesOf(picker), (QStringList{"Alpha.LEV", "level2.lev", "level10.lev"}));
        QCOMPARE(picker.caption(), QStringLiteral("Open Level"));
        // The editor waits while the picker is open.
        QVERIFY(!editor.enabled());
        picker.levels.setSelected(1, true);
        QCOMPARE(picker.caption(), QStringLiteral("Open Level: level2.lev"));
        QTest::mouseClick(picker.cancel.widget(), Qt::LeftButton);
        QVERIFY(editor.enabled());
        QVERIFY(!picker.isOpen());
        QCOMPARE(boardOf(editor), allLit);
    }

    // Opening a level puts its captions on the board and its codes into the slots as
    // the chooser's OK would: each code's colour is shown; a code outside the table is
    // kept, and its slot's colour stays, and the verdict line says which slot has no colour.
    void openPutsLevelOnBoard_data()
    {
        QTest::addColumn<QString>("darkCode");
        QTest::addColumn<tk::ColorValue>("dark");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("a code of the table")
            << QStringLiteral("gl3") << tk::ColorValue(0x00C000) << "Can be won in 1 press";
        QTest::newRow("a code outside the table")
            << QStringLiteral("zz9") << tk::ColorValue(0x0000FF) // still rl2's red
            << "Can be won in 1 press\nNo colour code: dark cells";
    }
    void openPutsLevelOnBoard()
    {
        QFETCH(QString, darkCode);
        QFETCH(tk::ColorValue, dark);
        QFETCH(QString, verdict);
        fixtures::writeLevel(QStringLiteral("moon.lev"), fixtures::level(oneFromDark, "yl2", darkCode, "bl4"));
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colordark_Click, u"rl2");
        openLevel(editor, QStringLiteral("moon.lev"));

        QVERIFY(!editor.frmopenlevel.get() || !editor.frmopenlevel.get()->isOpen());
        QVERIFY(editor.enabled());
        QCOMPARE(boardOf(editor), oneFromDark);
        QCOMPARE(editor.testlite.backColor(), tk::ColorValue(0x00FFFF));
        QCOMPARE(editor.testdark.backColor(), dark);
        QCOMPARE(editor.Picture1.backColor(), tk::ColorValue(0x800000));
        QCOMPARE(editor.a1.backColor(), dark);
        QCOMPARE(editor.c3.backColor(), tk::ColorValue(0x00FFFF));
        QCOMPARE(editor.verdict.caption(), verdict);
        const auto saved = saveAndRead(editor, QStringLiteral("copy"));
        QVERIFY(saved);
        QCOMPARE(saved->litestr, QStringLiteral("yl2"));
        QCOMPARE(saved->darkstr, darkCode);
        QCOMPARE(saved->backstr, QStringLiteral("bl4"));
    }

    // A caption other than "ON" or "OFF" shows as it is, and the verdict names its cell.
    void openNeutralCaption()
    {
        fixtures::writeLevel(QStringLiteral("odd.lev"), fixtures::level({"OOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOx"}));
        frmtilewright editor;
        editor.show();
        openLevel(editor, QStringLiteral("odd.lev"));
        QCOMPARE(editor.e5.caption(), QStringLiteral("x"));
        QCOMPARE(editor.verdict.caption(),
                 QStringLiteral("Cannot be won: cell e5 is neither ON nor OFF, so it never turns dark"));
        // The neutral cell stays as it is; pressing the others still updates the verdict.
        editor.e5_Click();
        QCOMPARE(editor.e5.caption(), QStringLiteral("x"));
        editor.a1_Click();
        QCOMPARE(editor.verdict.caption(),
                 QStringLiteral("Cannot be won: cell e5 is neither ON nor OFF, so it never turns dark"));
    }

    // The verdict line names every slot whose code is no colour for as long as it holds
    // that code: a colour chosen or a reset takes its slot off.
    void slotsWithNoColourNamedUntilChanged()
    {
        fixtures::writeLevel(QStringLiteral("near.lev"),
                             fixtures::level(oneFromDark, "zz", "bl4", "yl99999999999999999999"));
        frmtilewright editor;
        editor.show();
        openLevel(editor, QStringLiteral("near.lev"));
        QCOMPARE(editor.verdict.caption(), "Can be won in 1 press\nNo colour code: lit cells, background");
        editor.rbg_Click();
        QCOMPARE(editor.verdict.caption(), "Can be won in 1 press\nNo colour code: lit cells");
        choose(editor, &frmtilewright::colourlite_Click, u"rl2");
        QCOMPARE(editor.verdict.caption(), "Can be won in 1 press");
        editor.undoChange();
        QCOMPARE(editor.verdict.caption(), "Can be won in 1 press\nNo colour code: lit cells");
    }

    // Opening a level and saving it under its own name gives the same bytes, and the
    // save prompt still opens empty.
    void openAndSaveKeepsBytes()
    {
        QByteArray bytes = "Night Owl\r\nyl2\r\nzz9\r\n\r\n";
        for (const char *caption :
             {"ON", "OFF", "on", "OFF", "ON", " ",   "OFF", "ON",  "OFF", "ON",  "OFF", "ON", "OFF",
              "ON", "OFF", "ON", "OFF", "ON", "OFF", "ON",  "OFF", "ON",  "OFF", "ON",  "OFF"})
            bytes += QByteArray(caption) + "\r\n";
        fixtures::writeBytes(QStringLiteral("Night Owl.lev"), bytes);
        frmtilewright editor;
        editor.show();
        openLevel(editor, QStringLiteral("Night Owl.lev"));

        editor.save_Click();
        editor::levelname *prompt = editor.levelname.get();
        QVERIFY(prompt);
        QCOMPARE(prompt->Text1.text(), QString());
        prompt->Text1.setText(QStringLiteral("Night Owl"));
        prompt->command1_Click();
        QCOMPARE(fixtures::readBytes(QStringLiteral("Night Owl.lev")), bytes);
    }

    // A file that cannot be read is reported by name and reason; the board, the slots
    // and the verdict stay as they were, and the picker stays for another choice.
    void openUnreadableFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << QByteArray("Short\r\nyl2\r\nbl4\r\n")
                               << "The level file \"bad.lev\" cannot be played: the file ends after line 3, and it "
                                  "should have 29 lines.";
        QTest::newRow("empty") << QByteArray()
                               << "The level file \"bad.lev\" cannot be played: the file is empty, and it should "
                                  "have 29 lines.";
    }
    void openUnreadableFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        fixtures::writeBytes(QStringLiteral("bad.lev"), bytes);
        frmtilewright editor;
        editor.show();
        editor.c3_Click();
        choose(editor, &frmtilewright::colourlite_Click, u"gl2");
        const QString verdictBefore = editor.verdict.caption();

        harness.answerer.queue(tk::Answer::Ok);
        openLevel(editor, QStringLiteral("bad.lev"));
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, QStringLiteral("Quenchwick Editor"));
        QCOMPARE(boardOf(editor), (QStringList{"OOOOO", "OOOOO", "OO.OO", "OOOOO", "OOOOO"}));
        QCOMPARE(editor.testlite.backColor(), tk::ColorValue(0x00FF00));
        QCOMPARE(editor.verdict.caption(), verdictBefore);
        frmopenlevel *picker = editor.frmopenlevel.get();
        QVERIFY(picker && picker->isOpen());
        QVERIFY(!editor.enabled());
        picker->cancel_Click();
        QVERIFY(editor.enabled());
        const auto saved = saveAndRead(editor, QStringLiteral("after"));
        QVERIFY(saved);
        QCOMPARE(saved->litestr, QStringLiteral("gl2"));
        QCOMPARE(saved->darkstr, QStringLiteral("wl1"));
    }

    // A level file far larger than any, a name line of 4 MB that the disk holds as a hole, is
    // refused as the game refuses it, unread, and the board stays as it was.
    void openHugeFileRefused()
    {
        const fixtures::Deadline deadline;
        fixtures::writeSparseNameLevel(QStringLiteral("big.lev"), fixtures::level(oneFromDark), 4 << 20);
        frmtilewright editor;
        editor.show();
        harness.answerer.queue(tk::Answer::Ok);
        openLevel(editor, QStringLiteral("big.lev"));
        QCOMPARE(harness.answerer.takeShown().text,
                 QStringLiteral(
                     "The level file \"big.lev\" cannot be played: it is larger than 64 KiB, far larger than "
                     "any level or saved game."));
        QCOMPARE(boardOf(editor), allLit);
        editor.frmopenlevel.get()->cancel_Click();
    }

    // A level file whose name is no UTF-8 is listed with its bytes shown, and opens.
    void openNoUtf8Name()
    {
        const fixtures::Deadline deadline;
        const fixtures::NativeLevelFile file(fixtures::latinName, fixtures::level(oneFromDark));
        frmtilewright editor;
        editor.show();
        openLevel(editor, QStringLiteral("caf\\xE9.lev"));
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(editor), oneFromDark);
        QVERIFY(!editor.frmopenlevel.get() || !editor.frmopenlevel.get()->isOpen());
    }

    // A level file given to the editor from outside its folder opens as Open opens one of the
    // folder; a save goes into the folder, not beside the file.
    void levelFileGivenFromElsewhere()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString gift = elsewhere.filePath(QStringLiteral("gift.lev"));
        fixtures::writeLevel(gift, fixtures::level(oneFromDark, "yl2", "gl3", "bl4"));
        frmtilewright editor;
        editor.show();
        QVERIFY(editor.openLevelFile(gift));
        QCOMPARE(boardOf(editor), oneFromDark);
        QCOMPARE(editor.testdark.backColor(), tk::ColorValue(0x00C000));
        QCOMPARE(editor.verdict.caption(), QStringLiteral("Can be won in 1 press"));
        const auto saved = saveAndRead(editor, QStringLiteral("gift"));
        QVERIFY(saved);
        QCOMPARE(saved->darkstr, QStringLiteral("gl3"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("gift.lev")});
    }

    // A file given that cannot be read gets the editor's own message, and the editor is as it
    // starts without one.
    void unreadableFileGiven()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString given = elsewhere.filePath(QStringLiteral("notes.lev"));
        fixtures::writeBytes(given, "shopping list\n");
        frmtilewright editor;
        editor.show();
        const QStringList boardBefore = boardOf(editor);
        const QString verdictBefore = editor.verdict.caption();
        harness.answerer.queue(tk::Answer::Ok);
        QVERIFY(!editor.openLevelFile(given));
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QCOMPARE(shown.text,
                 QStringLiteral("The level file \"notes.lev\" cannot be played: the file ends after line 1, "
                                "and it should have 29 lines."));
        QCOMPARE(shown.title, QStringLiteral("Quenchwick Editor"));
        QCOMPARE(boardOf(editor), boardBefore);
        QCOMPARE(editor.verdict.caption(), verdictBefore);
        QVERIFY(editor.enabled());
    }

    // A file that has become a folder since the list was read is refused, not opened.
    void listedFileBecameFolder()
    {
        fixtures::writeLevel(QStringLiteral("gone.lev"), fixtures::level(oneFromDark));
        frmtilewright editor;
        editor.show();
        frmopenlevel &picker = openPicker(editor);
        QVERIFY(QFile::remove(QStringLiteral("gone.lev")));
        QVERIFY(QDir().mkdir(QStringLiteral("gone.lev")));
        picker.levels.setSelected(0, true);
        harness.answerer.queue(tk::Answer::Ok);
        picker.Ok_Click();
        QCOMPARE(harness.answerer.takeShown().text,
                 QStringLiteral("The level file \"gone.lev\" cannot be opened: it is not an ordinary file."));
        QCOMPARE(boardOf(editor), allLit);
        picker.cancel_Click();
    }

    // As in the game's pickers, Return and a double-click on an entry do what OK does, and
    // Escape what Cancel does.
    void pickerKeys_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("double-click") << "double-click" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void pickerKeys()
    {
        QFETCH(QString, way);
        QFETCH(bool, opens);
        fixtures::writeLevel(QStringLiteral("one.lev"), fixtures::level(oneFromDark));
        frmtilewright editor;
        editor.show();
        frmopenlevel &picker = openPicker(editor);
        QVERIFY(fixtures::activate(picker));
        auto *list = static_cast<QListWidget *>(picker.levels.widget());
        const QPoint entry = list->visualItemRect(list->item(0)).center();
        if (way == u"double-click") {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
        } else {
            picker.levels.setSelected(0, true);
            list->setFocus();
            QTest::keyClick(list, way == u"Return" ? Qt::Key_Return : Qt::Key_Escape);
        }
        QVERIFY(!picker.isOpen());
        QVERIFY(editor.enabled());
        QCOMPARE(boardOf(editor), opens ? oneFromDark : allLit);
    }

    // Refresh reads the folder afresh; OK with nothing chosen does nothing.
    void refreshAndEmptyChoice()
    {
        frmtilewright editor;
        editor.show();
        frmopenlevel &picker = openPicker(editor);
        QCOMPARE(picker.levels.listCount(), 0);
        picker.Ok_Click();
        QVERIFY(picker.isOpen());
        fixtures::writeLevel(QStringLiteral("new.lev"), fixtures::level(oneFromDark));
        QTest::mouseClick(picker.Refresh.widget(), Qt::LeftButton);
        QCOMPARE(entriesOf(picker), QStringList{"new.lev"});
        picker.cancel_Click();
    }
};

QTEST_MAIN(tst_EditorOpenLevel)

#include "tst_editoropenlevel.moc"
