// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// QuenchwickThumbnailer INPUT OUTPUT SIZE: the board of the level file INPUT as a PNG of at
// most SIZE pixels square in OUTPUT, for file managers (the .thumbnailer file's %i %o %s).
// Exit status 1, and no picture, when INPUT is no level file; 2 when the command is wrong.
#include "files/decimaltext.h"
#include "files/levelfile.h"
#include "files/replacementfile.h"
#include "thumbnailer/boardpicture.h"
#include "thumbnailer/indexedpng.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <cstdio>

namespace {

constexpr char usage[] = "usage: QuenchwickThumbnailer LEVELFILE PICTURE SIZE\n";

} // namespace

int main(int argc, char *argv[])
{
    // No QGuiApplication: a file manager runs this for every level file it shows, with no
    // display to connect to, and a picture drawn into memory needs none.
    if (argc != 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    const auto size = files::decimalValue(QString::fromUtf8(argv[3]));
    if (!size || *size < 1) {
        std::fputs(usage, stderr);
        return 2;
    }
    const files::FilePath input = files::FilePath::fromNative(argv[1]);
    QString error;
    // Run unasked for every file shown, it reads that file alone, never what a link leads to.
    const auto level = files::readLevelFile(input, &error, files::Links::Refuse);
    if (!level || !files::isLevel(*level)) {
        const QString said = level ? files::notLevelMessage(input.name) : error;
        std::fprintf(stderr, "%s\n", said.toUtf8().constData());
        return 1;
    }
    const QByteArray png = thumbnailer::indexedPng(thumbnailer::boardPicture(*level, *size), &error);
    // As the programs save: beside the output, renamed into place, never through a link, so
    // a failed write leaves no picture cut short and an earlier one as it was.
    const bool saved = !png.isEmpty()
                       && files::saveFile(
                           QFile::decodeName(argv[2]), [&png](QIODevice &out) { return out.write(png) == png.size(); },
                           &error);
    if (!saved) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
