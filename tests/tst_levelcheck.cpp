// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The level-pack checker, run as a pack author runs it: the real program, in a folder of levels.
#include "tests/support/levelfixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using fixtures::allDark;
using fixtures::loneCorner;
using fixtures::oneFromDark;

namespace {

struct Run {
    QStringList lines;
    int status = -1;
};

Run check(const QString &folder, const QStringList &files)
{
    QProcess checker;
    checker.setWorkingDirectory(folder);
    checker.start(QStringLiteral(QUENCHWICK_CHECK), files);
    if (!checker.waitForFinished(30000) || checker.exitStatus() != QProcess::NormalExit)
        return {};
    QString output = QString::fromUtf8(checker.readAllStandardOutput());
    if (output.endsWith(u'\n'))
        output.chop(1);
    return {output.split(u'\n'), checker.exitCode()};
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
        fixtures::writeLevel(QStringLiteral("neutral.lev"), fixtures::level({"OOOOO", "OOOOO", "OOxOO", "OOOOO", "OOOOO"}));
        fixtures::writeBytes(QStringLiteral("short.lev"), "Short\r\nyl2\r\nbl4\r\n");
        QVERIFY(QDir().mkdir(QStringLiteral("folder.lev")));
        QVERIFY(QDir().mkdir(QStringLiteral("other")));
        fixtures::writeBytes(QStringLiteral("other/short.lev"), "Short\r\n");
        QCOMPARE(::mkfifo("pipe.lev", 0600), 0);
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
        QTest::newRow("short file") << QStringList{"short.lev", "one.lev"}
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

    // Without a file to check it says how it is used, and fails.
    void noFiles()
    {
        const Run run = check(folder.path(), {});
        QCOMPARE(run.lines, QStringList{QString()});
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
