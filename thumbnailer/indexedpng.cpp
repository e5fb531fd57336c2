// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "thumbnailer/indexedpng.h"

#include <QString>

#include <png.h>

namespace thumbnailer {

QByteArray indexedPng(const IndexedPicture &picture, QString *error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.side);
    image.height = png_uint_32(picture.side);
    // One byte for each pixel, indexing a colour map of red, green, blue byte triples: the layout
    // of IndexedPicture::Colour, so the palette goes to libpng unconverted.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = png_uint_32(picture.palette.size());
    png_alloc_size_t size = 0;
    // Once to learn the size, once to write.
    QByteArray png;
    // The row stride of 0 means rows packed without padding, side bytes apart, as boardPicture
    // fills them.
    if (png_image_write_get_memory_size(image, size, 0, picture.pixels.constData(), 0, picture.palette.data())) {
        png.resize(qsizetype(size));
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.pixels.constData(), 0,
                                       picture.palette.data()))
            png.clear();
        // The second call sets size to the bytes really written; after a failure png is already
        // empty and stays so.
        png.truncate(qsizetype(size));
    }
    if (png.isEmpty() && error)
        *error = QString::fromUtf8(image.message);
    png_image_free(&image);
    return png;
}

} // namespace thumbnailer
