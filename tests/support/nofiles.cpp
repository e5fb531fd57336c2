// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/nofiles.h"

#include "tests/support/levelfixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace fixtures {

namespace {

// Puts folders, pipes and links where a test expects a file, and checks that nothing was written
// through a link leading outside. makeNoFile hands a kind from noFileKinds to make, which takes
// the matching branch; LinkOutside keeps its target in a temporary folder that lasts as long as
// the object.
bool makePipe(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool make(const QString &path, const QString &kind)
{
    if (kind == u"folder")
        return QDir().mkdir(path);
    if (kind == u"pipe")
        return makePipe(path);
    if (kind == u"link to a pipe")
        return makePipe(path + QStringLiteral(".pipe")) && QFile::link(path + QStringLiteral(".pipe"), path);
    if (kind == u"link to a device")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    // A kind that matches no branch counts as a failure, so makeNoFile fails the test; a new entry
    // in noFileKinds needs its branch here.
    return false;
}

} // namespace

const QStringList &noFileKinds()
{
    static const QStringList kinds{QStringLiteral("folder"), QStringLiteral("pipe"), QStringLiteral("link to a pipe"),
                                   QStringLiteral("link to a device")};
    return kinds;
}

void makeNoFile(const QString &path, const QString &kind)
{
    if (!make(path, kind))
        QTest::qFail(qPrintable(QStringLiteral("cannot make a %1 at %2").arg(kind, path)), __FILE__, __LINE__);
}

void LinkOutside::addRows()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file outside") << true;
    QTest::newRow("link to nothing outside") << false;
}

LinkOutside::LinkOutside(const QString &linkName, bool targetExists) : m_targetExists(targetExists)
{
    const QString target = m_outside.filePath(QStringLiteral("victim.txt"));
    if (targetExists)
        writeBytes(target, "the player's own file\n");
    // The link is made either way: with no target written it dangles, and a write through it would
    // create victim.txt in the outside folder.
    if (!QFile::link(target, linkName))
        QTest::qFail(qPrintable(QStringLiteral("cannot link %1").arg(linkName)), __FILE__, __LINE__);
}

bool LinkOutside::outsideUnchanged() const
{
    const QStringList names = QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!m_targetExists)
        return names.isEmpty();
    // The names are compared first, so a missing victim.txt gives false without readBytes failing
    // the test by itself.
    return names == QStringList{QStringLiteral("victim.txt")}
           && readBytes(m_outside.filePath(QStringLiteral("victim.txt"))) == "the player's own file\n";
}

} // namespace fixtures
