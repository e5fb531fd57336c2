// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/replacementfile.h"

#include "files/ordinaryfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// ".quenchwick-" and up to six letters and digits: short, so that beside a target whose name
// is as long as the folder allows a name is still free; hidden, as the pickers do not list it.
const QByteArray replacementPrefix = QByteArrayLiteral(".quenchwick-");
const QByteArray replacementSuffix = QByteArrayLiteral(".tmp");
constexpr quint32 replacementNumbers = 36u * 36 * 36 * 36 * 36 * 36;

QByteArray replacementName(quint32 number)
{
    return replacementPrefix + QByteArray::number(number, 36) + replacementSuffix;
}

bool isReplacementName(QByteArrayView name)
{
    if (!name.startsWith(replacementPrefix) || !name.endsWith(replacementSuffix))
        return false;
    const QByteArrayView number = name.sliced(replacementPrefix.size()).chopped(replacementSuffix.size());
    return !number.isEmpty() && number.size() <= 6 && std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

// A new file beside the one it will replace, made under a name no other file has, so that
// it can be written whole before anything of the earlier file changes. Removed again
// unless it is put in place.
class ReplacementFile {
public:
    ReplacementFile(const QByteArray &target, mode_t permissions)
    {
        const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
        for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
            m_path = folder + replacementName(QRandomGenerator::global()->bounded(replacementNumbers));
            // O_EXCL makes a new file or fails: whatever stands at the name is never used.
            m_descriptor = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
            if (m_descriptor < 0 && errno != EEXIST)
                break;
        }
        if (m_descriptor < 0) {
            m_reason = qt_error_string(errno);
            // Not ours: whatever stands there is left alone.
            m_path.clear();
        }
    }
    ~ReplacementFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Writes the lines, makes them durable and renames the file over `target`. A rename
    // replaces whatever has the name, a link too, and never writes through it.
    bool replace(const QByteArray &target, const std::function<bool(QIODevice &)> &writeContent,
                 std::optional<mode_t> keep)
    {
        if (m_descriptor < 0)
            return false;
        // The earlier file's permissions; a new one has what the umask left of 0666.
        if (keep && ::fchmod(m_descriptor, *keep) != 0)
            return failed(qt_error_string(errno));
        // Written to memory first, a few megabytes at most, so that every write below is the
        // system's own and a full device is named in its words, however short a write it cut.
        QBuffer lines;
        lines.open(QIODevice::WriteOnly);
        if (!writeContent(lines))
            return failed(lines.errorString());
        if (!writeAll(lines.data()))
            return failed(qt_error_string(errno));
        if (::fsync(m_descriptor) != 0)
            return failed(qt_error_string(errno));
        const int descriptor = std::exchange(m_descriptor, -1);
        if (::close(descriptor) != 0)
            return failed(qt_error_string(errno));
        if (::rename(m_path.constData(), target.constData()) != 0)
            return failed(qt_error_string(errno));
        m_path.clear();
        return true;
    }

    // Why the file could not be made or put in place.
    QString reason() const { return m_reason; }

private:
    bool writeAll(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const ssize_t written = ::write(m_descriptor, bytes.data(), std::size_t(bytes.size()));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                // A write of nothing sets no error of its own.
                if (written == 0)
                    errno = ENOSPC;
                return false;
            }
            bytes = bytes.sliced(written);
        }
        return true;
    }

    bool failed(const QString &reason)
    {
        m_reason = reason;
        return false;
    }

    QByteArray m_path;
    int m_descriptor = -1;
    QString m_reason;
};

} // namespace

bool saveFile(const QString &path, const std::function<bool(QIODevice &)> &writeContent, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate(
                         "files", "\"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
                         .arg(name, reason);
        return false;
    };
    const QByteArray target = QFile::encodeName(path);
    struct stat earlier {};
    const bool replacing = ::lstat(target.constData(), &earlier) == 0;
    // A save through a link would write wherever the link leads, outside the folder too.
    // Refused for the player's sake; the rename below could not follow one anyway.
    if (replacing && S_ISLNK(earlier.st_mode))
        return fail(QCoreApplication::translate("files", "it is a link to another file"));
    if (replacing && S_ISDIR(earlier.st_mode))
        return fail(QCoreApplication::translate("files", "it is a folder"));
    // A file the player protected stays as it is, although the folder would let it be replaced.
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return fail(QCoreApplication::translate("files", "the file is write-protected"));
    if (folderRemoved(QFileInfo(path).path()))
        return fail(QCoreApplication::translate("files", "the folder it belongs in has been removed"));
    ReplacementFile replacement(target, replacing ? 0600 : 0666);
    if (!replacement.replace(target, writeContent,
                             replacing ? std::optional<mode_t>(earlier.st_mode & 0777) : std::nullopt))
        return fail(replacement.reason());
    return true;
}

void removeLeftReplacements(const QString &folder, std::chrono::seconds age)
{
    const QByteArray path = QFile::encodeName(folder);
    const int folderDescriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0)
        return;
    DIR *entries = ::fdopendir(folderDescriptor);
    if (!entries) {
        ::close(folderDescriptor);
        return;
    }
    const std::time_t before = std::time(nullptr) - std::time_t(age.count());
    while (const dirent *entry = ::readdir(entries)) {
        if (!isReplacementName(entry->d_name))
            continue;
        struct stat status {};
        // Only an ordinary file this user made: never a link, nor another user's file.
        if (::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
            || status.st_uid != ::geteuid() || status.st_mtime > before)
            continue;
        ::unlinkat(folderDescriptor, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace files
