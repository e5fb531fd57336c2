// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/besideowner.h"
#include "files/savedgame.h"
#include "files/visibletext.h"
#include "tests/support/deadline.h"
#include "tests/support/gamewindow.h"
#include "tests/support/namefixtures.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <ctime>

using fixtures::boardOf;
using fixtures::chooseMenuEntry;
using fixtures::oneMoveLevel;
using fixtures::pressGameButton;
using fixtures::sample;
using tk::Answer;
using tk::testing::fireTimer;

namespace {

QStringList entries(const tk::ListBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.listCount(); ++i)
        texts << list.list(i);
    return texts;
}

int indexOf(const tk::ListBox &list, const QString &text)
{
    return int(entries(list).indexOf(text));
}

} // namespace

class tst_FilePickers : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        fixtures::enterFolderWithFirstLevel(harness);
        fixtures::writeLevel("other.lev", fixtures::level(oneMoveLevel, "rl2"));
    }

    void cleanup() { harness.checkLeftClean(); }

    // The entry that comes selected when the list opens shows in the caption once clicked.
    void clickOnTheEntrySelectedAtOpening()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY(picker->levels.selected(0));
        QCOMPARE(picker->caption(), QStringLiteral("Load Level"));
        auto *view = static_cast<QListWidget *>(picker->levels.widget());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(0)).center());
        QCOMPARE(picker->caption(), QStringLiteral("Level: level1.lev"));
        picker->cancel_Click();
    }

    // The level picker: its layout, the list of level files, and its captions.
    void levelPickerLayoutAndCaptions()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY(picker);
        QVERIFY(!game.enabled());
        QCOMPARE(picker->caption(), QStringLiteral("Load Level"));
        QCOMPARE(picker->widget()->size(), QSize(312, 256));
        QVERIFY(!(picker->widget()->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(picker->OK.caption(), QStringLiteral("OK"));
        QCOMPARE(picker->Refresh.caption(), QStringLiteral("Refresh"));
        QCOMPARE(picker->cancel.caption(), QStringLiteral("Cancel"));
        QCOMPARE(picker->cancel.left(), 1560);
        QCOMPARE(entries(picker->levels), (QStringList{"level1.lev", "other.lev"}));
        QTRY_COMPARE(QApplication::activeWindow(), picker->widget());
        QCOMPARE(QApplication::focusWidget(), picker->levels.widget());

        picker->levels.setSelected(1, true);
        QCOMPARE(picker->caption(), QStringLiteral("Level: other.lev"));
        fixtures::writeLevel("new.lev", fixtures::level(sample));
        QTest::mouseClick(picker->Refresh.widget(), Qt::LeftButton);
        QCOMPARE(picker->caption(), QStringLiteral("Load Level"));
        QCOMPARE(entries(picker->levels), (QStringList{"level1.lev", "new.lev", "other.lev"}));
        picker->cancel_Click();
    }

    // During play the level picker stops the clock; Cancel starts it again with nothing else changed.
    void levelPickerCancelResumesPlay()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        fireTimer(game.tmr);
        game.c3_Click();
        const QStringList board = boardOf(game);
        chooseMenuEntry(game, "Load Level");
        QVERIFY(!game.tmr.enabled());
        QCOMPARE(game.frmLoadLevel.get()->paused, qint16(1));
        QTest::mouseClick(game.frmLoadLevel.get()->cancel.widget(), Qt::LeftButton);
        QVERIFY(!game.frmLoadLevel.get());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.seconds, 1);
        QCOMPARE(boardOf(game), board);
    }

    // Before any level, the clock counts as running: Cancel leaves it enabled but without an interval.
    void levelPickerBeforeAnyLevel()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        QCOMPARE(game.frmLoadLevel.get()->paused, qint16(1));
        game.frmLoadLevel.get()->cancel_Click();
        QVERIFY(game.tmr.enabled());
        QVERIFY(!fireTimer(game.tmr));
    }

    // OK with nothing selected does nothing; a chosen level starts with the clock from 1 and the picker closes.
    void levelPickerOk()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        picker->levels.setSelected(0, false);
        QCOMPARE(picker->levels.selCount(), 0);
        QTest::mouseClick(picker->OK.widget(), Qt::LeftButton);
        QCOMPARE(game.frmLoadLevel.get(), picker);
        QVERIFY(!game.tmr.enabled());

        picker->levels.setSelected(indexOf(picker->levels, "other.lev"), true);
        QTest::mouseClick(picker->OK.widget(), Qt::LeftButton);
        QVERIFY(!game.frmLoadLevel.get());
        QVERIFY(game.enabled());
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.seconds, 1);
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.tmr.interval(), 1000);
    }

    // A name made elsewhere is listed as it is, a backslash too, but a line separator, a
    // direction control, a control character or a character that takes no room is shown as \u
    // and its hex digits, not obeyed, and a byte that is no UTF-8 as \x and its two; a name
    // as long as a file name can be is whole. The caption shows each so too, and OK plays the
    // file of that very name.
    void namesShownAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backslash") << QByteArray("a\\b.lev") << "a\\b.lev";
        QTest::newRow("direction control") << QByteArray("evil\u202Eabc.lev") << "evil\\u202Eabc.lev";
        QTest::newRow("line separator") << QByteArray("two\u2028lines.lev") << "two\\u2028lines.lev";
        QTest::newRow("tab") << QByteArray("tab\there.lev") << "tab\\u0009here.lev";
        QTest::newRow("zero-width space") << QByteArray("a\u200Bb.lev") << "a\\u200Bb.lev";
        QTest::newRow("word joiner") << QByteArray("a\u2060b.lev") << "a\\u2060b.lev";
        QTest::newRow("no UTF-8") << fixtures::latinName << "caf\\xE9.lev";
        QTest::newRow("250 bytes") << "begin" + QByteArray(241, 'x') + ".lev"
                                   << "begin" + QString(241, u'x') + ".lev";
    }
    void namesShownAsTheyAre()
    {
        const fixtures::Deadline deadline;
        QFETCH(QByteArray, native);
        QFETCH(QString, shown);
        const fixtures::NativeLevelFile file(native, fixtures::level(oneMoveLevel, "rl2"));
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QVERIFY2(entries(picker->levels).contains(shown), qPrintable(entries(picker->levels).join(u'|')));
        picker->levels.setSelected(indexOf(picker->levels, "other.lev"), true);
        picker->levels.setSelected(indexOf(picker->levels, shown), true);
        QCOMPARE(picker->caption(), "Level: " + shown);
        picker->Ok_Click();
        QCOMPARE(harness.answerer.shown().size(), 0);
        QVERIFY(!game.frmLoadLevel.get());
        QCOMPARE(boardOf(game), oneMoveLevel);
    }

    // A name is cut only where it is wider than the list, by its width in the list's font,
    // with its ends around "…" where it is painted: one that fits shows whole, one wider than
    // the list never makes the list scroll sideways, and a screen reader has it whole.
    void namesCutOnlyWhereTheyDoNotFit()
    {
        const QString fits = QStringLiteral("a-level-with-a-rather-long-name-x.lev");
        const QString wide = "begin" + QString(241, u'x') + ".lev";
        for (const QString &name : {fits, wide})
            fixtures::writeLevel(name, fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        auto *list = qobject_cast<QListWidget *>(picker->levels.widget());
        QVERIFY(QTest::qWaitForWindowExposed(picker->widget()));
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
        const int room = list->viewport()->width();
        const QListWidgetItem *whole = list->item(indexOf(picker->levels, fits));
        QVERIFY(list->fontMetrics().horizontalAdvance(fits) < room);
        QVERIFY2(list->visualItemRect(whole).width() > list->fontMetrics().horizontalAdvance(fits),
                 qPrintable(QString::number(list->visualItemRect(whole).width())));
        const QListWidgetItem *cut = list->item(indexOf(picker->levels, wide));
        QVERIFY(list->visualItemRect(cut).width() <= room);
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(cut->data(Qt::DisplayRole).toString(), wide);
        picker->levels.setSelected(indexOf(picker->levels, wide), true);
        QCOMPARE(picker->caption(), "Level: " + wide);
        picker->levels.setSelected(indexOf(picker->levels, fits), true);
        QCOMPARE(picker->caption(), "Level: " + fits);
    }

    // A saved game whose name is no UTF-8 is listed with its bytes shown and loads.
    void savedGameOfNoUtf8NameLoads()
    {
        const fixtures::Deadline deadline;
        QBuffer saved;
        saved.open(QIODevice::WriteOnly);
        QVERIFY(files::writeSavedGame(saved, {fixtures::level(oneMoveLevel, "rl2"), 57, 3, 24, 4}));
        const QByteArray native("caf\xe9.sav");
        const fixtures::NativeFile file(native, saved.data());
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        QCOMPARE(entries(picker->levels), QStringList{"caf\\xE9.sav"});
        QCOMPARE(picker->caption(), QStringLiteral("Load Saved Game"));
        picker->Ok_Click();
        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(game), oneMoveLevel);
        QCOMPARE(game.seconds, 57);
        QCOMPARE(game.loads, qint16(4));
        picker->cancel_Click();
    }

    // A chosen file that cannot be played is reported and the picker stays for another choice.
    void levelPickerUnplayableChoice()
    {
        fixtures::writeBytes("short.lev", "only a name");
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Load Level");
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        picker->levels.setSelected(indexOf(picker->levels, "short.lev"), true);
        harness.answerer.queue(Answer::Ok);
        picker->Ok_Click();
        QVERIFY(harness.answerer.takeShown().text.contains("short.lev"));
        QCOMPARE(game.frmLoadLevel.get(), picker);
        QVERIFY(!game.enabled());
        QVERIFY(!game.tmr.enabled());
        picker->cancel_Click();
        QVERIFY(game.tmr.enabled());
    }

    // The saved-game picker: its captions and the files it lists.
    void savedGamePickerCaptions()
    {
        fixtures::writeBytes("x.sav", "");
        fixtures::writeBytes("B.SAV", "");
        QVERIFY(QDir().mkdir("folder.sav"));
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        QVERIFY(game.enabled()); // the board stays usable
        QCOMPARE(picker->caption(), QStringLiteral("Load Saved Game"));
        QCOMPARE(entries(picker->levels), (QStringList{"B.SAV", "x.sav"}));
        picker->levels.setSelected(1, true);
        QCOMPARE(picker->caption(), QStringLiteral("Load Saved Game: x.sav"));
        picker->cancel_Click();
    }

    // The board can still be pressed while the saved-game picker is open, so the picker opens
    // beside the game's window, leaving all of it in view.
    void savedGamePickerBesideTheBoard_data() { fixtures::addOwnerSides(); }
    void savedGamePickerBesideTheBoard()
    {
        QFETCH(int, side);
        game::frmquenchwick window;
        window.show();
        fixtures::moveToSide(window, side);
        chooseMenuEntry(window, "Load Game");
        fixtures::verifyBesideOwner(*window.frmloadgame.get(), window);
        window.frmloadgame.get()->cancel_Click();
    }

    // "Load Game" while the saved-game picker is open brings it to the front without reading the folder again.
    void savedGamePickerReopenKeepsList()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        fixtures::writeBytes("later.sav", "");
        chooseMenuEntry(game, "Load Game");
        QCOMPARE(game.frmloadgame.get(), picker);
        QCOMPARE(picker->levels.listCount(), 0);
        picker->cancel_Click();
        chooseMenuEntry(game, "Load Game");
        QCOMPARE(game.frmloadgame.get()->levels.listCount(), 1);
        game.frmloadgame.get()->cancel_Click();
    }

    // During play the saved-game picker holds the clock, and OK loads, restarts the clock and closes.
    void savedGamePickerDuringPlay()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.savename = "kept";
        QVERIFY(game.savegame());
        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        QVERIFY(!game.tmr.enabled());
        picker->levels.setSelected(0, true);
        picker->Ok_Click();
        QVERIFY(!game.frmloadgame.get());
        QVERIFY(game.tmr.enabled());
    }

    // A win while the saved-game picker is open, both offers declined, ends the play: Cancel then
    // leaves the clock stopped, and neither time nor score counts on.
    void savedGamePickerAfterWinWhileOpen()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        QCOMPARE(picker->paused, qint16(1));
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        QVERIFY(!game.a1.enabled());

        picker->cancel_Click();
        QCOMPARE(picker->paused, qint16(0));
        QVERIFY(!game.tmr.enabled());
        QVERIFY(!fireTimer(game.tmr));
        QCOMPARE(game.Sb.panelText(4), QStringLiteral("0"));
    }

    // After a declined win the clock is off: the picker does not hold it, OK loads and stays open until Cancel.
    void savedGamePickerAfterDeclinedWin()
    {
        fixtures::writeLevel("level1.lev", fixtures::level(oneMoveLevel));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.savename = "before";
        QVERIFY(game.savegame());
        harness.answerer.queue(Answer::Ok);
        harness.answerer.queue(Answer::No);
        game.a1_Click();
        QVERIFY(!game.tmr.enabled());

        chooseMenuEntry(game, "Load Game");
        files::frmloadgame *picker = game.frmloadgame.get();
        QCOMPARE(picker->paused, qint16(0));
        picker->levels.setSelected(0, true);
        QTest::mouseClick(picker->OK.widget(), Qt::LeftButton);
        QCOMPARE(game.frmloadgame.get(), picker);
        QVERIFY(game.tmr.enabled());
        QVERIFY(game.a1.enabled());
        picker->cancel_Click();
        QVERIFY(!game.frmloadgame.get());
        QVERIFY(game.tmr.enabled());
    }

    // "Save Game" does nothing unless a level is being played.
    void saveGameOnlyDuringPlay()
    {
        game::frmquenchwick game;
        game.show();
        chooseMenuEntry(game, "Save Game");
        QVERIFY(!game.levelname.get());
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        QVERIFY(game.levelname.get());
        game.levelname.get()->Command2_Click();
    }

    // The name prompt: its layout, its caption following the text, and holding the clock.
    void namePromptCaptionAndClock()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        QCOMPARE(prompt->caption(), QStringLiteral("Save Game"));
        QCOMPARE(prompt->widget()->size(), QSize(470, 31));
        QCOMPARE(prompt->name.caption(), QStringLiteral("Name:"));
        QCOMPARE(prompt->Command1.caption(), QStringLiteral("Ok"));
        QCOMPARE(prompt->Command2.caption(), QStringLiteral("Cancel"));
        QVERIFY(!game.enabled());
        QVERIFY(!game.tmr.enabled());
        QTest::keyClicks(prompt->Text1.widget(), "abc");
        QCOMPARE(prompt->caption(), QStringLiteral("Save Game: abc"));
        prompt->Text1.setText("");
        QCOMPARE(prompt->caption(), QStringLiteral("Save Game"));
        QTest::mouseClick(prompt->Command2.widget(), Qt::LeftButton);
        QVERIFY(!game.levelname.get());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QVERIFY(QDir().entryList({"*.sav"}).isEmpty());
    }

    // Ok with a name writes it, and leaves the main window enabled with the clock running again.
    void namePromptWrites()
    {
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        QTest::keyClicks(prompt->Text1.widget(), "abc");
        QTest::mouseClick(prompt->Command1.widget(), Qt::LeftButton);
        QVERIFY(QFileInfo("abc.sav").isFile());
        QCOMPARE(game.savename, QStringLiteral("abc"));
        QVERIFY(!game.levelname.get());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
    }

    // Ok writes the game before it gives the main window the focus: a save that fails is
    // told while the focus is still to come, and the main window has it afterwards.
    void namePromptSavesBeforeFocus()
    {
        QVERIFY(QDir().mkdir("taken.sav"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        QTRY_VERIFY(game.levelname.get()->widget()->isActiveWindow());
        bool activeAtMessage = true;
        const tk::testing::Answerer previous = tk::testing::setMessageBoxAnswerer([&](const tk::MessageBoxRequest &) {
            QCoreApplication::processEvents();
            activeAtMessage = game.widget()->isActiveWindow();
            return Answer::Ok;
        });
        game.levelname.get()->Text1.setText("taken");
        game.levelname.get()->command1_Click();
        tk::testing::setMessageBoxAnswerer(previous);
        QVERIFY(!activeAtMessage);
        QTRY_VERIFY(game.widget()->isActiveWindow());
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
    }

    // An empty name, or one that is not a plain file name, is refused: the prompt stays open
    // and a file that name points to is left as it was.
    void namePromptRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Please enter a name";
        QTest::newRow("separator") << "../escape"
                                   << "/";
        QTest::newRow("into a folder") << "sub/earlier"
                                       << "/";
        QTest::newRow("dot") << "."
                             << "\".\"";
        QTest::newRow("dot dot") << ".."
                                 << "begin with \".\"";
        // The picker would never list a hidden file.
        QTest::newRow("leading dot") << ".hidden"
                                     << "begin with \".\"";
        // A name pasted with its line break would split the file's name line.
        QTest::newRow("line break") << "nl\nname"
                                    << "line break";
        QTest::newRow("CR at the end") << "name\r"
                                       << "control character";
        // Each would split a list's line, or make the name show as another.
        QTest::newRow("line separator") << "a\u2028b"
                                        << "separator";
        QTest::newRow("paragraph separator") << "a\u2029b"
                                             << "separator";
        QTest::newRow("right-to-left override") << "evil\u202Eabc"
                                                << "direction";
        QTest::newRow("left-to-right embedding") << "a\u202Ab"
                                                 << "direction";
        QTest::newRow("first strong isolate") << "a\u2068b"
                                              << "direction";
        QTest::newRow("pop directional isolate") << "a\u2069b"
                                                 << "direction";
        QTest::newRow("right-to-left mark") << "a\u200Fb"
                                            << "direction";
        // Each takes no room, so the name would show as another: a refusal that says so.
        QTest::newRow("zero-width space") << "a\u200Bb"
                                          << "takes no room";
        QTest::newRow("zero-width non-joiner") << "a\u200Cb"
                                               << "takes no room";
        QTest::newRow("zero-width joiner") << "a\u200Db"
                                           << "takes no room";
        QTest::newRow("word joiner") << "a\u2060b"
                                     << "takes no room";
        QTest::newRow("zero-width no-break space") << "a\uFEFFb"
                                                   << "takes no room";
    }
    void namePromptRefusals()
    {
        const fixtures::Deadline deadline;
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(QDir().mkdir("sub"));
        fixtures::writeBytes("sub/earlier.sav", "an earlier game\r\n");
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        chooseMenuEntry(game, "Save Game");
        files::levelname *prompt = game.levelname.get();
        prompt->Text1.setText(typed);
        // The caption shows the name as the windows show names: what is refused shows as it is.
        QCOMPARE(prompt->caption(), typed.isEmpty() ? "Save Game" : "Save Game: " + files::shownName(typed));
        QVERIFY(!prompt->caption().contains(u'\u202E') && !prompt->caption().contains(u'\n'));
        harness.answerer.queue(Answer::Ok);
        prompt->command1_Click();
        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
        QCOMPARE(shown.title, QStringLiteral("quenchwick"));
        QCOMPARE(game.levelname.get(), prompt);
        QVERIFY(!game.tmr.enabled());
        QCOMPARE(QDir().entryList({"*.sav"}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir("..").entryList({"escape*"}), QStringList());
        QCOMPARE(QDir("sub").entryList(QDir::Files), QStringList{"earlier.sav"});
        QFile earlier("sub/earlier.sav");
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier game\r\n"));
        prompt->Command2_Click();
    }

    // A folder that cannot be listed gives an empty list and a message; the picker stays usable.
    void unlistableFolder()
    {
        game::frmquenchwick game;
        game.show();
        harness.removeFolder();
        harness.answerer.queue(Answer::Ok);
        chooseMenuEntry(game, "Load Level");
        QVERIFY(harness.answerer.takeShown().text.contains("cannot be listed"));
        QCOMPARE(game.frmLoadLevel.get()->levels.listCount(), 0);
        game.frmLoadLevel.get()->cancel_Click();
        QVERIFY(game.enabled());
    }

    // Ten thousand files fill the list within a second of processor time, in a checked build
    // too (a tenth of that in a plain one): nothing that grows faster than the list. The
    // wall clock of a loaded test machine says more of its neighbours than of us.
    void manyFiles()
    {
        for (int i = 0; i < 10000; ++i)
            fixtures::writeBytes(QStringLiteral("many%1.lev").arg(i), "");
        game::frmquenchwick game;
        game.show();
        const std::clock_t start = std::clock();
        chooseMenuEntry(game, "Load Level");
        const qint64 elapsed = qint64(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
        files::frmLoadLevel *picker = game.frmLoadLevel.get();
        QCOMPARE(picker->levels.listCount(), 10002);
        QCOMPARE(picker->levels.list(1), QStringLiteral("many0.lev"));
        QCOMPARE(picker->levels.list(2), QStringLiteral("many1.lev"));
        QCOMPARE(picker->levels.list(11), QStringLiteral("many10.lev"));
        qInfo("listed %d files in %lld ms", picker->levels.listCount(), elapsed);
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        picker->cancel_Click();
    }

    // An entry that is no ordinary file by the time OK is pressed is refused with a message
    // that names it; the game and the open picker stay as they were.
    void chosenEntryNoLongerAFile_data()
    {
        QTest::addColumn<bool>("savedGame");
        QTest::addColumn<QString>("target");
        QTest::newRow("level picker, a device") << false << "/dev/zero";
        QTest::newRow("level picker, a folder") << false << "folder";
        QTest::newRow("saved-game picker, a device") << true << "/dev/zero";
    }
    void chosenEntryNoLongerAFile()
    {
        QFETCH(bool, savedGame);
        QFETCH(QString, target);
        QVERIFY(QDir().mkdir("folder"));
        game::frmquenchwick game;
        game.show();
        pressGameButton(game);
        game.savename = "changed";
        QVERIFY(game.savegame());
        game.c3_Click();

        chooseMenuEntry(game, savedGame ? "Load Game" : "Load Level");
        files::FilePicker *picker = savedGame ? static_cast<files::FilePicker *>(game.frmloadgame.get())
                                              : game.frmLoadLevel.get();
        const QString chosen = savedGame ? "changed.sav" : "other.lev";
        picker->levels.setSelected(indexOf(picker->levels, chosen), true);
        QVERIFY(QFile::remove(chosen));
        QVERIFY(QFile::link(target, chosen));
        const fixtures::Snapshot before(game);
        harness.answerer.queue(Answer::Ok);
        picker->Ok_Click();

        const tk::MessageBoxRequest shown = harness.answerer.takeShown();
        QVERIFY2(shown.text.contains('"' + chosen + '"') && shown.text.contains("not an ordinary file"),
                 qPrintable(shown.text));
        QCOMPARE(fixtures::Snapshot(game), before);
        QVERIFY(picker->isOpen());
        picker->cancel_Click();
    }

    // A file that goes between the listing and OK is a missing file: the all-lit board in the
    // current colours, the clock from 1, the level number kept, and no message.
    void chosenFileGoneBeforeOk_data()
    {
        QTest::addColumn<bool>("savedGame");
        QTest::newRow("level picker") << false;
        QTest::newRow("saved-game picker") << true;
    }
    void chosenFileGoneBeforeOk()
    {
        QFETCH(bool, savedGame);
        fixtures::writeLevel("level3.lev", fixtures::level(sample, "rl2"));
        game::frmquenchwick game;
        game.show();
        game.loads = 3;
        pressGameButton(game);
        game.savename = "gone";
        QVERIFY(game.savegame());
        game.loads = 7;
        game.c3_Click();
        fireTimer(game.tmr);

        chooseMenuEntry(game, savedGame ? "Load Game" : "Load Level");
        files::FilePicker *picker = savedGame ? static_cast<files::FilePicker *>(game.frmloadgame.get())
                                              : game.frmLoadLevel.get();
        const QString chosen = savedGame ? "gone.sav" : "other.lev";
        picker->levels.setSelected(indexOf(picker->levels, chosen), true);
        QVERIFY(QFile::remove(chosen));
        picker->Ok_Click();

        QCOMPARE(harness.answerer.shown().size(), 0);
        QCOMPARE(boardOf(game), QStringList(5, "OOOOO"));
        QCOMPARE(game.a1.backColor(), tk::ColorValue(0x0000FF));
        QCOMPARE(game.seconds, 1);
        QCOMPARE(game.moves, 1);
        QCOMPARE(game.loads, qint16(7));
        QVERIFY(game.enabled());
        QVERIFY(game.tmr.enabled());
        QCOMPARE(game.tmr.interval(), 1000);
        QVERIFY(!game.frmLoadLevel.get() && !game.frmloadgame.get());
    }
};

QTEST_MAIN(tst_FilePickers)
#include "tst_filepickers.moc"
