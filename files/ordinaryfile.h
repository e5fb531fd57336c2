// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QFile;
class QIODevice;

namespace files {

// The path of `name` in the working folder: the folder the program was started in, as
// the process holds it, so that it is still that folder, and nothing else, when it has
// been removed or renamed meanwhile. Qt takes a bare name that begins with ":" for one of
// the program's own resources; a path is always the file.
QString inWorkingFolder(const QString &name);

// Whether the folder `folder` names, "." the working folder, has been removed while it was
// in use: nothing can be made in it any more, and nothing is left to read.
bool folderRemoved(const QString &folder);

enum class Found { Nothing, OrdinaryFile, Other };

// What `path` names once links are followed: nothing (a link to nothing too), an ordinary
// file, or something else, such as a folder, a pipe or a device.
Found lookUp(const QString &path);

enum class Links { Follow, Refuse };

// A file's path as the system takes it, and the file's name as messages give it.
struct FilePath {
    // The path's own file name, as the windows show it; a path decoded as decodedText does
    // names the file of the bytes it was decoded from.
    FilePath(const QString &path);
    // For a path given as bytes, which need not be UTF-8, as the checker takes it: the name
    // as its report shows paths, whole and with a backslash doubled.
    static FilePath fromNative(const QByteArray &native);

    // The path's own file name as decodedText gives it, which names that file again.
    QString fileName() const;

    QByteArray native;
    QString name;

private:
    FilePath(QByteArray nativePath, QString shownName) : native(std::move(nativePath)), name(std::move(shownName)) {}
};

// Opens `path` for reading only when it is an ordinary file, or a link to one unless links
// are refused. A pipe or a device is never opened, so reading never waits for a writer or
// runs on without end; what takes the file's place between the look and the opening is
// refused too. On failure `why` completes a sentence such as "… cannot be opened: <why>".
bool openOrdinaryFile(const FilePath &path, QFile &file, QString *why, Links links = Links::Follow);

// A kind of file as its messages name it: "The level file" that "cannot be played".
struct FileKind {
    QString noun;
    QString unusable;
    // A file larger than this many bytes is refused, and never more of it read.
    std::optional<qint64> largest = std::nullopt;
};

// Opens the ordinary file `path` and reads it with `read`, which says why the content is no
// good when it is not; a file larger than the kind's largest is refused. On failure `error`
// holds a sentence that names the file.
bool readWholeFile(const FilePath &path, const FileKind &kind,
                   const std::function<bool(QIODevice &, QString *reason)> &read, QString *error,
                   Links links = Links::Follow);

// The same for a reader that gives its content as an optional: the content, or nullopt.
template <typename Read>
auto readFileContent(const FilePath &path, const FileKind &kind, Read read, QString *error, Links links = Links::Follow)
    -> decltype(read(std::declval<QIODevice &>(), error))
{
    decltype(read(std::declval<QIODevice &>(), error)) content;
    readWholeFile(
        path, kind,
        [&](QIODevice &in, QString *reason) {
            content = read(in, reason);
            return content.has_value();
        },
        error, links);
    return content;
}

} // namespace files
