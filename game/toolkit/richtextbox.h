// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/control.h"

#include <QImage>
#include <QString>

#include <functional>

class QTextBrowser;

namespace tk {

// A picture that a page names: the picture, or, when it has none, the note shown in its place.
struct Picture {
    QImage image;
    QString note;
};

// Gives the picture of a name as the page writes it.
using PictureSource = std::function<Picture(const QString &name)>;

// A read-only page of formatted text, given as Markdown, that scrolls when it is
// longer than the box.
class RichTextBox : public Control {
public:
    RichTextBox(Container &parent, const Rect &twips);

    // The page loads nothing by itself, no picture, style sheet or linked page: each
    // picture it names is asked of `pictures`, once, and without one none is shown.
    void setMarkdown(const QString &markdown, const PictureSource &pictures = {});
    // The page as the reader sees it, without its formatting.
    QString text() const;
    // Scrolls so that the first heading of that text stands at the top; without one
    // the page stays where it is.
    void scrollToHeading(const QString &heading);

private:
    QTextBrowser *browser() const;
    void putPictures(const PictureSource &pictures);
};

} // namespace tk
