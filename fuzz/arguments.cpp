// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "fuzz/arguments.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace fuzzing {

void anchorPaths(int *argc, char ***argv)
{
    static std::vector<QByteArray> texts;
    static std::vector<char *> anchored;
    const auto absolute = [](const char *path) { return QFileInfo(QFile::decodeName(path)).absoluteFilePath(); };
    bool artifactPrefix = false;
    for (int i = 1; i < *argc; ++i) {
        const QByteArray argument((*argv)[i]);
        if (!argument.startsWith('-')) {
            texts.push_back(QFile::encodeName(absolute(argument.constData())));
            continue;
        }
        QByteArray anchoredArgument = argument;
        for (const QByteArray flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
            if (argument.startsWith(flag)) {
                const QByteArray value = argument.mid(flag.size());
                // A prefix may end in a separator, which naming it absolute would drop.
                const QByteArray ending = value.endsWith('/') ? "/" : "";
                anchoredArgument = flag + QFile::encodeName(absolute(value.constData())) + ending;
                artifactPrefix = artifactPrefix || flag == "-artifact_prefix=";
            }
        }
        texts.push_back(anchoredArgument);
    }
    if (!artifactPrefix)
        texts.push_back("-artifact_prefix=" + QFile::encodeName(QDir::currentPath()) + '/');
    // The fuzzer insists on its own program name, so -fork needs the program by its full path.
    anchored.push_back((*argv)[0]);
    for (QByteArray &text : texts)
        anchored.push_back(text.data());
    anchored.push_back(nullptr);
    *argc = int(anchored.size()) - 1;
    *argv = anchored.data();
}

} // namespace fuzzing
