// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringList>

namespace fixtures {

// What can stand at a file's name without being an ordinary file, by the names tests
// give their rows: "folder", "pipe", "link to a pipe", "link to a device".
const QStringList &noFileKinds();

// Makes one of them at `path`; a link to a pipe has its pipe beside it, under `path`
// followed by ".pipe". Fails the test when it cannot.
void makeNoFile(const QString &path, const QString &kind);

} // namespace fixtures
