// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/nofiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace fixtures {

namespace {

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

} // namespace fixtures
