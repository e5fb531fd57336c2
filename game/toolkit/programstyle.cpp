// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/programstyle.h"

#include "game/toolkit/pngicon.h"

#include <QGuiApplication>
#include <QStyleOption>

namespace tk {

namespace {

// Qt's own pictures of the arrow, the ones its common style reads, at their sizes.
QStringList arrowFiles(const char *name, std::initializer_list<int> sizes)
{
    QStringList files;
    for (const int size : sizes)
        files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                     .arg(QLatin1StringView(name))
                     .arg(size);
    return files;
}

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon arrow;
    if (icon == SP_ToolBarHorizontalExtensionButton)
        arrow = pngIcon(arrowFiles(rightToLeft ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32}));
    else if (icon == SP_ToolBarVerticalExtensionButton)
        arrow = pngIcon(arrowFiles("toolbar-ext-v", {5, 10, 20}));
    // Should a Qt keep its pictures elsewhere, its style finds them.
    return arrow.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrow;
}

} // namespace tk
