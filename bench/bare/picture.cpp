// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// The thumbnailer's floor: what Qt itself costs to start, fill a picture and write it as a
// PNG, with no application object, as the thumbnailer runs. BarePicture PICTURE SIZE.
#include <QImage>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const int side = QString::fromLocal8Bit(argv[2]).toInt();
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
