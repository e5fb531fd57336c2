// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "results/resultsformat.h"

#include "files/decimaltext.h"
#include "files/textlines.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <algorithm>

#include <limits>

namespace results {

namespace {

// Turns records into lines of text and back. readResults checks the header, then hands each line
// to recordLine and merges what comes back; one bad line discards everything read before it.
// writeResults builds its lines with recordText, whose field order and mark for unknown presses
// must stay in step with what recordLine takes.
const QString unknown = QStringLiteral("-");

// The range is checked on the wide value, before the cast can cut it, so both limits must
// themselves fit a qint32.
std::optional<qint32> number(const QString &text, qint64 least, qint64 most)
{
    const auto value = files::decimalValue(text);
    if (!value || *value < least || *value > most)
        return std::nullopt;
    return qint32(*value);
}

bool isBoardKey(const QString &text)
{
    return text.size() == board::cellCount
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'0' || c == u'1'; });
}

std::optional<std::pair<QString, BestRecord>> recordLine(const QString &line)
{
    // Empty parts are kept, so a doubled or trailing blank makes a fifth field and the line is
    // refused.
    const QStringList fields = line.split(u' ');
    if (fields.size() != 4 || !isBoardKey(fields[0]))
        return std::nullopt;
    BestRecord record;
    if (fields[1] != unknown) {
        // A number that fails leaves presses empty, just as the mark for unknown does, so the line
        // must be refused here or damage would pass for an unknown count.
        record.presses = number(fields[1], 0, board::counterLimit);
        if (!record.presses)
            return std::nullopt;
    }
    const auto score = number(fields[2], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    const auto seconds = number(fields[3], 0, board::counterLimit);
    if (!score || !seconds)
        return std::nullopt;
    record.score = *score;
    record.seconds = *seconds;
    return std::pair{fields[0], record};
}

QString recordText(const QString &board, const BestRecord &record)
{
    // The first call fills %1 and %2 together; each later one fills the lowest marker left, so
    // their order matters.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(board, record.presses ? QString::number(*record.presses) : unknown)
        .arg(record.score)
        .arg(record.seconds);
}

} // namespace

std::optional<Records> readResults(QIODevice &in, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // Told before anything is read, so that no time or memory goes into a file past the bound.
    if (!in.isSequential() && in.size() > mostResultsBytes)
        return fail(QCoreApplication::translate("results", "the file is larger than %1 MB, "
                                                           "more than any results file holds")
                        .arg(mostResultsBytes >> 20));
    QString line;
    if (files::readTextLine(in, line) != files::LineRead::Ok || line != resultsHeader)
        return fail(QCoreApplication::translate("results", "line 1 is not \"%1\"").arg(resultsHeader));
    Records records;
    for (int lineNumber = 2;; ++lineNumber) {
        switch (files::readTextLine(in, line)) {
        case files::LineRead::End:
            return records;
        case files::LineRead::TooLong:
        case files::LineRead::Failed:
            return fail(QCoreApplication::translate("results", "line %1 cannot be read").arg(lineNumber));
        case files::LineRead::Ok:
            break;
        }
        const auto record = recordLine(line);
        // An editor may end the last line with one more line break.
        if (line.isEmpty() && files::readTextLine(in, line) == files::LineRead::End)
            return records;
        if (!record)
            return fail(QCoreApplication::translate("results", "line %1 is no record of a board").arg(lineNumber));
        if (lineNumber - 1 > mostResults)
            return fail(QCoreApplication::translate("results", "the file holds more than %1 records, "
                                                               "more than any results file holds")
                            .arg(mostResults));
        addWin(records, record->first, record->second);
    }
}

bool writeResults(QIODevice &out, const Records &records)
{
    // On failure, lines already written stay in the device; the caller has to discard them.
    if (!files::writeTextLine(out, resultsHeader))
        return false;
    for (const auto &[board, record] : records) {
        if (!files::writeTextLine(out, recordText(board, record)))
            return false;
    }
    return true;
}

} // namespace results
