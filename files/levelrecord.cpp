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

QString reasonFor(LineRead outcome, int lineNumber, const QIODevice &in)
{
    switch (outcome) {
    case LineRead::End:
        if (lineNumber == 1)
            return QStringLiteral("the file is empty, and a level has %1 lines").arg(levelLineCount);
        return QStringLiteral("the file ends after line %1, and a level has %2 lines")
            .arg(lineNumber - 1)
            .arg(levelLineCount);
    case LineRead::TooLong:
        return QStringLiteral("line %1 is longer than %2 MB").arg(lineNumber).arg(maxLineBytes >> 20);
    case LineRead::Failed:
        return QStringLiteral("reading line %1 failed (%2)").arg(lineNumber).arg(in.errorString());
    case LineRead::Ok:
        break;
    }
    return {};
}

} // namespace

std::optional<levelrecord> readlevellines(QIODevice &in, QString *error)
{
    levelrecord record;
    int lineNumber = 0;
    LineRead outcome = LineRead::Ok;
    const bool complete = forEachLine(record, [&](QString &field) {
        ++lineNumber;
        outcome = readTextLine(in, field);
        return outcome == LineRead::Ok;
    });
    if (complete)
        return record;
    if (error)
        *error = reasonFor(outcome, lineNumber, in);
    return std::nullopt;
}

bool writelevellines(QIODevice &out, const levelrecord &record)
{
    return forEachLine(record, [&out](const QString &field) { return writeTextLine(out, field); });
}

} // namespace files
