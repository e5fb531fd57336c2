// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The thumbnailer that file managers run for each level file: the program itself, as they run
// it, with no display.
#include "tests/support/levelfixtures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

#include <sys/stat.h>
#include <unistd.h>

using fixtures::oneMoveLevel;

namespace {

// Long enough for a loaded machine, short enough that a hang fails rather than blocks.
constexpr int patience = 30000;

struct Run {
    bool ended = false;
    int status = -1;
    QByteArray errors;
};

enum class Device { Roomy, Full };

// Runs the thumbnailer as a file manager does, in a session with no display to reach; on a
// full device, each write past a few bytes is refused as a full disk refuses it.
Run thumbnail(const QStringList &arguments, Device device = Device::Roomy)
{
    QProcess program;
    if (device == Device::Full) {
        program.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit full{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &full);
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUENCHWICK_THUMBNAILER), arguments);
    if (!program.waitForFinished(patience)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit, program.exitCode(), program.readAllStandardError()};
}

// The colour of the picture at the middle of a cell, by its name's column and row.
QColor cellColour(const QImage &picture, int column, int row)
{
    const int side = picture.width();
    return picture.pixelColor((2 * column + 1) * side / 10, (2 * row + 1) * side / 10);
}

} // namespace

class tst_Thumbnailer : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString path(const QString &name) const { return m_folder->filePath(name); }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    // The picture is a square of the size asked, never more than 1024 pixels a side, which
    // is the largest file managers ask for.
    void pictureSize_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("side");
        for (const int size : {1, 16, 128, 256, 1024})
            QTest::addRow("%d", size) << QString::number(size) << size;
        QTest::newRow("4096") << "4096" << 1024;
        QTest::newRow("past 32 bits") << "99999999999" << 1024;
    }
    void pictureSize()
    {
        QFETCH(QString, asked);
        QFETCH(int, side);
        fixtures::writeLevel(path("gift.lev"), fixtures::level(oneMoveLevel));
        const Run run = thumbnail({path("gift.lev"), path("gift.png"), asked});
        QVERIFY(run.ended);
        QCOMPARE(run.status, 0);
        QImage picture;
        QVERIFY(picture.load(path("gift.png"), "PNG"));
        QCOMPARE(picture.size(), QSize(side, side));
    }

    // Each cell shows in the colour the game paints it: lit and dark in the level's colours,
    // a neutral cell in a plain button's face; between the cells, the background.
    void pictureColours_data()
    {
        QTest::addColumn<QString>("lite");
        QTest::addColumn<QColor>("lit");
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QColor>("back");
        QTest::newRow("the level's colours")
            << "yl2" << QColor(0xFF, 0xFF, 0x00) << QColor(0x00, 0x00, 0x80) << QColor(0x00, 0xC0, 0x00);
        // As the game starts: a code it cannot read leaves the colour it starts with, black.
        QTest::newRow("no colour code") << "yl9" << QColor(Qt::black) << QColor(0x00, 0x00, 0x80)
                                        << QColor(0x00, 0xC0, 0x00);
    }
    void pictureColours()
    {
        QFETCH(QString, lite);
        QFETCH(QColor, lit);
        QFETCH(QColor, dark);
        QFETCH(QColor, back);
        const QStringList rows{"OO...", "O....", ".....", ".....", "....x"};
        fixtures::writeLevel(path("gift.lev"), fixtures::level(rows, lite, "bl4", "gl3"));
        const Run run = thumbnail({path("gift.lev"), path("gift.png"), QStringLiteral("128")});
        QCOMPARE(run.status, 0);
        QImage picture;
        QVERIFY(picture.load(path("gift.png"), "PNG"));
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                const QChar cell = rows[row][column];
                const QColor expected = cell == u'O' ? lit : cell == u'.' ? dark : QColor(0xEF, 0xEF, 0xEF);
                QCOMPARE(cellColour(picture, column, row), expected);
            }
        }
        QCOMPARE(picture.pixelColor(0, 0), back);
        QCOMPARE(picture.pixelColor(64, 127), back);
    }

    // What is not a level file that can be read as an ordinary file gets no picture and a
    // failure, at once: a text, even one of enough lines that was never a level, an empty
    // file, a huge one, a pipe, a folder, a device, a link (even to a level), a file that is
    // not there.
    void badInput_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"text", "notes of 30 lines", "empty", "long line", "sparse gigabyte", "pipe", "folder",
                                 "link to a level", "link to a device", "missing"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void badInput()
    {
        QFETCH(QString, kind);
        const QString input = path("bad.lev");
        const QByteArray native = QFile::encodeName(input);
        if (kind == "text") {
            fixtures::writeBytes(input, "shopping list\nmilk\n");
        } else if (kind == "notes of 30 lines") {
            fixtures::writeBytes(input, QByteArray("a line of notes\r\n").repeated(30));
        } else if (kind == "empty") {
            fixtures::writeBytes(input, {});
        } else if (kind == "long line") {
            fixtures::writeBytes(input, QByteArray(5 << 20, 'x'));
        } else if (kind == "sparse gigabyte") {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(input));
        } else if (kind == "link to a level") {
            fixtures::writeLevel(path("real.lev"), fixtures::level(oneMoveLevel));
            QCOMPARE(::symlink("real.lev", native.constData()), 0);
        } else if (kind == "link to a device") {
            QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
        }
        const Run run = thumbnail({input, path("bad.png"), QStringLiteral("128")});
        QVERIFY2(run.ended, "the thumbnailer did not end");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains("\"bad.lev\""), run.errors.constData());
        QVERIFY(!QFile::exists(path("bad.png")));
    }

    // A picture that cannot be written is no picture and a failure in the system's words,
    // and leaves what stood at the name as it was: an earlier picture whole, a link and the
    // file it leads to untouched.
    void unwritablePicture_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("no such folder") << "gone/gift.png" << QString() << false
                                        << QByteArray("No such file or directory");
        QTest::newRow("full device") << "gift.png" << QString() << true << QByteArray("File too large");
        QTest::newRow("full device, earlier picture") << "gift.png"
                                                      << "picture" << true << QByteArray("File too large");
        QTest::newRow("link to another file") << "gift.png"
                                              << "link" << false << QByteArray("link to another file");
    }
    void unwritablePicture()
    {
        QFETCH(QString, output);
        QFETCH(QString, earlier);
        QFETCH(bool, full);
        QFETCH(QByteArray, said);
        fixtures::writeLevel(path("gift.lev"), fixtures::level(oneMoveLevel));
        QByteArray before;
        if (earlier == u"picture") {
            QCOMPARE(thumbnail({path("gift.lev"), path(output), QStringLiteral("1024")}).status, 0);
            before = fixtures::readBytes(path(output));
            QVERIFY(before.size() > 16);
        }
        if (earlier == u"link") {
            fixtures::writeBytes(path("notes.txt"), "the player's notes");
            QVERIFY(QFile::link(path("notes.txt"), path(output)));
        }
        const Run run = thumbnail({path("gift.lev"), path(output), QStringLiteral("128")},
                                  full ? Device::Full : Device::Roomy);
        QVERIFY(run.ended);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains(said), run.errors.constData());
        if (earlier == u"picture")
            QCOMPARE(fixtures::readBytes(path(output)), before);
        else if (earlier == u"link")
            QCOMPARE(fixtures::readBytes(path("notes.txt")), QByteArray("the player's notes"));
        else
            QVERIFY(!QFileInfo::exists(path(output)));
        QCOMPARE(QFileInfo(path(output)).isSymLink(), earlier == u"link");
        // Nothing of the failed write left beside it.
        QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral(".quenchwick-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A command line other than a level file, a picture and a size of at least one pixel
    // says how the thumbnailer is called, and draws nothing.
    void wrongCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("no size") << QStringList{"gift.lev", "gift.png"};
        QTest::newRow("one too many") << QStringList{"gift.lev", "gift.png", "128", "128"};
        QTest::newRow("no pixel") << QStringList{"gift.lev", "gift.png", "0"};
        QTest::newRow("negative") << QStringList{"gift.lev", "gift.png", "-128"};
        QTest::newRow("no number") << QStringList{"gift.lev", "gift.png", "large"};
    }
    void wrongCommandLine()
    {
        QFETCH(QStringList, arguments);
        fixtures::writeLevel(path("gift.lev"), fixtures::level(oneMoveLevel));
        for (QString &argument : arguments)
            if (argument.endsWith(QStringLiteral(".lev")) || argument.endsWith(QStringLiteral(".png")))
                argument = path(argument);
        const Run run = thumbnail(arguments);
        QVERIFY(run.ended);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.startsWith("usage: QuenchwickThumbnailer "), run.errors.constData());
        QVERIFY(!QFile::exists(path("gift.png")));
    }
};

QTEST_GUILESS_MAIN(tst_Thumbnailer)
#include "tst_thumbnailer.moc"
