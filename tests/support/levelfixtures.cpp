// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/levelfixtures.h"

#include "files/levelfile.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace fixtures {

// Turns boards drawn as rows of characters into level records and files, and captions back into
// rows. A picture goes through captionsFromRows into the record that level builds, which
// writeLevel puts on disk and levelBytes keeps in memory; writeBytes and readBytes handle raw
// contents. QTest::qFail records a failure but returns to its caller, so a test goes on after a
// helper here has failed.
const QStringList sample{"O.O.O", ".O.O.", "OO..O", "O...O", "..OO."};
const QStringList allLit{"OOOOO", "OOOOO", "OOOOO", "OOOOO", "OOOOO"};
const QStringList allDark{".....", ".....", ".....", ".....", "....."};
const QStringList oneFromDark{".....", "..O..", ".OOO.", "..O..", "....."};
const QStringList loneCorner{"O....", ".....", ".....", ".....", "....."};
const QStringList oneMoveLevel{"OO...", "O....", ".....", ".....", "....."};

std::array<QString, board::cellCount> captionsFromRows(const QStringList &rows)
{
    std::array<QString, board::cellCount> captions;
    for (int row = 0; row < board::rows; ++row) {
        for (int column = 0; column < board::columns; ++column) {
            // A picture may be short: value() gives an empty line past the last row, and a missing
            // character counts as 'O', so {".."} yields a1 and b1 dark and every other cell lit.
            const QString line = rows.value(row);
            const QChar mark = column < line.size() ? line[column] : QChar(u'O');
            QString &caption = captions[std::size_t(board::cellIndex(column, row))];
            caption = mark == u'O' ? board::lit : mark == u'.' ? board::dark : QString(mark);
        }
    }
    return captions;
}

QStringList rowsFromCaptions(const std::array<QString, board::cellCount> &captions)
{
    QStringList rows;
    for (int row = 0; row < board::rows; ++row) {
        QString line;
        for (int column = 0; column < board::columns; ++column) {
            const QString &caption = captions[std::size_t(board::cellIndex(column, row))];
            // A caption that is neither lit nor dark loses its own character here, so the row
            // "....x" comes back from its captions as "....?".
            line += caption == board::lit ? u'O' : caption == board::dark ? u'.' : u'?';
        }
        rows << line;
    }
    return rows;
}

void addEveryCell()
{
    QTest::addColumn<int>("cell");
    for (int cell = 0; cell < board::cellCount; ++cell)
        QTest::newRow(qPrintable(board::cellName(cell))) << cell;
}

files::levelrecord level(const QStringList &rows, const QString &lite, const QString &dark, const QString &back)
{
    return files::levelrecord{QStringLiteral("fixture"), lite, dark, back, captionsFromRows(rows)};
}

void writeLevel(const QString &fileName, const files::levelrecord &record)
{
    QString error;
    if (!files::writeLevelFile(fileName, record, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
}

QByteArray levelBytes(const files::levelrecord &record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!files::writelevellines(buffer, record))
        QTest::qFail("The level's lines cannot be written", __FILE__, __LINE__);
    return buffer.data();
}

void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // Opening with WriteOnly empties a file that already stands at the name, and empty bytes pass
    // as 0 == 0, leaving an empty file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable(file.errorString()), __FILE__, __LINE__);
}

QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(fileName + QStringLiteral(": ") + file.errorString()), __FILE__, __LINE__);
        // Without this return, readAll would run on a file that was never opened.
        return {};
    }
    return file.readAll();
}

} // namespace fixtures
