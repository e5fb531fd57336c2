// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/program.h"

#include "game/toolkit/messagebox.h"
#include "game/toolkit/pngicon.h"
#include "game/toolkit/programstyle.h"
#include "game/toolkit/seams.h"
#include "translations/language.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace tk {

namespace {

// Narrow sans faces that fit the classic dialog font's widths, the narrowest first.
constexpr const char16_t *narrowFamilies[] = {u"Liberation Sans Narrow", u"Liberation Sans"};

// The family of the dialog font: a narrow sans when one is installed, else the system's.
QString dialogFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const char16_t *family : narrowFamilies) {
        if (installed.contains(QString::fromUtf16(family)))
            return QString::fromUtf16(family);
    }
    return QApplication::font().family();
}

// The folder's PNGs, one size each. (A name filter would bring in the regular
// expression engine at start-up.)
QStringList filesIn(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        files << file.filePath();
    return files;
}

} // namespace

void startProgram(const QString &title)
{
    // Before any window or message box takes its texts.
    language::useSystemLanguage();
    setProgramTitle(title);
    // The platform's own style, which draws every control as before.
    if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    // Captions were fitted to an 8-point dialog font; a larger or wider one would be
    // clipped by the controls and their neighbours.
    QFont font = QApplication::font();
    font.setFamily(dialogFontFamily());
    font.setPointSizeF(8);
    QApplication::setFont(font);
}

void identifyProgram(const QString &desktopFileName, const QString &iconFolder)
{
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(pngIcon(filesIn(iconFolder)));
}

void endProgram()
{
    if (const auto &handler = detail::endProgramHandler()) {
        handler();
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // Leaving the event loop means nothing queued (ticks, clicks) is dispatched any more.
    QCoreApplication::exit(0);
}

} // namespace tk
