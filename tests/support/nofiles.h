// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fixtures {

// What can stand at a file's name without being an ordinary file, by the names tests
// give their rows: "folder", "pipe", "link to a pipe", "link to a device".
const QStringList &noFileKinds();

// Makes one of them at `path`; a link to a pipe has its pipe beside it, under `path`
// followed by ".pipe". Fails the test when it cannot.
void makeNoFile(const QString &path, const QString &kind);

// A link in the working folder that leads out of it, to a file in a folder of its own: one
// that is there, or one that is not. A save must write neither through it nor beside it.
class LinkOutside {
public:
    // The column "targetExists" and a row for each kind of link.
    static void addRows();

    LinkOutside(const QString &linkName, bool targetExists);
    // Whether the folder outside holds just what it held when the link was made.
    bool outsideUnchanged() const;

private:
    QTemporaryDir m_outside;
    bool m_targetExists;
};

} // namespace fixtures
