// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpcontents.h"
#include "game/help/helpfile.h"
#include "game/help/helppicture.h"
#include "game/help/helpseam.h"
#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "game/toolkit/messagebox.h"
#include "game/toolkit/window.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"
#include "tests/support/testbench.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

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

// A PNG of 4 × 4 pixels, or, patched, one whose header claims `width` × `height`.
QByteArray png(quint32 width = 0, quint32 height = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    if (width != 0) {
        // IHDR's width and height, then its checksum over type and data.
        qToBigEndian(width, bytes.data() + 16);
        qToBigEndian(height, bytes.data() + 20);
        quint32 crc = 0xFFFFFFFF;
        for (int i = 12; i < 29; ++i) {
            crc ^= quint8(bytes[i]);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        qToBigEndian(~crc, bytes.data() + 29);
    }
    return bytes;
}

// Opens "name" for writing as soon as a reader waits on it, if it is a pipe, so that a reader
// stuck on it goes on; tells whether one did.
class PipeWatch {
public:
    explicit PipeWatch(const QString &name)
        : m_name(QFile::encodeName(name)), m_thread([this] {
              while (!m_done) {
                  const int end = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
                  if (end >= 0) {
                      m_readerWaited = true;
                      ::close(end);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {}
    ~PipeWatch()
    {
        m_done = true;
        m_thread.join();
    }
    bool readerWaited() const { return m_readerWaited; }

private:
    QByteArray m_name;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_readerWaited = false;
    std::thread m_thread;
};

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
        QCOMPARE(harness.answerer.takeShown(), (MessageBoxRequest{description, programTitle, Buttons::Ok, Icon::None}));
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
        QCOMPARE(harness.answerer.takeShown().text, QStringLiteral("The help file \"HELP.HLP\" could not be found."));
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

    // A picture the page names is shown only when it is an ordinary file of the help file's
    // folder, named without a folder part, no link, within the limits; in place of any other
    // stands a note that says why. None is opened to wait for a writer or read without end.
    void picturesAreGuarded_data()
    {
        QTest::addColumn<QString>("name"); // as the page writes it
        QTest::addColumn<QString>("file"); // where the test puts what it makes
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("why"); // empty when the picture is shown
        QTest::newRow("picture") << "pic.png"
                                 << "pic.png"
                                 << "picture"
                                 << "";
        QTest::newRow("name with an escape") << "my%20pic.png"
                                             << "my pic.png"
                                             << "picture"
                                             << "";
        for (const QString &kind : fixtures::noFileKinds())
            QTest::newRow(qPrintable(kind)) << "pic.png"
                                            << "pic.png" << kind << "it is not an ordinary file";
        QTest::newRow("link to a picture") << "pic.png"
                                           << "pic.png"
                                           << "link"
                                           << "it is a link to another file";
        QTest::newRow("missing") << "pic.png"
                                 << "other.png"
                                 << "picture"
                                 << "No such file or directory";
        QTest::newRow("in a folder below") << "sub/pic.png"
                                           << "sub/pic.png"
                                           << "picture"
                                           << "it is not a file of the help file's folder";
        QTest::newRow("in the folder above") << "../pic.png"
                                             << "pic.png"
                                             << "picture"
                                             << "it is not a file of the help file's folder";
        QTest::newRow("absolute") << "/dev/zero"
                                  << "pic.png"
                                  << "picture"
                                  << "it is not a file of the help file's folder";
        QTest::newRow("file address") << "file:pic.png"
                                      << "pic.png"
                                      << "picture"
                                      << "it is not a file of the help file's folder";
        QTest::newRow("larger than the limit") << "pic.png"
                                               << "pic.png"
                                               << "large"
                                               << "it is larger than 2 MB";
        QTest::newRow("more pixels than the limit") << "pic.png"
                                                    << "pic.png"
                                                    << "huge"
                                                    << "pixels";
        QTest::newRow("no picture") << "pic.png"
                                    << "pic.png"
                                    << "text"
                                    << "it is no picture that can be shown";
    }
    void picturesAreGuarded()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, made);
        QFETCH(QString, why);
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        if (made == "picture")
            fixtures::writeBytes(file, png());
        else if (made == "large")
            fixtures::writeBytes(file, png() + QByteArray(help::maxPictureBytes, '\0'));
        else if (made == "huge")
            fixtures::writeBytes(file, png(20000, 20000));
        else if (made == "text")
            fixtures::writeBytes(file, "# not a picture\n");
        else if (made == "link") {
            fixtures::writeBytes(QStringLiteral("sub/target.png"), png());
            QVERIFY(QFile::link(QStringLiteral("sub/target.png"), file));
        } else
            fixtures::makeNoFile(file, made);
        fixtures::writeBytes(QStringLiteral("help.hlp"),
                             "# Help\n\nBefore ![a picture](" + name.toUtf8() + ") after.\n");

        const PipeWatch watch(made.contains("pipe") ? file + (made == "pipe" ? "" : ".pipe") : QString());
        tk::Window owner = makeOwner(QStringLiteral("Quenchwick"));
        help::openContents(owner, QStringLiteral("help.hlp"));
        QVERIFY(helpWindowShown());
        QTextBrowser *browser = qobject_cast<QTextBrowser *>(help::helpWindow()->contents().widget());
        // Laid out, as the window is for the screen.
        QVERIFY(browser->document()->size().height() > 0);
        QVERIFY(!watch.readerWaited());
        const QString text = help::helpWindow()->contents().text();
        if (why.isEmpty()) {
            QVERIFY2(!text.contains("not shown"), qPrintable(text));
            QCOMPARE(browser->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size(),
                     QSize(4, 4));
        } else {
            const QString note = QStringLiteral("[The picture \"%1\" is not shown: ").arg(name);
            QVERIFY2(text.contains(note) && text.contains(why + "."), qPrintable(text));
        }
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
