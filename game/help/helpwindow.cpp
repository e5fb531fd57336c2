// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helpwindow.h"

#include "game/help/helppicture.h"

namespace help {

namespace {
// A window of fixed size filled by one text box, whose page setContents can replace, so one window
// serves any number of help files.
constexpr tk::Size clientArea{8400, 7200};
}

HelpWindow::HelpWindow()
    : Window(tr("Quenchwick Help"), clientArea, tk::WindowStyle{tk::Border::FixedSingle, true, true, false}),
      m_contents(*this, {0, 0, clientArea.width, clientArea.height})
{
    m_contents.setAccessibleName(tr("Help text"));
    addShortcut({QKeySequence(Qt::Key_Escape)}, [this] { close(); });
}

void HelpWindow::setContents(const QString &file, const QString &markdown)
{
    m_contents.setMarkdown(markdown, helpPicture);
    // Kept so that WinHelp can tell whether this page is loaded already.
    m_file = file;
}

} // namespace help
