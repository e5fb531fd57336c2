// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/folderlisting.h"

#include "files/nativename.h"
#include "files/ordinaryfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace files {

namespace {

// Only 0 … 9: a digit of another script has no value here, and counting it would make
// the order contradict itself.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView leadingRun(QStringView text)
{
    const bool digits = isDigit(text.front());
    qsizetype end = 1;
    while (end < text.size() && isDigit(text[end]) == digits)
        ++end;
    return text.first(end);
}

QStringView withoutLeadingZeros(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

// Runs of digits compare by their value, everything else without regard to case;
// the locale plays no part, so the order is the same on every machine.
int naturalCompare(QStringView a, QStringView b)
{
    while (!a.isEmpty() && !b.isEmpty()) {
        const QStringView runA = leadingRun(a);
        const QStringView runB = leadingRun(b);
        int order = 0;
        if (isDigit(runA.front()) && isDigit(runB.front())) {
            const QStringView valueA = withoutLeadingZeros(runA);
            const QStringView valueB = withoutLeadingZeros(runB);
            order = valueA.size() != valueB.size() ? (valueA.size() < valueB.size() ? -1 : 1) : valueA.compare(valueB);
        } else {
            order = runA.compare(runB, Qt::CaseInsensitive);
        }
        if (order != 0)
            return order;
        a = a.sliced(runA.size());
        b = b.sliced(runB.size());
    }
    return a.isEmpty() ? (b.isEmpty() ? 0 : -1) : 1;
}

} // namespace

std::optional<QStringList> listWorkingFolder(const QString &pattern)
{
    // The folder the program was started in, as the process holds it: a removed one lists as
    // empty, which would pass for a folder without files.
    const QFileInfo folder(QStringLiteral("."));
    if (!folder.isDir() || !folder.isReadable() || folderRemoved(folder.filePath()))
        return std::nullopt;
    // Read as the system names the files, not as QDir does: a name that is no UTF-8 would
    // come back from QDir as another, naming no file, and its file would not be listed.
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(::opendir("."), ::closedir);
    if (!entries)
        return std::nullopt;
    QStringList names;
    while (const dirent *entry = ::readdir(entries.get())) {
        const QByteArrayView native(entry->d_name);
        // Hidden files, "." and ".." among them.
        if (native.startsWith('.') || !QDir::match(pattern, QString::fromUtf8(native)))
            continue;
        // Links to pipes and devices are no files; a link to a file is.
        struct stat status {};
        if (::stat(entry->d_name, &status) == 0 && S_ISREG(status.st_mode))
            names << decodedText(native);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = naturalCompare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace files
