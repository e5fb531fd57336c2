// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/ordinaryfile.h"

#include "files/nativename.h"
#include "files/visibletext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

QString inWorkingFolder(const QString &name)
{
    // Relative, not the folder's path: a removed folder has none, and the path it had may
    // name another folder by now.
    return QStringLiteral("./") + name;
}

bool folderRemoved(const QString &folder)
{
    // A removed folder that is still in use has no links left.
    struct stat status {};
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 && status.st_nlink == 0;
}

// Shown visibly, so that a name made elsewhere with a direction control shows as what it is.
FilePath::FilePath(const QString &path) : native(encodedText(path)), name(shownName(QFileInfo(path).fileName())) {}

FilePath FilePath::fromNative(const QByteArray &native)
{
    return {native, visibleBytes(QByteArrayView(native).sliced(native.lastIndexOf('/') + 1))};
}

QString FilePath::fileName() const
{
    return decodedText(QByteArrayView(native).sliced(native.lastIndexOf('/') + 1));
}

Found lookUp(const QString &path)
{
    struct stat status {};
    if (::stat(encodedText(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Other;
    return S_ISREG(status.st_mode) ? Found::OrdinaryFile : Found::Other;
}

bool openOrdinaryFile(const FilePath &path, QFile &file, QString *why, Links links)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString notOrdinary = QCoreApplication::translate("files", "it is not an ordinary file");
    // A folder on the way that cannot be entered says so, as does a file that is not there.
    struct stat found {};
    if (::stat(path.native.constData(), &found) != 0)
        return fail(qt_error_string(errno));
    if (!S_ISREG(found.st_mode))
        return fail(notOrdinary);
    // Not waiting, in case a pipe took the file's place since the look.
    const int noLinks = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int descriptor = ::open(path.native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noLinks);
    if (descriptor < 0)
        return fail(errno == ELOOP && noLinks ? QCoreApplication::translate("files", "it is a link to another file")
                                              : qt_error_string(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return fail(notOrdinary);
    }
    // Reading an ordinary file never waits; the flag was for the opening only.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return fail(file.errorString());
    }
    return true;
}

namespace {

// Reads no more of `file` than `largest` bytes and one, whatever its size says, for a file
// that grows meanwhile, or one of the system's that says it is empty; then hands them to `read`.
bool readBounded(QFile &file, qint64 largest, const std::function<bool(QIODevice &, QString *reason)> &read,
                 QString *reason)
{
    const auto tooLarge = [&] {
        *reason = QCoreApplication::translate("ordinaryfile", "it is larger than %1 KiB, far larger than any level or "
                                                              "saved game")
                      .arg(largest / 1024);
        return false;
    };
    if (file.size() > largest)
        return tooLarge();
    const QByteArray bytes = file.read(largest + 1);
    if (bytes.size() > largest)
        return tooLarge();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, reason);
}

} // namespace

bool readWholeFile(const FilePath &path, const FileKind &kind,
                   const std::function<bool(QIODevice &, QString *reason)> &read, QString *error, Links links)
{
    const QString &name = path.name;
    QFile file;
    QString reason;
    if (!openOrdinaryFile(path, file, &reason, links)) {
        if (error)
            *error =
                QCoreApplication::translate("files", "%1 \"%2\" cannot be opened: %3.").arg(kind.noun, name, reason);
        return false;
    }
    if (kind.largest ? readBounded(file, *kind.largest, read, &reason) : read(file, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("files", "%1 \"%2\" %3: %4.").arg(kind.noun, name, kind.unusable, reason);
    return false;
}

} // namespace files
