// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "editor/frmtilewright.h"
#include "editor/starteditor.h"

#include <QApplication>

// Runs the level editor: program-wide setup comes before the window, and the event loop's result
// becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuenchwickEditor"));
    editor::startEditor();
    // Declared after app, so it is destroyed before the application object.
    editor::frmtilewright window;
    window.show();
    return QApplication::exec();
}
