// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// Run once for each language, with the locale set as a player's desktop sets it: the windows
// take their texts from the system's language, the English run keeps every text as written,
// and each text fits where its English one stands.
#include "editor/frmcolor.h"
#include "editor/frmopenlevel.h"
#include "editor/levelname.h"
#include "files/windows/frmloadgame.h"
#include "files/windows/frmloadlevel.h"
#include "files/windows/levelname.h"
#include "game/makeboard/makeboardprompt.h"
#include "engine/win.h"
#include "game/about/frmabout.h"
#include "game/help/winhelp.h"
#include "game/help/helpwindow.h"
#include "board/cellspeech.h"
#include "board/pressspeech.h"
#include "board/words.h"
#include "game/toolkit/program.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/testbench.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

using about::frmabout;
using game::frmbestresults;
using game::frmquenchwick;

namespace {

// What a run in each language shows: the game's first toolbar button, the editor's Save,
// the start board's verdict, a win's box, the question after it and a cell as read aloud;
// a message box's Yes, and a menu entry's keys, which Qt words; what a press in a corner
// says, a cell alone and two together taking their forms, and the first button's tip.
struct Shown {
    QString game, save, verdict, win, again, cell, yes, key, press, tip;
};

const std::map<QString, Shown> expected{
    {QString(),
     {"Game", "Save", "Can be won in 15 presses", "You win!! Your score was 2318", "Play again?", "a3, lit", "&Yes",
      "Ctrl+Shift+Z", "a1 lit; a2, b1 dark; 1 lit", "Game (Alt+G opens its menu)"}},
    {"de",
     {"Spiel", "Speichern", "Lösbar mit 15 Klicks", "Gewonnen!! Ihre Punktzahl: 2.318", "Noch einmal spielen?",
      "a3, leuchtend", "&Ja", "Strg+Umschalt+Z", "a1 leuchtend; a2, b1 dunkel; 1 leuchtet",
      "Spiel (Alt+S öffnet das Menü)"}},
    {"fr",
     {"Partie", "Enregistrer", "Gagnable en 15 clics", "Gagné\u00a0!! Votre score\u00a0: 2\u202f318", "Rejouer\u00a0?",
      "a3, allumée", "&Oui", "Ctrl+Maj+Z", "a1 allumée; a2, b1 éteintes; 1 allumée", "Partie (Alt+P ouvre son menu)"}},
};

// The text a control shows, without the mark of its access key.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QString(button->text()).remove(QLatin1Char('&'));
    return {};
}

// Every text of the window's controls that its room cuts, with the room it needs; a table
// whose columns, each as wide as its widest text, are wider together than the table.
QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    for (const QTableView *table : window->findChildren<QTableView *>()) {
        if (table->horizontalScrollBar()->maximum() > 0)
            cut << QStringLiteral("the columns of \"%1\" need %2 more pixels")
                       .arg(table->accessibleName())
                       .arg(table->horizontalScrollBar()->maximum());
    }
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = shownText(widget);
        if (text.isEmpty() || !widget->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        const QRect room = label ? label->contentsRect() : widget->rect().adjusted(3, 0, -3, 0);
        // A control that lies over a label's end hides the text the pen writes under it.
        for (const QWidget *sibling : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect over = sibling->geometry();
            const int written = widget->fontMetrics().horizontalAdvance(text);
            if (label && sibling != widget && sibling->isVisible() && over.intersects(widget->geometry())
                && over.left() > widget->x() && written > over.left() - widget->x() - room.left())
                cut << QStringLiteral("\"%1\" runs %2 pixels under the control beside it")
                           .arg(text)
                           .arg(written - (over.left() - widget->x() - room.left()));
        }
        const int flags = label && label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed = widget->fontMetrics().boundingRect(room, flags | Qt::AlignLeft | Qt::AlignTop, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("\"%1\" needs %2 x %3 of %4 x %5")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

// The help file shipped for the language, empty for English.
QByteArray shippedHelp(const QString &language)
{
    const QString file = language.isEmpty() ? QStringLiteral("help.hlp") : QStringLiteral("help_%1.hlp").arg(language);
    QFile shipped(QStringLiteral(QUENCHWICK_DATA_DIR "/") + file);
    return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

    fixtures::TestBench bench;
    QString m_language;

private slots:
    void initTestCase()
    {
        // The program's own start: the system's language, and the font the layouts fit.
        tk::startProgram(QStringLiteral("quenchwick"));
        m_language = language::current();
        QCOMPARE(m_language, qEnvironmentVariable("QUENCHWICK_EXPECTED_LANGUAGE"));
    }
    void init() { bench.enterNewFolder(); }
    void cleanup() { bench.checkLeftClean(); }

    // The main window, the editor, a win's boxes and a cell in the system's language; the
    // English run shows exactly the texts as written.
    void windowsSpeakTheLanguage()
    {
        if (!expected.count(m_language))
            QSKIP("no words of this language are known to the suite");
        const Shown &shown = expected.at(m_language);
        game::frmquenchwick game;
        game.show();
        QCOMPARE(game.Toolbar1.button(0).caption(), shown.game);
        QCOMPARE(game.Toolbar1.button(0).widget()->toolTip(), shown.tip);
        QCOMPARE(engine::winMessage(2318), shown.win);
        editor::frmtilewright editor;
        editor.show();
        QCOMPARE(editor.save.caption(), shown.save);
        QCOMPARE(editor.verdict.caption(), shown.verdict);
        QCOMPARE(board::spokenCell(2, board::lit), shown.cell);
        std::array<QString, board::cellCount> captions;
        captions.fill(board::dark);
        captions[0] = board::lit;
        QCOMPARE(board::spokenPress(std::array{0, 1, 5}, captions), shown.press);
        QStringList asked;
        engine::afterWin(
            1, [](const QString &) { return false; },
            [&asked](const QString &question) {
                asked << question;
                return false;
            });
        QCOMPARE(asked, QStringList{shown.again});
        QMessageBox box(QMessageBox::NoIcon, QString(), shown.again, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), shown.yes);
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText), shown.key);
    }

    // Every command of the editor has a key of the language's choosing, a letter of its
    // caption, each letter another, and Alt with it presses that command.
    void editorKeysFollowTheLanguage()
    {
        editor::frmtilewright editor;
        const std::vector<tk::CommandButton *> commands{&editor.colourlite, &editor.resetlite, &editor.colordark,
                                                        &editor.resetdark,  &editor.bgc,       &editor.rbg,
                                                        &editor.save,       &editor.exit,      &editor.help,
                                                        &editor.About,      &editor.Open,      &editor.Make};
        QStringList pressed;
        QSet<QChar> letters;
        for (tk::CommandButton *command : commands) {
            const QChar key = command->accessKey();
            QVERIFY2(!key.isNull(), qPrintable(command->caption()));
            QVERIFY2(!letters.contains(key.toCaseFolded()), qPrintable(command->caption()));
            letters.insert(key.toCaseFolded());
            command->onClick = [&pressed, command] { pressed << command->caption(); };
        }
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(editor.widget()));
        for (tk::CommandButton *command : commands) {
            pressed.clear();
            QTest::keySequence(editor.widget(), QKeySequence(QStringLiteral("Alt+") + command->accessKey().toUpper()));
            QTRY_COMPARE(pressed, QStringList{command->caption()});
        }
    }

    // Each of the game's toolbar buttons has a key of the language's choosing, Alt with a
    // letter of its caption, each letter another, that opens its menu; the help names it.
    void gameMenuKeysFollowTheLanguage()
    {
        const QString helpText = QString::fromUtf8(shippedHelp(m_language));
        QSet<QChar> letters;
        for (int index : {0, 1}) {
            game::frmquenchwick game;
            game.show();
            const tk::ToolbarButton &button = game.Toolbar1.button(index);
            const QKeySequence key = button.menuKey();
            const QString portable = key.toString(QKeySequence::PortableText);
            QVERIFY2(portable.startsWith(QStringLiteral("Alt+")) && portable.size() == 5, qPrintable(portable));
            const QChar letter = portable.back().toCaseFolded();
            QVERIFY2(button.caption().toCaseFolded().contains(letter), qPrintable(portable + u' ' + button.caption()));
            QVERIFY(!letters.contains(letter));
            letters.insert(letter);
            QVERIFY2(helpText.contains("**" + key.toString(QKeySequence::NativeText) + "**"), qPrintable(portable));
            QVERIFY(QTest::qWaitForWindowActive(game.widget()));
            // The menu runs a loop of its own until it closes; it is looked at once it is up.
            QMenu *menu = button.widget()->menu();
            bool opened = false;
            QTimer::singleShot(0, menu, [menu, &opened] {
                opened = menu->isVisible();
                menu->close();
            });
            QTest::keySequence(game.widget(), key);
            QVERIFY2(opened, qPrintable(portable));
        }
    }

    // The help in the player's language stands beside help.hlp, and the editor's Help opens
    // it at the editor's part, under its heading in that language; English keeps help.hlp.
    void helpInTheLanguage()
    {
        const QString file = m_language.isEmpty() ? QStringLiteral("help.hlp")
                                                  : QStringLiteral("help_%1.hlp").arg(m_language);
        // Another language's help beside it, which is never taken.
        for (const QString &name :
             {QStringLiteral("help.hlp"), QStringLiteral("help_de.hlp"), QStringLiteral("help_fr.hlp"), file})
            fixtures::writeBytes(name, "# Top\n\n" + name.toUtf8() + "\n");
        editor::frmtilewright editor;
        editor.show();
        QTest::mouseClick(editor.help.widget(), Qt::LeftButton);
        QVERIFY(help::helpWindow() && help::helpWindow()->widget()->isVisible());
        QCOMPARE(QFileInfo(help::helpWindow()->file()).fileName(), file);
        help::helpWindow()->close();
    }

    // The shipped help files are whole: each language's has a part for the editor under the
    // heading the editor looks for.
    void shippedHelpHasTheEditorsPart()
    {
        const QString heading = QStringLiteral("# ") + QCoreApplication::translate("help", "The level editor");
        QVERIFY(QString::fromUtf8(shippedHelp(m_language)).split(QLatin1Char('\n')).contains(heading));
    }

    // Each text of each window fits its control, in the font the programs take.
    void textsFitTheirRoom()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), "# Quenchwick\n");
        // Best Results lists the shipped levels, with their names.
        for (const QFileInfo &level :
             QDir(QStringLiteral(QUENCHWICK_DATA_DIR)).entryInfoList({QStringLiteral("*.lev")}))
            QVERIFY(QFile::copy(level.filePath(), level.fileName()));
        game::frmquenchwick game;
        game.show();
        QStringList cut = cutTexts(game.widget());
        // The pause cover, over level 1.
        fixtures::pressGameButton(game);
        fixtures::chooseMenuEntry(game, frmquenchwick::tr("Pause"));
        QVERIFY(game.pausecover.widget()->isVisible());
        cut << cutTexts(game.widget());
        editor::frmtilewright editor;
        editor.show();
        cut << cutTexts(editor.widget());
        // The widest verdict: every cell neither ON nor OFF, and each named.
        const auto cells = fixtures::cellsOf(editor);
        for (tk::CommandButton *cell : cells)
            cell->setCaption(QStringLiteral("x"));
        QTest::mouseClick(cells[0]->widget(), Qt::LeftButton);
        QVERIFY(editor.verdict.caption().contains(QStringLiteral("a1"))
                && editor.verdict.caption().contains(QStringLiteral("e5")));
        cut << cutTexts(editor.widget());
        // Each of the programs' other windows, opened over its owner and closed again.
        const auto check = [&cut](tk::Window &window) {
            window.show();
            cut << cutTexts(window.widget());
            window.close();
        };
        editor::frmcolor chooser(editor);
        check(chooser);
        editor::frmopenlevel openLevel(editor);
        check(openLevel);
        editor::levelname saveLevel(editor);
        check(saveLevel);
        frmabout about;
        check(about);
        files::frmLoadLevel loadLevel(game);
        check(loadLevel);
        files::frmloadgame loadGame(game);
        check(loadGame);
        files::levelname saveGame(game);
        check(saveGame);
        frmbestresults results(game);
        check(results);
        makeboard::MakeBoardPrompt prompt(game, {}, 8, [](int) {});
        check(prompt);
        help::HelpWindow helpWindow;
        check(helpWindow);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
