// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelrecord.h"

#include "colours/colourcodes.h"
#include "files/textlines.h"

#include <QIODevice>

#include <algorithm>
#include <iterator>

namespace files {

namespace {

// The record's fields in file order, so reading and writing cannot disagree on it.
template <typename Record, typename Visit>
bool forEachLine(Record &record, Visit visit)
{
    for (auto *field : {&record.name, &record.litestr, &record.darkstr, &record.backstr}) {
        if (!visit(*field))
            return false;
    }
    for (auto &caption : record.captions) {
        if (!visit(caption))
            return false;
    }
    return true;
}

} // namespace

std::optional<levelrecord> readlevellines(LineReader &lines)
{
    levelrecord record;
    // A record filled only in part is dropped here, so a caller gets all 29 lines or none.
    if (!forEachLine(record, [&lines](QString &field) { return lines.read(field); }))
        return std::nullopt;
    return record;
}

std::optional<levelrecord> readlevellines(QIODevice &in, QString *error)
{
    LineReader lines(in, levelLineCount);
    auto record = readlevellines(lines);
    // The reason has to be fetched now, since the reader ends with this function; on success the
    // caller's text is left alone.
    if (!record && error)
        *error = lines.failure();
    return record;
}

bool writelevellines(QIODevice &out, const levelrecord &record)
{
    // The record is const here, so the walk hands out const fields; a false result can leave the
    // earlier lines already written.
    return forEachLine(record, [&out](const QString &field) { return writeTextLine(out, field); });
}

bool isLevel(const levelrecord &level)
{
    const QString *codes[] = {&level.litestr, &level.darkstr, &level.backstr};
    const bool anyCode = std::any_of(std::begin(codes), std::end(codes),
                                     [](const QString *code) { return colours::valueOfCode(*code).has_value(); });
    const bool allCells = std::all_of(level.captions.cbegin(), level.captions.cend(), [](const QString &caption) {
        return board::stateOf(caption) != board::CellState::Neutral;
    });
    // Either sign is enough: one valid code excuses neutral cells, and a full board of lit and
    // dark cells excuses three bad codes.
    return anyCode || allCells;
}

std::vector<NoColourLine> linesWithNoColour(const levelrecord &level)
{
    std::vector<NoColourLine> found;
    const QString *codes[] = {&level.litestr, &level.darkstr, &level.backstr};
    for (int slot = 0; slot < 3; ++slot) {
        if (!colours::valueOfCode(*codes[slot]))
            found.push_back({slot + 2, *codes[slot]});
    }
    return found;
}

QString notLevelMessage(const QString &name)
{
    return QStringLiteral("The file \"%1\" is not a level file: none of lines 2 to 4 is a colour code, and not every "
                          "cell is ON or OFF.")
        .arg(name);
}

} // namespace files
