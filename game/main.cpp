// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/frmquenchwick.h"
#include "game/startquenchwick.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenchwick"));
    game::startQuenchwick();

    game::frmquenchwick window;
    window.show();
    return QApplication::exec();
}
