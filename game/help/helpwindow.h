// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/richtextbox.h"
#include "game/toolkit/window.h"

#include <QString>

namespace help {

// The program's help window: the contents page of one help file.
class HelpWindow : public tk::Window {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
public:
    HelpWindow();

    // The absolute path of the help file shown; empty before the first one.
    QString file() const { return m_file; }
    void setContents(const QString &file, const QString &markdown);
    // Scrolls the page so that the heading of that title is at the top.
    void showPart(const QString &heading) { m_contents.scrollToHeading(heading); }
    const tk::RichTextBox &contents() const { return m_contents; }

private:
    tk::RichTextBox m_contents;
    QString m_file;
};

} // namespace help
