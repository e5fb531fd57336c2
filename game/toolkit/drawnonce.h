// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QCache>
#include <QImage>
#include <QWidget>

namespace tk::detail {

// The picture of a control for one look (everything its pixels depend on, a key for
// QHash), drawn by `draw` the first time and copied after that. A window shows its
// controls in a few looks only, and laying out and drawing text is most of what a paint
// costs. The pictures are shared by the whole program, up to 10 MB for each kind of look,
// as Qt's own pixmap cache.
template <typename Look, typename Draw>
QImage drawnOnce(const Look &look, Draw draw)
{
    static QCache<Look, QImage> cache(10 * 1024);
    if (const QImage *cached = cache.object(look))
        return *cached;
    const QImage drawn = draw();
    // The cache owns its copy and may drop it at once; ours is shared, not copied.
    cache.insert(look, new QImage(drawn), drawn.sizeInBytes() / 1024 + 1);
    return drawn;
}

// An empty picture of `size` (the size of `widget` unless given), in which the widget's
// font turns into the same pixels as on the screen.
inline QImage pictureFor(const QWidget &widget, QSize size, QImage::Format format)
{
    const qreal ratio = widget.devicePixelRatio();
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
    return image;
}

inline QImage pictureFor(const QWidget &widget, QImage::Format format)
{
    return pictureFor(widget, widget.size(), format);
}

} // namespace tk::detail
