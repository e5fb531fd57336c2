// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "bench/support/samplelevel.h"

#include "files/levelfile.h"
#include "files/savedgame.h"

#include <QFile>

namespace bench {

// Builds one fixed level in memory and writes it, alone or inside a saved game, so both files hold
// the same board; the help page is written directly as text. Callers learn only success or
// failure, since the error sentences are dropped here.
files::levelrecord sampleLevel()
{
    files::levelrecord level{
        QStringLiteral("bench"), QStringLiteral("yl2"), QStringLiteral("bl4"), QStringLiteral("wl1"), {}};
    for (std::size_t cell = 0; cell < level.captions.size(); ++cell)
        level.captions[cell] = cell % 3 == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
    return level;
}

bool writeSampleLevel(const QString &path)
{
    QString error;
    return files::writeLevelFile(path, sampleLevel(), &error);
}

bool writeSampleSavedGame(const QString &path)
{
    files::SavedGame game{sampleLevel(), 42, 17, 9, 1};
    QString error;
    return files::writeSavedGameFile(path, game, &error);
}

bool writeSampleHelp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // write() may only fill the buffer, so flush() is what brings a full disk to light before true
    // is returned.
    return file.write("# Help\n\nPress a cell to flip it and its neighbours.\n\n"
                      "* Game starts the level.\n* Help shows this page.\n")
               != -1
           && file.flush();
}

} // namespace bench
