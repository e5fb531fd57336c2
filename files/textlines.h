// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include <QString>
#include <QStringView>

class QIODevice;

namespace files {

enum class LineRead { Ok, End, TooLong, Failed };

// A line whose value, without the CR LF that ends it, is longer than this is refused
// rather than held in memory whole.
inline constexpr qsizetype maxLineBytes = 4 * 1024 * 1024;

// Reads one line as UTF-8, keeping every character, a byte-order mark too (QString::fromUtf8
// would drop one, and "ON" after it would read as "ON"), and each byte that is no UTF-8 as
// decodedText keeps it. CR LF ends a line; a lone LF does too, so files edited elsewhere
// still read; the end of the input ends the last line.
LineRead readTextLine(QIODevice &in, QString &line);

// Writes the text as UTF-8, exactly as given, a byte kept by readTextLine as that byte,
// followed by CR LF.
bool writeTextLine(QIODevice &out, QStringView line);

// Reads the lines of a file that should hold `expectedLines` of them, counting as it
// goes, so that a failure can say where it happened.
class LineReader {
public:
    LineReader(QIODevice &in, int expectedLines) : m_in(in), m_expected(expectedLines) {}

    // False at the end of the input or on a failure; failure() then tells which.
    bool read(QString &line);
    int lineNumber() const { return m_lineNumber; }

    // Why the last read failed, completing a sentence such as "… cannot be played: <reason>".
    QString failure() const;

private:
    QIODevice &m_in;
    int m_expected;
    int m_lineNumber = 0;
    LineRead m_outcome = LineRead::Ok;
};

} // namespace files
