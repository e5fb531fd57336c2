// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelfile.h"

#include "files/ordinaryfile.h"
#include "files/visibletext.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

std::optional<levelrecord> readLevelFile(const FilePath &path, QString *error)
{
    return readFileContent(
        path, {QCoreApplication::translate("files", "The level file"), QCoreApplication::translate("files", "cannot be played")},
        [](QIODevice &in, QString *reason) { return readlevellines(in, reason); }, error);
}

namespace {

// A new file beside the one it will replace, made under a name no other file has, so that
// it can be written whole before anything of the earlier file changes. Removed again
// unless it is put in place.
class ReplacementFile {
public:
    ReplacementFile(const QByteArray &target, mode_t permissions)
    {
        for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
            m_path = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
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
    bool replace(const QByteArray &target, const std::function<bool(QIODevice &)> &writeLines,
                 std::optional<mode_t> keep)
    {
        if (m_descriptor < 0)
            return false;
        // The earlier file's permissions; a new one has what the umask left of 0666.
        if (keep && ::fchmod(m_descriptor, *keep) != 0)
            return failed(qt_error_string(errno));
        QFile file;
        // Unbuffered, each write says how much of it reached the file, so a write that a
        // full device cuts short is seen before the cut file could take the earlier's place.
        if (!file.open(m_descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return failed(file.errorString());
        if (!writeLines(file))
            return failed(file.errorString());
        file.close();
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

bool saveTextFile(const QString &path, const std::function<bool(QIODevice &)> &writeLines,
                  QString *error)
{
    const QString name = QFileInfo(path).fileName();
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("files", "\"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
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
    if (!replacement.replace(target, writeLines, replacing ? std::optional<mode_t>(earlier.st_mode & 0777) : std::nullopt))
        return fail(replacement.reason());
    return true;
}

bool writeLevelFile(const QString &path, const levelrecord &record, QString *error)
{
    return saveTextFile(
        path, [&record](QIODevice &out) { return writelevellines(out, record); }, error);
}

QString plainNameProblem(const QString &name)
{
    if (name.contains(u'/'))
        return QCoreApplication::translate("files", "A name cannot contain \"/\": it must name a file in this folder.");
    // "." and ".." among them.
    if (name.startsWith(u'.'))
        return QCoreApplication::translate("files", "A name cannot begin with \".\": the file would be hidden.");
    // A line break would split the name line of the file in two.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QCoreApplication::translate("files", "A name cannot contain a line break or another control character.");
    if (std::any_of(name.cbegin(), name.cend(), misleadsDisplay))
        return QCoreApplication::translate("files", "A name cannot contain a line or paragraph separator or a character that changes the "
                              "direction of text: it would show as another name.");
    return {};
}

} // namespace files
