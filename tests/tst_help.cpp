// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpcontents.h"
#include "game/help/helpfile.h"
#include "game/help/helpseam.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/window.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using tk::Buttons;
using tk::Icon;
using tk::MessageBoxRequest;

namespace {

const QString pageMarkdown = QStringLiteral("# Quenchwick help\n\nPress a **cell**.\n");
const QString pageText = QStringLiteral("Quenchwick help\nPress a cell.");

tk::Window makeOwner(const QString &caption)
{
    return tk::Window(caption, {4275, 4290}, {});
}

bool helpWindowShown()
{
    return help::helpWindow() && help::helpWindow()->widget()->isVisible();
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init()
    {
        // Some tests speak for the editor.
        tk::setProgramTitle(QStringLiteral("quenchwick"));
        harness.enterNewFolder();
    }

    void cleanup()
    {
        help::testing::setHelpEngineFault(std::nullopt);
        harness.checkLeftClean();
        // The help window goes with the window that asked for it.
        QVERIFY(!help::helpWindow());
    }

    // With an empty help file name no help call is made, and the message carries the window's caption.
    void emptyNameMessage_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("programTitle");
        QTest::newRow("game") << QStringLiteral("Quenchwick") << QStringLiteral("quenchwick");
        QTest::newRow("editor") << QStringLiteral("Level Editor") << QStringLiteral("Quenchwick Editor");
    }
    void emptyNameMessage()
    {
        QFETCH(QString, caption);
        QFETCH(QString, programTitle);
        tk::setProgramTitle(programTitle);
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        // A help call would now be reported as a second, unexpected message.
        help::testing::setHelpEngineFault(QStringLiteral("The help engine cannot be reached."));
        tk::Window owner = makeOwner(caption);

        harness.answerer.queue(tk::Answer::Ok);
        help::openContents(owner, QString());
        QCOMPARE(harness.answerer.shown().size(), 1);
        QCOMPARE(harness.answerer.takeShown(),
                 (MessageBoxRequest{QStringLiteral("Unable to display Help Contents. There is no Help "
                                                   "associated with this project."),
                                    caption, Buttons::Ok, Icon::Information}));
        QVERIFY(!help::helpWindow());
    }

    // A help call that fails is reported in the words of its error, with the program's title and no icon.
    void failingCallReported_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("programTitle");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("game") << QStringLiteral("Quenchwick") << QStringLiteral("quenchwick")
                              << QStringLiteral("help.hlp");
        QTest::newRow("editor") << QStringLiteral("Level Editor") << QStringLiteral("Quenchwick Editor")
                                << QStringLiteral("HELP.HLP");
    }
    void failingCallReported()
    {
        QFETCH(QString, caption);
        QFETCH(QString, programTitle);
        QFETCH(QString, helpFile);
        tk::setProgramTitle(programTitle);
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        const QString description = QStringLiteral("Help engine %1 is not there.").arg(caption);
        help::testing::setHelpEngineFault(description);
        tk::Window owner = makeOwner(caption);

        harness.answerer.queue(tk::Answer::Ok);
        help::openContents(owner, helpFile);
        QCOMPARE(harness.answerer.takeShown(),
                 (MessageBoxRequest{description, programTitle, Buttons::Ok, Icon::None}));
        QVERIFY(!help::helpWindow());
    }

    // Only an engine that cannot be reached makes the call fail; its description is the result.
    void callFailsOnlyWhenEngineUnreachable()
    {
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());

        help::testing::setHelpEngineFault(QStringLiteral("unreachable"));
        QCOMPARE(help::WinHelp(owner, QStringLiteral("help.hlp"), help::HELP_CONTENTS, 0).value_or(QString()),
                 QStringLiteral("unreachable"));
        QVERIFY(!help::helpWindow());

        help::testing::setHelpEngineFault(std::nullopt);
        QVERIFY(!help::WinHelp(owner, QStringLiteral("help.hlp"), help::HELP_CONTENTS, 0));
        QVERIFY(helpWindowShown());
    }

    // The help file is found in the working directory whatever the case of its name.
    void caseInsensitiveLookup_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("asked");
        QTest::newRow("editor's name, game's file") << QStringLiteral("help.hlp") << QStringLiteral("HELP.HLP");
        QTest::newRow("game's name, game's file") << QStringLiteral("help.hlp") << QStringLiteral("help.hlp");
        QTest::newRow("game's name, capital file") << QStringLiteral("HELP.HLP") << QStringLiteral("help.hlp");
        QTest::newRow("mixed case") << QStringLiteral("Help.Hlp") << QStringLiteral("HELP.HLP");
    }
    void caseInsensitiveLookup()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, asked);
        fixtures::writeBytes(onDisk, pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Level Editor"));

        help::openContents(owner, asked);
        QVERIFY(helpWindowShown());
        QCOMPARE(help::helpWindow()->contents().text(), pageText);
        QCOMPARE(help::helpWindow()->file(), QFileInfo(onDisk).absoluteFilePath());
    }

    // Where names differ only in case, the exact name wins; the one help window shows the file asked for.
    void exactNameWins()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), "# small letters\n");
        fixtures::writeBytes(QStringLiteral("HELP.HLP"), "# capitals\n");
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));

        help::openContents(owner, QStringLiteral("HELP.HLP"));
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window);
        QCOMPARE(window->contents().text(), QStringLiteral("capitals"));
        help::openContents(owner, QStringLiteral("help.hlp"));
        QCOMPARE(help::helpWindow(), window);
        QCOMPARE(window->contents().text(), QStringLiteral("small letters"));
    }

    // A help file that is not there gives the help engine's message naming it; the call itself succeeds.
    void missingFileMessage_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("present");
        QTest::newRow("game, empty folder") << QStringLiteral("help.hlp") << QString();
        QTest::newRow("editor, empty folder") << QStringLiteral("HELP.HLP") << QString();
        QTest::newRow("another extension") << QStringLiteral("help.hlp") << QStringLiteral("help.txt");
        QTest::newRow("a longer name") << QStringLiteral("HELP.HLP") << QStringLiteral("help.hlp.bak");
    }
    void missingFileMessage()
    {
        QFETCH(QString, asked);
        QFETCH(QString, present);
        if (!present.isEmpty())
            fixtures::writeBytes(present, pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));

        harness.answerer.queue(tk::Answer::Ok);
        QVERIFY(!help::WinHelp(owner, asked, help::HELP_CONTENTS, 0));
        QCOMPARE(harness.answerer.takeShown(),
                 (MessageBoxRequest{QStringLiteral("The help file \"%1\" could not be found.").arg(asked),
                                    QStringLiteral("quenchwick"), Buttons::Ok, Icon::None}));
        QVERIFY(!helpWindowShown());
    }

    // A folder of the help file's name is no help file.
    void folderIsNoHelpFile()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("help.hlp")));
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        harness.answerer.queue(tk::Answer::Ok);
        help::openContents(owner, QStringLiteral("HELP.HLP"));
        QCOMPARE(harness.answerer.takeShown().text,
                 QStringLiteral("The help file \"HELP.HLP\" could not be found."));
        QVERIFY(!helpWindowShown());
    }

    // A help file too long to lay out is refused with the help engine's message naming it.
    void overlongFileRefused_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at the limit") << help::maxHelpFileBytes << true;
        QTest::newRow("one byte more") << help::maxHelpFileBytes + 1 << false;
    }
    void overlongFileRefused()
    {
        QFETCH(qint64, size);
        QFETCH(bool, shown);
        const QByteArray paragraph = "Press a cell to flip it and its neighbours.\n\n";
        QByteArray page = paragraph.repeated(int(size / paragraph.size()) + 1);
        page.truncate(size);
        fixtures::writeBytes(QStringLiteral("help.hlp"), page);
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        if (!shown)
            harness.answerer.queue(tk::Answer::Ok);
        help::openContents(owner, QStringLiteral("HELP.HLP"));
        QCOMPARE(helpWindowShown(), shown);
        if (!shown) {
            QCOMPARE(harness.answerer.takeShown().text,
                     QStringLiteral("The help file \"HELP.HLP\" could not be read."));
        }
    }

    // Asking again while the help window is open brings the same window to the front, read once.
    void secondCallRaisesSameWindow()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        help::openContents(owner, QStringLiteral("help.hlp"));
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window);

        fixtures::writeBytes(QStringLiteral("help.hlp"), "# changed on disk\n");
        owner.show();
        QTRY_COMPARE(QApplication::activeWindow(), owner.widget());
        help::openContents(owner, QStringLiteral("help.hlp"));
        QCOMPARE(help::helpWindow(), window);
        QVERIFY(window->widget()->isVisible());
        QCOMPARE(window->contents().text(), pageText);
        QTRY_COMPARE(QApplication::activeWindow(), window->widget());
        owner.close();
    }

    // A help window that the player minimised comes back, and to the front, on the next call.
    void minimisedWindowComesBack()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        owner.show();
        help::openContents(owner, QStringLiteral("help.hlp"));
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window);
        window->widget()->showMinimized();
        QVERIFY(window->widget()->isMinimized());
        owner.show();
        QTRY_COMPARE(QApplication::activeWindow(), owner.widget());

        help::openContents(owner, QStringLiteral("help.hlp"));
        QCOMPARE(help::helpWindow(), window);
        QVERIFY(!window->widget()->isMinimized());
        QVERIFY(window->widget()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), window->widget());
        owner.close();
    }

    // A pipe or a device named like the help file, or a link to one, is no help file: it is
    // never opened, so nothing waits for a writer, and it is told as a missing file.
    void pipeIsNoHelpFile_data()
    {
        QTest::addColumn<QString>("made");
        for (const QString &kind : fixtures::noFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void pipeIsNoHelpFile()
    {
        QFETCH(QString, made);
        fixtures::makeNoFile(QStringLiteral("help.hlp"), made);
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        harness.answerer.queue(tk::Answer::Ok);
        help::openContents(owner, QStringLiteral("help.hlp"));
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("The help file \"help.hlp\" could not be found."));
        QVERIFY(!helpWindowShown());
    }

    // A help window that the player closed opens again, the same window, on the next call.
    void closedWindowOpensAgain()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Level Editor"));
        help::openContents(owner, QStringLiteral("HELP.HLP"));
        help::HelpWindow *window = help::helpWindow();
        QVERIFY(window);
        window->widget()->close(); // the close box
        QVERIFY(!window->isOpen());
        help::openContents(owner, QStringLiteral("HELP.HLP"));
        QCOMPARE(help::helpWindow(), window);
        QVERIFY(window->isOpen());
        QVERIFY(window->widget()->isVisible());
    }

    // Commands other than the contents page are not served: nothing opens and nothing fails.
    void otherCommandsNotServed()
    {
        fixtures::writeBytes(QStringLiteral("help.hlp"), pageMarkdown.toUtf8());
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        const int helpQuit = 2;
        QVERIFY(!help::WinHelp(owner, QStringLiteral("help.hlp"), helpQuit, 0));
        QVERIFY(!help::helpWindow());
    }

    // The help file we ship opens under both programs' names and reads as formatted text.
    void shippedHelpFile_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::newRow("game") << QStringLiteral("help.hlp");
        QTest::newRow("editor") << QStringLiteral("HELP.HLP");
    }
    void shippedHelpFile()
    {
        QFETCH(QString, asked);
        const QString shipped = QFINDTESTDATA("../data/help.hlp");
        QVERIFY(!shipped.isEmpty());
        QVERIFY(QFile::copy(shipped, QStringLiteral("help.hlp")));
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));

        help::openContents(owner, asked);
        QVERIFY(helpWindowShown());
        const auto *browser = qobject_cast<QTextBrowser *>(help::helpWindow()->contents().widget());
        QVERIFY(browser);
        QCOMPARE(browser->document()->firstBlock().blockFormat().headingLevel(), 1);
        int headings = 0;
        for (QTextBlock block = browser->document()->firstBlock(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0)
                ++headings;
            QVERIFY2(!block.text().startsWith(QLatin1Char('#')), qPrintable(block.text()));
            QVERIFY2(!block.text().contains(QStringLiteral("**")), qPrintable(block.text()));
        }
        QVERIFY(headings > 2);
    }
};

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
