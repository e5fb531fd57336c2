// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The floor for a program that shows text: one QMainWindow with one line of text,
// so that Qt's font set-up is counted apart from what the programs add to it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Quenchwick")));
    window.show();
    return QApplication::exec();
}
