// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/nativename.h"
#include "files/ordinaryfile.h"
#include "files/replacementfile.h"
#include "game/frmquenchwick.h"
#include "game/startquenchwick.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenchwick"));
    game::startQuenchwick();
    // What a save killed on its way left behind; an hour leaves another game's save alone.
    files::removeLeftReplacements(QStringLiteral("."), std::chrono::hours(1));

    game::frmquenchwick window;
    window.show();
    // A level file the player opened from the desktop, played where it lies, and named as
    // the windows name a file of the folder, not as the checker's report does.
    if (argc > 1)
        window.playLevelFile(files::decodedText(argv[1]));
    return QApplication::exec();
}
