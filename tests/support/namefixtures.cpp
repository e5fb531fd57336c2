// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/namefixtures.h"

#include "tests/support/levelfixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace fixtures {

// Writes files under names given as raw bytes, and levels whose name line is huge. A NativeFile
// keeps the absolute path it wrote to, so its destructor removes that same path even after the
// working directory has changed; a short write counts as a failure.
NativeFile::NativeFile(const QByteArray &native, const QByteArray &bytes)
    : m_path(QFile::encodeName(QDir::currentPath()) + '/' + native)
{
    const int descriptor = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = descriptor >= 0
                         && ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (descriptor >= 0)
        ::close(descriptor);
    if (!written)
        QTest::qFail("the file cannot be written under its name", __FILE__, __LINE__);
}

NativeFile::~NativeFile()
{
    ::unlink(m_path.constData());
}

NativeLevelFile::NativeLevelFile(const QByteArray &native, const files::levelrecord &record)
    : NativeFile(native, levelBytes(record))
{}

void writeSparseNameLevel(const QString &fileName, const files::levelrecord &record, qint64 nameBytes)
{
    // With the name cleared, levelBytes starts at the name line's end, so a nameBytes of 1000 puts
    // that line end at offset 1000, behind 1000 NUL bytes.
    files::levelrecord nameless = record;
    nameless.name.clear();
    QFile file(fileName);
    // The file grows over the hole when the rest of it is written past it.
    if (!file.open(QIODevice::WriteOnly) || !file.seek(nameBytes) || file.write(levelBytes(nameless)) <= 0)
        QTest::qFail(qPrintable(fileName + QStringLiteral(": ") + file.errorString()), __FILE__, __LINE__);
}

} // namespace fixtures
