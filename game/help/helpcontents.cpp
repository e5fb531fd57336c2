// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpcontents.h"

#include "game/help/helpwindow.h"
#include "game/help/winhelp.h"
#include "game/toolkit/messagebox.h"

#include <QCoreApplication>

namespace help {

void openContents(tk::Window &owner, const QString &helpFile, const QString &part)
{
    if (helpFile.isEmpty()) {
        tk::MsgBox(QCoreApplication::translate("help", "Unable to display Help Contents. There is no Help associated with this project."),
                   tk::Buttons::Ok, tk::Icon::Information, owner.caption());
        return;
    }
    if (const std::optional<QString> error = WinHelp(owner, helpFile, HELP_CONTENTS, 0)) {
        tk::MsgBox(*error);
        return;
    }
    if (HelpWindow *window = helpWindow(); window && window->isOpen() && !part.isEmpty())
        window->showPart(part);
}

} // namespace help
