// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpcontents.h"

#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "game/toolkit/messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace help {

void openContents(tk::Window &owner, const QString &helpFile, const QString &part)
{
    if (helpFile.isEmpty()) {
        tk::MsgBox(QCoreApplication::translate(
                       "help", "Unable to display Help Contents. There is no Help associated with this project."),
                   tk::Buttons::Ok, tk::Icon::Information, owner.caption());
        return;
    }
    if (const std::optional<QString> error = WinHelp(owner, helpFile, HELP_CONTENTS, 0)) {
        tk::MsgBox(*error);
        return;
    }
    if (HelpWindow *window = helpWindow(); window && window->isOpen() && !part.isEmpty()) {
        // A help file in the player's language has its headings in that language too.
        const bool translated = QFileInfo(window->file()).fileName().compare(helpFile, Qt::CaseInsensitive) != 0;
        window->showPart(translated ? QCoreApplication::translate("help", part.toUtf8().constData()) : part);
    }
}

} // namespace help
