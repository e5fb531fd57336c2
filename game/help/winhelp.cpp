// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/winhelp.h"

#include "game/help/helpfile.h"
#include "game/help/helpseam.h"
#include "game/help/helpwindow.h"
#include "game/toolkit/messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace help {

namespace {

// Answers help calls with one shared window: the file is located, read only if the window shows
// another one, and the window then shown for its caller. The pointer turns null when the window is
// destroyed, and the next call builds a new one.
QPointer<HelpWindow> theWindow;

void showContents(tk::Window &owner, const QString &helpFile)
{
    const QString path = locateTranslatedHelpFile(helpFile);
    if (path.isEmpty()) {
        tk::MsgBox(QCoreApplication::translate("help", "The help file \"%1\" could not be found.").arg(helpFile));
        return;
    }
    // Made absolute so that the comparison with file() does not depend on the working directory.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!theWindow || theWindow->file() != file) {
        // Read before the window is made or changed, so a failed read leaves the page shown as it
        // was.
        const std::optional<QString> markdown = readHelpFile(path);
        if (!markdown) {
            tk::MsgBox(QCoreApplication::translate("help", "The help file \"%1\" could not be read.").arg(helpFile));
            return;
        }
        if (!theWindow) {
            theWindow = new HelpWindow;
            // Owned by the window that asked, so it goes before the application does.
            theWindow->setParent(&owner);
        }
        theWindow->setContents(file, *markdown);
    }
    // Set on every call, as the window asking now may not be the parent.
    theWindow->setOwner(owner);
    theWindow->show();
}

} // namespace

std::optional<QString> WinHelp(tk::Window &owner, const QString &helpFile, int command, int /*data*/)
{
    // Checked before the command, so a fault is returned even for commands not served.
    if (const std::optional<QString> &fault = detail::helpEngineFault())
        return fault;
    if (command == HELP_CONTENTS)
        showContents(owner, helpFile);
    return std::nullopt;
}

HelpWindow *helpWindow()
{
    return theWindow;
}

} // namespace help
