// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/replacementfile.h"
#include "game/frmquenchwick.h"
#include "game/startquenchwick.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenchwick"));
    startQuenchwick();
    // What a save killed on its way left behind; an hour leaves another game's save alone.
    files::removeLeftReplacements(QStringLiteral("."), std::chrono::hours(1));

    frmquenchwick window;
    window.show();
    return QApplication::exec();
}
