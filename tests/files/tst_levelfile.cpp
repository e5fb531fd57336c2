// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"
#include "files/levelrecord.h"
#include "files/replacementfile.h"
#include "tests/support/crosslevel.h"
#include "tests/support/levelfixtures.h"
#include "tests/support/nofiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <climits>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using files::levelrecord;
using fixtures::crossBytes;
using fixtures::crossLines;
using fixtures::crossRecord;
using namespace Qt::StringLiterals;

class tst_LevelFile : public QObject {
    Q_OBJECT

private slots:
    // A level written to a file reads back the same, cell for cell and slot for slot.
    void fileRoundTrip();

    // Writing replaces an existing file of the same name without asking.
    void writingReplacesAnExistingFile();

    // A missing level file gives no record and an error naming the file.
    void missingFileIsReported();

    // A level file that ends too soon gives no record and an error naming the file.
    void shortFileIsReported();

    // A path that is a folder cannot be written: the write fails and the folder stays as it was.
    void writeOntoAFolderFails();

    // A path in a folder that does not exist cannot be written, and the write never reports success.
    void writeIntoAMissingFolderFails();

    // A write that fails part way leaves any earlier file of that name unchanged.
    void failedWriteKeepsTheEarlierFile();

    // The new file a save writes first has a short name of its own, so that a file is saved
    // under any name the folder takes, the longest too, and nothing else is left beside it.
    void longestNameIsSaved();

    // A game that starts removes the new files a killed save left: old ones of the writer's
    // own pattern only, never a link, a folder, a young one or another name.
    void leftReplacementsAreRemoved();

    // A save never writes through a link: over a link it is refused, naming the file, and
    // nothing outside the folder is written or created.
    void saveThroughALinkIsRefused_data();
    void saveThroughALinkIsRefused();

    // Only an ordinary file is opened for reading; a pipe, a device or a folder is refused
    // at once, naming the file.
    void onlyAnOrdinaryFileIsRead_data();
    void onlyAnOrdinaryFileIsRead();
};

void tst_LevelFile::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);

    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);

    const std::optional<levelrecord> back = files::readLevelFile(path, &error);
    QVERIFY2(back.has_value(), qPrintable(error));
    QVERIFY(*back == crossRecord());
}

void tst_LevelFile::writingReplacesAnExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    fixtures::writeBytes(path, QByteArray("an earlier, longer file\r\n").repeated(40));

    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"cross.lev"_s});
}

void tst_LevelFile::missingFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"level12.lev"_s);

    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"level12.lev\""_s), qPrintable(error));
}

void tst_LevelFile::shortFileIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"short.lev"_s);
    fixtures::writeBytes(path, crossLines(28));

    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"short.lev\""_s), qPrintable(error));
    QVERIFY2(error.contains(QRegularExpression(u"\\b28\\b"_s)), qPrintable(error));
}

void tst_LevelFile::writeOntoAFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"cross.lev"_s));
    const QString inside = path + u"/kept.txt"_s;
    fixtures::writeBytes(inside, "kept\r\n");

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(fixtures::readBytes(inside), QByteArray("kept\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"cross.lev"_s});
}

void tst_LevelFile::writeIntoAMissingFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"missing/cross.lev"_s);

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"missing"_s)));

    // Without a place for the reason the write fails just the same.
    QVERIFY(!files::writeLevelFile(path, crossRecord(), nullptr));
}

void tst_LevelFile::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"cross.lev"_s);
    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));

    const bool saved = files::saveFile(
        path,
        [](QIODevice &out) {
            out.write("half a level\r\n");
            return false;
        },
        &error);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"cross.lev"_s});
}

void tst_LevelFile::longestNameIsSaved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QString(NAME_MAX - 4, u'x') + u".lev"_s;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(files::writeLevelFile(path, crossRecord(), &error), qPrintable(error));
    QCOMPARE(fixtures::readBytes(path), crossBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void tst_LevelFile::leftReplacementsAreRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto make = [&dir](const QString &name, std::chrono::minutes age) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const timespec when{std::time(nullptr) - std::time_t(std::chrono::seconds(age).count()), 0};
        const timespec times[2] = {when, when};
        return ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    };
    const QStringList kept{u".quenchwick-young.tmp"_s,
                           u".quenchwick-abc.tmp.sav"_s,
                           u".quenchwick-toolong7.tmp"_s,
                           u"quenchwick-abc.tmp"_s,
                           u".quenchwick-lnk.tmp"_s,
                           u".quenchwick-dir.tmp"_s,
                           u"mine.sav"_s};
    for (const QString &name :
         {u".quenchwick-abc.tmp"_s, u".quenchwick-0z9.tmp"_s, u".quenchwick-young.tmp"_s, u".quenchwick-abc.tmp.sav"_s,
          u".quenchwick-toolong7.tmp"_s, u"quenchwick-abc.tmp"_s, u"mine.sav"_s})
        fixtures::writeBytes(dir.filePath(name), "half a save\r\n");
    QVERIFY(QFile::link(dir.filePath(u"mine.sav"_s), dir.filePath(u".quenchwick-lnk.tmp"_s)));
    QVERIFY(QDir(dir.path()).mkdir(u".quenchwick-dir.tmp"_s));
    for (const QString &name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY(make(name, name == u".quenchwick-young.tmp" ? std::chrono::minutes(1) : std::chrono::minutes(120)));

    files::removeLeftReplacements(dir.path(), std::chrono::hours(1));
    QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(fixtures::readBytes(dir.filePath(u"mine.sav"_s)), QByteArray("half a save\r\n"));
}

void tst_LevelFile::saveThroughALinkIsRefused_data()
{
    fixtures::LinkOutside::addRows();
}

void tst_LevelFile::saveThroughALinkIsRefused()
{
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"x.lev"_s);
    const fixtures::LinkOutside link(path, targetExists);

    QString error;
    QVERIFY(!files::writeLevelFile(path, crossRecord(), &error));
    QVERIFY2(error.contains(u"\"x.lev\""_s) && error.contains(u"link"_s), qPrintable(error));
    QVERIFY(QFileInfo(path).isSymLink());
    QVERIFY(link.outsideUnchanged());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"x.lev"_s});
}

void tst_LevelFile::onlyAnOrdinaryFileIsRead_data()
{
    QTest::addColumn<QString>("made");
    for (const QString &kind : fixtures::noFileKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void tst_LevelFile::onlyAnOrdinaryFileIsRead()
{
    QFETCH(QString, made);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"odd.lev"_s);
    fixtures::makeNoFile(path, made);

    // A pipe without a writer would keep an opening for reading waiting for ever.
    QString error;
    QVERIFY(!files::readLevelFile(path, &error).has_value());
    QVERIFY2(error.contains(u"\"odd.lev\""_s) && error.contains(u"not an ordinary file"_s), qPrintable(error));
}

QTEST_APPLESS_MAIN(tst_LevelFile)
#include "tst_levelfile.moc"
