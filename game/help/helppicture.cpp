// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/help/helppicture.h"

#include "files/ordinaryfile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace help {

namespace {

tk::Picture refused(const QString &name, const QString &why)
{
    return {QImage(), QCoreApplication::translate("help", "[The picture \"%1\" is not shown: %2.]").arg(name, why)};
}

} // namespace

tk::Picture helpPicture(const QString &name)
{
    const QUrl url(name);
    // The file name alone: "a b.png" written as "a%20b.png" too, but no scheme, no folder.
    const QString fileName = url.path(QUrl::FullyDecoded);
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || fileName.isEmpty() || fileName.contains(u'/'))
        return refused(name, QCoreApplication::translate("help", "it is not a file of the help file's folder"));

    QFile file;
    QString why;
    if (!files::openOrdinaryFile(files::inWorkingFolder(fileName), file, &why, files::Links::Refuse))
        return refused(name, why);
    // One byte past the limit tells a file that is too long, whatever size it claims.
    QByteArray bytes = file.read(maxPictureBytes + 1);
    if (bytes.size() > maxPictureBytes)
        return refused(name, QCoreApplication::translate("help", "it is larger than %1 MB").arg(maxPictureBytes >> 20));
    if (file.error() != QFileDevice::NoError)
        return refused(name, file.errorString());

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can claim a picture that would not fit in memory once decoded.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPicturePixels)
        return refused(name, QCoreApplication::translate("help", "it is larger than %1 pixels").arg(maxPicturePixels));
    QImage image = reader.read();
    if (image.isNull())
        return refused(name, QCoreApplication::translate("help", "it is no picture that can be shown"));
    return {std::move(image), QString()};
}

} // namespace help
