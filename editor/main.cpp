// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmtilewright.h"
#include "editor/starteditor.h"
#include "files/nativename.h"
#include "files/ordinaryfile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenchwickEditor"));
    editor::startEditor();
    editor::frmtilewright window;
    window.show();
    // A level file the player opened from the desktop, opened where it lies, and named as
    // the windows name a file of the folder, not as the checker's report does.
    if (argc > 1)
        window.openLevelFile(files::decodedText(argv[1]));
    return QApplication::exec();
}
