// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/plainname.h"

#include "files/visibletext.h"

#include <QCoreApplication>

#include <algorithm>

namespace files {

// Tests a typed name against one rule after another and returns the translated reason for the
// first it breaks, so a name that breaks several gets one message. The order decides which: "../a"
// is refused for its slash, not for its leading dot.
QString plainNameProblem(const QString &name)
{
    if (name.contains(u'/'))
        return QCoreApplication::translate("files", "A name cannot contain \"/\": it must name a file in this folder.");
    // "." and ".." among them.
    if (name.startsWith(u'.'))
        return QCoreApplication::translate("files", "A name cannot begin with \".\": the file would be hidden.");
    // A line break would split the name line of the file in two.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QCoreApplication::translate("files", "A name cannot contain a line break or another control character.");
    // Comes before misleadsDisplay, which is true of these characters too: the other way round,
    // U+200B would get the message about the direction of text.
    if (std::any_of(name.cbegin(), name.cend(), takesNoRoom))
        return QCoreApplication::translate("files", "A name cannot contain a character that takes no room, such as a "
                                                    "zero-width space: it would show as another name.");
    if (std::any_of(name.cbegin(), name.cend(), misleadsDisplay))
        return QCoreApplication::translate(
            "files", "A name cannot contain a line or paragraph separator or a character that changes the "
                     "direction of text: it would show as another name.");
    return {};
}

} // namespace files
