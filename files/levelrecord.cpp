// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/levelrecord.h"

#include "files/textlines.h"

#include <QIODevice>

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
    if (!forEachLine(record, [&lines](QString &field) { return lines.read(field); }))
        return std::nullopt;
    return record;
}

std::optional<levelrecord> readlevellines(QIODevice &in, QString *error)
{
    LineReader lines(in, levelLineCount);
    auto record = readlevellines(lines);
    if (!record && error)
        *error = lines.failure();
    return record;
}

bool writelevellines(QIODevice &out, const levelrecord &record)
{
    return forEachLine(record, [&out](const QString &field) { return writeTextLine(out, field); });
}

} // namespace files
