// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QByteArray>
#include <QString>

namespace fixtures {

// "café.lev" as a Latin-1 system names it: no UTF-8, and shown as "caf\xE9.lev".
inline const QByteArray latinName("caf\xe9.lev");

// The bytes written into the working folder under the name's very bytes, and removed again
// at the end, which QTemporaryDir cannot do for a name that is no UTF-8. Fails the test when
// they cannot be written.
class NativeFile {
public:
    NativeFile(const QByteArray &native, const QByteArray &bytes);
    ~NativeFile();
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

private:
    QByteArray m_path;
};

// The same for a level.
class NativeLevelFile : public NativeFile {
public:
    NativeLevelFile(const QByteArray &native, const files::levelrecord &record);
};

// Writes the level with a name line of `nameBytes` NUL bytes, a hole that costs no disk, as
// a file of megabytes that takes a few kilobytes; fails the test when it cannot.
void writeSparseNameLevel(const QString &fileName, const files::levelrecord &record, qint64 nameBytes);

} // namespace fixtures
