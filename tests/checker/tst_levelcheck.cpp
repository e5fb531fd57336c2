// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The level-pack checker, run as a pack author runs it: the real program, in a folder of levels.
#include "files/levelrecord.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/namefixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using fixtures::allDark;
using fixtures::loneCorner;
using fixtures::oneFromDark;

namespace {

struct Run {
    QStringList lines;
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

Run finished(QProcess &checker)
{
    if (!checker.waitForFinished(30000) || checker.exitStatus() != QProcess::NormalExit)
        return {};
    const QByteArray output = checker.readAllStandardOutput();
    QString text = QString::fromUtf8(output);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return {text.split(u'\n'), checker.exitCode(), output, checker.readAllStandardError()};
}

Run check(const QString &folder, const QStringList &files)
{
    QProcess checker;
    checker.setWorkingDirectory(folder);
    checker.start(QStringLiteral(QUENCHWICK_CHECK), files);
    return finished(checker);
}

// The checker run by the shell, for what a QProcess cannot hand over: arguments that are no
// UTF-8, a standard output that is closed.
Run checkInShell(const QString &folder, const QString &script)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(QUENCHWICK_CHECK)});
    return finished(shell);
}

// The usage as a run without files gives it, on its error output; noFiles checks what it tells.
QByteArray usageText()
{
    QProcess checker;
    checker.start(QStringLiteral(QUENCHWICK_CHECK), QStringList());
    return finished(checker).errors;
}

} // namespace

class tst_LevelCheck : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(QDir::setCurrent(folder.path()));
        fixtures::writeLevel(QStringLiteral("one.lev"), fixtures::level(oneFromDark));
        fixtures::writeLevel(QStringLiteral("dark.lev"), fixtures::level(allDark));
        fixtures::writeLevel(QStringLiteral("corner.lev"), fixtures::level(loneCorner));
        fixtures::writeLevel(QStringLiteral("neutral.lev"),
                             fixtures::level({"OOOOO", "OOOOO", "OOxOO", "OOOOO", "OOOOO"}));
        fixtures::writeBytes(QStringLiteral("short.lev"), "Short\r\nyl2\r\nbl4\r\n");
        QVERIFY(QDir().mkdir(QStringLiteral("folder.lev")));
        QVERIFY(QDir().mkdir(QStringLiteral("other")));
        fixtures::writeBytes(QStringLiteral("other/short.lev"), "Short\r\n");
        QCOMPARE(::mkfifo("pipe.lev", 0600), 0);
        QByteArray notes = "# Notes\n\nA pack of levels.\n";
        for (int line = 0; line < 30; ++line)
            notes += "- level " + QByteArray::number(line) + "\n";
        fixtures::writeBytes(QStringLiteral("notes.txt"), notes);
        fixtures::writeLevel(QStringLiteral("uncoloured.lev"), fixtures::level(oneFromDark, "YL2", "", "bl 4"));
        fixtures::writeLevel(QStringLiteral("nearly.lev"),
                             fixtures::level(oneFromDark, "zz", "bl4", "yl99999999999999999999"));
        fixtures::writeLevel(QStringLiteral("shade.lev"), fixtures::level(loneCorner, "yl2", "rl9", "gl3"));
        fixtures::writeSparseNameLevel(QStringLiteral("big.lev"), fixtures::level(oneFromDark), 4 << 20);
        QVERIFY(QFile::link(QStringLiteral("loop"), QStringLiteral("loop")));
        QVERIFY(QDir().mkdir(QStringLiteral("locked")));
        fixtures::writeLevel(QStringLiteral("locked/one.lev"), fixtures::level(oneFromDark));
        QVERIFY(QFile::setPermissions(QStringLiteral("locked"), QFileDevice::Permissions()));
    }

    void cleanupTestCase()
    {
        QVERIFY(QFile::setPermissions(QStringLiteral("locked"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // One line for each file, in the order given; the status says whether every file
    // can be read and won.
    void checksEachFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("status");
        QTest::newRow("winnable") << QStringList{"one.lev", "dark.lev"}
                                  << QStringList{"one.lev: Can be won in 1 press",
                                                 "dark.lev: Won as soon as it starts: every cell is already dark"}
                                  << 0;
        QTest::newRow("unwinnable among winnable")
            << QStringList{"one.lev", "corner.lev"}
            << QStringList{"one.lev: Can be won in 1 press",
                           "corner.lev: Cannot be won: no set of presses turns every cell dark"}
            << 1;
        QTest::newRow("neutral cell")
            << QStringList{"neutral.lev"}
            << QStringList{"neutral.lev: Cannot be won: cell c3 is neither ON nor OFF, so it never turns dark"} << 1;
        QTest::newRow("short file")
            << QStringList{"short.lev", "one.lev"}
            << QStringList{"short.lev: The level file \"short.lev\" cannot be played: the file ends after "
                           "line 3, and it should have 29 lines.",
                           "one.lev: Can be won in 1 press"}
            << 1;
        // Each line names the file by the path given, so one in another folder stays apart.
        QTest::newRow("short file in another folder")
            << QStringList{"other/short.lev"}
            << QStringList{"other/short.lev: The level file \"short.lev\" cannot be played: the file ends after line 1, "
                           "and it should have 29 lines."}
            << 1;
        QTest::newRow("missing file")
            << QStringList{"gone.lev"}
            << QStringList{"gone.lev: The level file \"gone.lev\" cannot be opened: No such file or directory."} << 1;
        // The game would play it as a board of neutral cells; it is no level at all.
        QTest::newRow("not a level file")
            << QStringList{"notes.txt"}
            << QStringList{"notes.txt: The file \"notes.txt\" is not a level file: none of lines 2 to 4 is a colour "
                           "code, and not every cell is ON or OFF."}
            << 1;
        // Colours the game does not know leave its colours as they were, which the pack's author
        // never chose: each such line is named with its text, and fails the pack.
        QTest::newRow("no colour codes, a board")
            << QStringList{"uncoloured.lev"}
            << QStringList{"uncoloured.lev: Can be won in 1 press; line 2, \"YL2\", is no colour code; line 3, \"\", is "
                           "no colour code; line 4, \"bl 4\", is no colour code"}
            << 1;
        QTest::newRow("near colour codes among good levels")
            << QStringList{"one.lev", "nearly.lev", "dark.lev"}
            << QStringList{"one.lev: Can be won in 1 press",
                           "nearly.lev: Can be won in 1 press; line 2, \"zz\", is no colour code; line 4, "
                           "\"yl99999999999999999999\", is no colour code",
                           "dark.lev: Won as soon as it starts: every cell is already dark"}
            << 1;
        QTest::newRow("shade past the darkest")
            << QStringList{"shade.lev"}
            << QStringList{"shade.lev: Cannot be won: no set of presses turns every cell dark; line 3, \"rl9\", is no "
                           "colour code"}
            << 1;
        // A folder on the way that cannot be entered says why.
        QTest::newRow("folder that cannot be entered")
            << QStringList{"loop/one.lev"}
            << QStringList{"loop/one.lev: The level file \"one.lev\" cannot be opened: Too many levels of symbolic links."}
            << 1;
        if (::geteuid() != 0) {
            QTest::newRow("folder without permission")
                << QStringList{"locked/one.lev"}
                << QStringList{"locked/one.lev: The level file \"one.lev\" cannot be opened: Permission denied."} << 1;
        }
        // Refused unread, as the game and the editor refuse it.
        QTest::newRow("file over 64 KiB")
            << QStringList{"big.lev"}
            << QStringList{"big.lev: The level file \"big.lev\" cannot be played: it is larger than 64 KiB, far larger "
                           "than any level or saved game."}
            << 1;
        // Neither is read: a pipe would wait for a writer for ever.
        QTest::newRow("folder and pipe")
            << QStringList{"folder.lev", "pipe.lev"}
            << QStringList{"folder.lev: The level file \"folder.lev\" cannot be opened: it is not an ordinary file.",
                           "pipe.lev: The level file \"pipe.lev\" cannot be opened: it is not an ordinary file."}
            << 1;
    }
    void checksEachFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, lines);
        QFETCH(int, status);
        const Run run = check(folder.path(), files);
        QCOMPARE(run.lines, lines);
        QCOMPARE(run.status, status);
    }

    // Without a file to check it says how it is used, on the error output, and fails.
    void noFiles()
    {
        const Run run = check(folder.path(), {});
        QCOMPARE(run.output, QByteArray());
        QVERIFY(run.errors.startsWith("usage: quenchwick check [--] FILE..."));
        for (const char *told : {"one line\nfor each file", "\"--\"", "\\u and its four hex digits",
                                 "\\x and its two hex digits", "Exit status: 0", "--help", "--version"})
            QVERIFY2(run.errors.contains(told), told);
        QCOMPARE(run.status, 2);
    }

    // "--help" shows the usage on the standard output and succeeds; "--version" shows the
    // version; an option it does not know is a usage error, and no file is checked.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{"--help"} << usageText() << QByteArray() << 0;
        QTest::newRow("help among files") << QStringList{"one.lev", "--help"} << usageText() << QByteArray() << 0;
        QTest::newRow("version") << QStringList{"--version"} << QByteArray("quenchwick check " QUENCHWICK_VERSION "\n")
                                 << QByteArray() << 0;
        // Options Qt would have taken for its own, and dropped the files with them.
        QTest::newRow("Qt's style option") << QStringList{"one.lev", "-style", "corner.lev"} << QByteArray()
                                           << "quenchwick check: unknown option \"-style\"\n" + usageText() << 2;
        QTest::newRow("Qt's platform option") << QStringList{"-platform", "offscreen", "corner.lev"} << QByteArray()
                                              << "quenchwick check: unknown option \"-platform\"\n" + usageText() << 2;
        QTest::newRow("Qt's debugger option")
            << QStringList{"--qmljsdebugger=port:4000", "corner.lev"} << QByteArray()
            << "quenchwick check: unknown option \"--qmljsdebugger=port:4000\"\n" + usageText() << 2;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        QFETCH(int, status);
        const Run run = check(folder.path(), arguments);
        QCOMPARE(run.output, output);
        QCOMPARE(run.errors, errors);
        QCOMPARE(run.status, status);
    }

    // After "--" every argument is a file, one named like an option too.
    void filesAfterDoubleDash()
    {
        fixtures::writeLevel(QStringLiteral("-style"), fixtures::level(loneCorner));
        fixtures::writeLevel(QStringLiteral("--qmljsdebugger=port:4000"), fixtures::level(oneFromDark));
        const Run run = check(folder.path(), {"--", "-style", "--qmljsdebugger=port:4000", "--", "one.lev"});
        QCOMPARE(run.lines, QStringList({"-style: Cannot be won: no set of presses turns every cell dark",
                                         "--qmljsdebugger=port:4000: Can be won in 1 press",
                                         "--: The level file \"--\" cannot be opened: No such file or directory.",
                                         "one.lev: Can be won in 1 press"}));
        QCOMPARE(run.status, 1);
    }

    // A path is the bytes given: a name that is no UTF-8 is checked. Each line stays one line:
    // a control character, a separator, a direction control or a zero-width character in a
    // path is escaped, a backslash doubled, a byte that is no UTF-8 shown in hex.
    void pathsAsGiven_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("no UTF-8") << QByteArray("bad\xFF\xC3.lev") << "bad\\xFF\\xC3.lev: Can be won in 1 press";
        QTest::newRow("line break") << QByteArray("two\nlines.lev") << "two\\u000Alines.lev: Can be won in 1 press";
        QTest::newRow("carriage return") << QByteArray("back\rover.lev")
                                         << "back\\u000Dover.lev: Can be won in 1 press";
        QTest::newRow("line separator") << QByteArray("two\u2028lines.lev")
                                        << "two\\u2028lines.lev: Can be won in 1 press";
        QTest::newRow("direction override")
            << QByteArray("evil\u202Eabc.lev") << "evil\\u202Eabc.lev: Can be won in 1 press";
        QTest::newRow("backslash") << QByteArray("a\\u000A.lev") << "a\\\\u000A.lev: Can be won in 1 press";
        QTest::newRow("zero-width space") << QByteArray("a\u200Bb.lev") << "a\\u200Bb.lev: Can be won in 1 press";
        QTest::newRow("byte-order mark") << QByteArray("\uFEFFa.lev") << "\\uFEFFa.lev: Can be won in 1 press";
        QTest::newRow("plain") << QByteArray("plain é.lev") << "plain é.lev: Can be won in 1 press";
    }
    void pathsAsGiven()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, line);
        QTemporaryDir pack;
        const QByteArray path = QFile::encodeName(pack.path()) + '/' + name;
        {
            QFile level;
            const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(descriptor >= 0);
            QVERIFY(level.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QVERIFY(files::writelevellines(level, fixtures::level(oneFromDark)));
        }
        // The name goes to the checker byte for byte through the shell's printf.
        QByteArray octal;
        for (const char byte : name)
            octal += "\\" + QByteArray::number(quint8(byte), 8).rightJustified(3, '0');
        const Run run = checkInShell(pack.path(),
                                     QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(QString::fromLatin1(octal)));
        QCOMPARE(run.lines, QStringList{line});
        QCOMPARE(run.status, 0);
    }

    // A report that cannot be written, to a full disk, a closed output or a reader that has
    // gone, is told on the error output and fails, whatever the files hold.
    void unwritableReport_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("why");
        QTest::newRow("full disk") << "exec \"$0\" one.lev >/dev/full"
                                   << "No space left on device";
        QTest::newRow("closed output") << "exec \"$0\" one.lev >&-"
                                       << "Bad file descriptor";
    }
    void unwritableReport()
    {
        QFETCH(QString, script);
        QFETCH(QString, why);
        const Run run = checkInShell(folder.path(), script);
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.errors, "quenchwick check: the report cannot be written: " + why.toUtf8() + "\n");
        QCOMPARE(run.status, 2);
    }

    // A reader that has gone before the report is written is a failure too, told as one.
    void readerGone()
    {
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        QProcess checker;
        checker.setWorkingDirectory(folder.path());
        checker.setChildProcessModifier([&ends] { ::dup2(ends[1], STDOUT_FILENO); });
        checker.start(QStringLiteral(QUENCHWICK_CHECK), {QStringLiteral("one.lev")});
        const Run run = finished(checker);
        ::close(ends[1]);
        QCOMPARE(run.errors, QByteArray("quenchwick check: the report cannot be written: Broken pipe\n"));
        QCOMPARE(run.status, 2);
    }

    // Every shipped level can be won, in the presses its plan gives it.
    void shippedLevels()
    {
        const QDir data(QStringLiteral(QUENCHWICK_DATA_DIR));
        QStringList files;
        for (int number = 1; number <= 20; ++number)
            files << data.filePath(QStringLiteral("level%1.lev").arg(number));
        const Run run = check(folder.path(), files);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.lines.size(), 20);
        QCOMPARE(run.lines.first(), files.first() + QStringLiteral(": Can be won in 2 presses"));
        QCOMPARE(run.lines.last(), files.last() + QStringLiteral(": Can be won in 15 presses"));
    }
};

QTEST_GUILESS_MAIN(tst_LevelCheck)

#include "tst_levelcheck.moc"
