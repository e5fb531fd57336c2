// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmtilewright.h"
#include "editor/levelname.h"
#include "files/levelfile.h"
#include "files/plainname.h"
#include "tests/support/testbench.h"
#include "tests/support/deadline.h"
#include "tests/support/editorwindow.h"
#include "tests/support/fulldevice.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using editor::frmtilewright;
using editor::levelname;
using namespace fixtures;

namespace {

QByteArray linesOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList repeated(const QString &text, int times)
{
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines << text;
    return lines;
}

// Every file and folder below the root, each with what it holds.
QMap<QString, QByteArray> folderContents(const QString &root = QStringLiteral("."))
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(path, it.fileInfo().isDir() ? QByteArray("folder") : fixtures::readBytes(path));
    }
    return contents;
}

levelname &openPrompt(frmtilewright &editor)
{
    QTest::mouseClick(editor.save.widget(), Qt::LeftButton);
    levelname *prompt = editor.levelname.get();
    if (!prompt)
        qFatal("Save opened no prompt");
    return *prompt;
}

// Enters the name and presses Ok, as the designer does.
void saveThroughPrompt(frmtilewright &editor, const QString &name)
{
    levelname &prompt = openPrompt(editor);
    prompt.Text1.setText(name);
    QTest::mouseClick(prompt.Command1.widget(), Qt::LeftButton);
}

} // namespace

class tst_EditorSaveLevel : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("Quenchwick Editor")};

private slots:
    void init()
    {
        harness.enterNewFolder();
        // Refused names reach above the working folder; one level down, that stays inside the test's own.
        QVERIFY(QDir().mkdir(QStringLiteral("work")));
        QVERIFY(QDir::setCurrent(QStringLiteral("work")));
    }

    void cleanup() { harness.checkLeftClean(); }

    // Save opens the "Save Level" prompt, 7050 × 465 twips, fixed and without a close box,
    // with an empty text; the editor is disabled while it is open.
    void promptFrame()
    {
        frmtilewright editor;
        editor.show();
        levelname &prompt = openPrompt(editor);
        QCOMPARE(prompt.caption(), QStringLiteral("Save Level"));
        QCOMPARE(prompt.widget()->size(), QSize(470, 31));
        QCOMPARE(prompt.widget()->minimumSize(), prompt.widget()->maximumSize());
        QVERIFY(!(prompt.widget()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(prompt.widget()->isVisible());
        QCOMPARE(prompt.Text1.text(), QString());
        QVERIFY(!editor.enabled());
        prompt.cancel_Click();
    }

    // The prompt's controls stand where its layout puts them, with their texts.
    void promptLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << "name" << QRect(120, 130, 1455, 255) << "Name:";
        QTest::newRow("Text1") << "Text1" << QRect(600, 120, 4455, 285) << "";
        QTest::newRow("Command1") << "Command1" << QRect(5160, 120, 855, 255) << "Ok";
        QTest::newRow("cancel") << "cancel" << QRect(6120, 120, 855, 255) << "Cancel";
    }
    void promptLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        frmtilewright editor;
        levelname prompt(editor);
        const std::map<QString, std::pair<const tk::Control *, QString>> controls{
            {"name", {&prompt.name, prompt.name.caption()}},
            {"Text1", {&prompt.Text1, prompt.Text1.text()}},
            {"Command1", {&prompt.Command1, prompt.Command1.caption()}},
            {"cancel", {&prompt.cancel, prompt.cancel.caption()}}};
        const auto &[control, shown] = controls.at(name);
        const tk::Rect rect{twips.x(), twips.y(), twips.width(), twips.height()};
        QCOMPARE(control->widget()->geometry(), tk::toPixels(rect));
        QCOMPARE(shown, text);
    }

    // The text box has the focus on opening, and Tab goes on to Ok, then Cancel.
    void promptFocusAndTabOrder()
    {
        frmtilewright editor;
        editor.show();
        levelname &prompt = openPrompt(editor);
        QTRY_COMPARE(QApplication::activeWindow(), prompt.widget());
        QCOMPARE(QApplication::focusWidget(), prompt.Text1.widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prompt.Command1.widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prompt.cancel.widget());
        prompt.cancel_Click();
    }

    // While a name is typed the caption reads "Save Level: " and the name; with no text, "Save Level".
    void captionFollowsTyping()
    {
        frmtilewright editor;
        editor.show();
        levelname &prompt = openPrompt(editor);
        QTest::keyClicks(prompt.Text1.widget(), QStringLiteral("abc"));
        QCOMPARE(prompt.caption(), QStringLiteral("Save Level: abc"));
        QTest::keyClick(prompt.Text1.widget(), Qt::Key_Backspace);
        QCOMPARE(prompt.caption(), QStringLiteral("Save Level: ab"));
        QTest::keyClick(prompt.Text1.widget(), Qt::Key_Backspace);
        QTest::keyClick(prompt.Text1.widget(), Qt::Key_Backspace);
        QCOMPARE(prompt.caption(), QStringLiteral("Save Level"));
        prompt.cancel_Click();
    }

    // Ok with no name does nothing: no message, the prompt stays open, nothing is written.
    void okWithoutNameDoesNothing()
    {
        frmtilewright editor;
        editor.show();
        levelname &prompt = openPrompt(editor);
        QTest::mouseClick(prompt.Command1.widget(), Qt::LeftButton);
        QCOMPARE(editor.levelname.get(), &prompt);
        QVERIFY(prompt.widget()->isVisible());
        QVERIFY(!editor.enabled());
        QVERIFY(folderContents().isEmpty());
        prompt.cancel_Click();
    }

    // Saving right after start under x writes x.lev: x, "wl1" three times and 25 times "ON";
    // the prompt closes and the editor is usable again, its state as it was.
    void saveRightAfterStart()
    {
        frmtilewright editor;
        editor.show();
        saveThroughPrompt(editor, QStringLiteral("x"));
        QCOMPARE(fixtures::readBytes(QStringLiteral("x.lev")),
                 linesOf(QStringList{"x", "wl1", "wl1", "wl1"} + repeated("ON", 25)));
        QVERIFY(!editor.levelname.get());
        QVERIFY(editor.enabled());
        QCOMPARE(editor.nameolev.text(), QStringLiteral("x"));
        QCOMPARE(boardOf(editor), (QStringList{"OOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOO"}));
    }

    // Any non-empty name is taken as typed: it names the file and is its first line.
    void namesTakenAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("numbered") << "level7";
        QTest::newRow("two words") << "two words";
        QTest::newRow("one blank") << " ";
        QTest::newRow("beyond ASCII") << "Grüße";
    }
    void namesTakenAsTyped()
    {
        QFETCH(QString, name);
        frmtilewright editor;
        editor.show();
        saveThroughPrompt(editor, name);
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{name + ".lev"});
        const auto level = files::readLevelFile(name + ".lev", nullptr);
        QVERIFY(level);
        QCOMPARE(level->name, name);
    }

    // Cancel writes nothing, closes the prompt and gives the editor back; the next Save opens an empty prompt.
    void cancelWritesNothing()
    {
        frmtilewright editor;
        editor.show();
        levelname &prompt = openPrompt(editor);
        QTest::keyClicks(prompt.Text1.widget(), QStringLiteral("abc"));
        QTest::mouseClick(prompt.cancel.widget(), Qt::LeftButton);
        QVERIFY(!editor.levelname.get());
        QVERIFY(editor.enabled());
        QVERIFY(folderContents().isEmpty());
        tk::testing::Harness::discardClosedWindows();

        levelname &again = openPrompt(editor);
        QCOMPARE(again.Text1.text(), QString());
        QCOMPARE(again.caption(), QStringLiteral("Save Level"));
        again.cancel_Click();
    }

    // Saving twice under one name leaves only the second level in the file.
    void savingTwiceKeepsOnlySecond()
    {
        frmtilewright editor;
        editor.show();
        for (tk::CommandButton *cell : cellsOf(editor))
            QTest::mouseClick(cell->widget(), Qt::LeftButton);
        choose(editor, &frmtilewright::colourlite_Click, u"lbl3");
        saveThroughPrompt(editor, QStringLiteral("x"));
        tk::testing::Harness::discardClosedWindows();

        editor.resetlite_Click();
        for (tk::CommandButton *cell : cellsOf(editor))
            QTest::mouseClick(cell->widget(), Qt::LeftButton);
        editor.a1_Click();
        saveThroughPrompt(editor, QStringLiteral("x"));
        QCOMPARE(fixtures::readBytes(QStringLiteral("x.lev")),
                 linesOf(QStringList{"x", "wl1", "wl1", "wl1", "OFF"} + repeated("ON", 24)));
    }

    // A name with a folder part, one that begins with "." (a hidden file the game would never
    // list), one with a line break or another control character (it would split the file's
    // name line), or one with a separator, direction control or zero-width character (it would show as another) is refused at Ok with the reason: the prompt stays open with the name, and
    // nothing is written anywhere.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("into a folder") << "sub/x";
        QTest::newRow("above the folder") << "../x";
        QTest::newRow("this folder") << ".";
        QTest::newRow("the folder above") << "..";
        QTest::newRow("hidden") << ".x";
        QTest::newRow("pasted with a line break") << "nl\nname";
        QTest::newRow("CR LF at the end") << "name\r\n";
        QTest::newRow("tab") << "a\tb";
        // A separator would split a list's line, a direction control make the name show as another.
        QTest::newRow("line separator") << "a\u2028b";
        QTest::newRow("paragraph separator") << "a\u2029b";
        QTest::newRow("right-to-left override") << "evil\u202Eabc";
        QTest::newRow("right-to-left isolate") << "a\u2067b";
        QTest::newRow("arabic letter mark") << "a\u061Cb";
        // One that takes no room makes the name show as another too.
        QTest::newRow("zero-width space") << "a\u200Bb";
        QTest::newRow("zero-width no-break space") << "a\uFEFFb";
    }
    void refusedNames()
    {
        const fixtures::Deadline deadline;
        QFETCH(QString, name);
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        QFile earlier(QStringLiteral("sub/x.lev"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\r\n") == 9);
        earlier.close();
        const auto before = folderContents(harness.folderPath());

        frmtilewright editor;
        editor.show();
        harness.answerer.queue(tk::Answer::Ok);
        saveThroughPrompt(editor, name);
        QCOMPARE(harness.answerer.takeShown().text, files::plainNameProblem(name));
        QVERIFY(editor.levelname.get());
        QCOMPARE(editor.levelname.get()->Text1.text(), name);
        QVERIFY(!editor.enabled());
        QCOMPARE(editor.nameolev.text(), QStringLiteral("Text1"));
        QCOMPARE(folderContents(harness.folderPath()), before);

        // The designer can go on with a plain name.
        levelname &prompt = *editor.levelname.get();
        prompt.Text1.setText(QStringLiteral("x"));
        prompt.command1_Click();
        QVERIFY(QFile::exists(QStringLiteral("x.lev")));
        QVERIFY(editor.enabled());
    }

    // A save never writes through a link, which could lead out of the folder: over one it is
    // refused with a message naming the file, and nothing is written or made outside.
    void saveOverALinkIsRefused_data() { fixtures::LinkOutside::addRows(); }
    void saveOverALinkIsRefused()
    {
        QFETCH(bool, targetExists);
        const fixtures::LinkOutside link(QStringLiteral("x.lev"), targetExists);

        frmtilewright editor;
        editor.show();
        harness.answerer.queue(tk::Answer::Ok);
        saveThroughPrompt(editor, QStringLiteral("x"));
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains(QStringLiteral("\"x.lev\"")) && shown.text.contains(QStringLiteral("link")),
                 qPrintable(shown.text));
        QVERIFY(link.outsideUnchanged());
        QVERIFY(editor.enabled());
        tk::testing::Harness::discardClosedWindows();
    }

    // A name beginning with ":", which Qt alone would take for a resource, saves a level in
    // the folder that reads back whole.
    void nameBeginningWithAColon()
    {
        frmtilewright editor;
        editor.show();
        editor.c3_Click();
        const auto level = saveAndRead(editor, QStringLiteral(":x"));
        QVERIFY(level);
        QCOMPARE(level->name, QStringLiteral(":x"));
        QCOMPARE(level->captions[12], QStringLiteral("OFF"));
        QVERIFY(QFileInfo(QDir::current().filePath(QStringLiteral("./:x.lev"))).isFile());
    }

    // When the file cannot be written, a message gives the reason, whatever held that name
    // stays as it was, and the editor goes on with its state unchanged.
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::newRow("name taken by a folder") << "x"
                                                << "folder";
        QTest::newRow("name too long for the file system") << QString(300, u'n') << "long name";
        QTest::newRow("full device, over an earlier level") << "x"
                                                            << "full device";
    }
    void failedWriteChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        const QString fileName = name + ".lev";
        if (fault == u"folder") {
            QVERIFY(QDir().mkdir(fileName));
            QFile inside(fileName + "/keep");
            QVERIFY(inside.open(QIODevice::WriteOnly) && inside.write("kept") == 4);
        }
        if (fault == u"full device") {
            QFile earlier(fileName);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\r\n") == 9);
        }
        const auto before = folderContents();

        frmtilewright editor;
        editor.show();
        editor.c3_Click();
        choose(editor, &frmtilewright::colordark_Click, u"vl2");
        harness.answerer.queue(tk::Answer::Ok);
        if (fault == u"full device")
            QVERIFY(fixtures::onFullDevice([&] { saveThroughPrompt(editor, name); }));
        else
            saveThroughPrompt(editor, name);

        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains(fileName), qPrintable(shown.text));
        QCOMPARE(shown.buttons, tk::Buttons::Ok);
        QCOMPARE(folderContents(), before);
        QVERIFY(!editor.levelname.get());
        QVERIFY(editor.enabled());
        QCOMPARE(boardOf(editor), (QStringList{"OOOOO", "OOOOO", "OO.OO", "OOOOO", "OOOOO"}));
        QCOMPARE(editor.c3.backColor(), tk::ColorValue(0xFF00FF));

        tk::testing::Harness::discardClosedWindows();
        saveThroughPrompt(editor, QStringLiteral("y"));
        const auto level = files::readLevelFile(QStringLiteral("y.lev"), nullptr);
        QVERIFY(level);
        QCOMPARE(level->darkstr, QStringLiteral("vl2"));
        QCOMPARE(level->captions[12], QStringLiteral("OFF"));
    }

    // A level written by the editor and read by the game's reader gives back every code and
    // every caption: lit "yl2", dark "bl4", and the plus sign of b3, c2, c3, c4, d3 dark.
    void levelReadBackByGame()
    {
        frmtilewright editor;
        editor.show();
        choose(editor, &frmtilewright::colourlite_Click, u"yl2");
        choose(editor, &frmtilewright::colordark_Click, u"bl4");
        for (tk::CommandButton *cell : {&editor.b3, &editor.c2, &editor.c3, &editor.c4, &editor.d3})
            QTest::mouseClick(cell->widget(), Qt::LeftButton);
        saveThroughPrompt(editor, QStringLiteral("cross"));

        files::levelrecord expected{
            QStringLiteral("cross"), QStringLiteral("yl2"), QStringLiteral("bl4"), QStringLiteral("wl1"), {}};
        expected.captions.fill(QStringLiteral("ON"));
        for (std::size_t dark : {7, 11, 12, 13, 17}) // b3, c2, c3, c4, d3 in cell order
            expected.captions[dark] = QStringLiteral("OFF");
        QString error;
        const auto level = files::readLevelFile(QStringLiteral("cross.lev"), &error);
        QVERIFY2(level, qPrintable(error));
        QCOMPARE(*level, expected);
    }
};

QTEST_MAIN(tst_EditorSaveLevel)
#include "tst_editorsavelevel.moc"
