// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/textlines.h"

#include "files/nativename.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QIODevice>

namespace files {

namespace {

// The size of a line's value: its bytes without the CR LF or LF that ends it.
qsizetype valueSize(const char *bytes, qsizetype size)
{
    if (size > 0 && bytes[size - 1] == '\n') {
        --size;
        if (size > 0 && bytes[size - 1] == '\r')
            --size;
    }
    return size;
}

bool endsLine(const char *bytes, qint64 size)
{
    return size > 0 && bytes[size - 1] == '\n';
}

} // namespace

LineRead readTextLine(QIODevice &in, QString &line)
{
    if (in.atEnd())
        return LineRead::End;

    // Ordinary lines fit the stack buffer, so reading one costs only the string it returns.
    char chunk[256];
    qint64 got = in.readLine(chunk, sizeof chunk);
    if (got < 0)
        return LineRead::Failed;
    if (endsLine(chunk, got) || in.atEnd()) {
        line = decodedText(QByteArrayView(chunk, valueSize(chunk, got)));
        return LineRead::Ok;
    }

    QByteArray longLine(chunk, got);
    while (!endsLine(longLine.constData(), longLine.size()) && !in.atEnd()) {
        // Past this, no CR LF still to come can bring the value back within the limit.
        if (longLine.size() > maxLineBytes + 2)
            return LineRead::TooLong;
        got = in.readLine(chunk, sizeof chunk);
        if (got < 0)
            return LineRead::Failed;
        longLine.append(chunk, got);
    }
    // The limit is on the value, however the line ends; it is written back byte for byte.
    const qsizetype size = valueSize(longLine.constData(), longLine.size());
    if (size > maxLineBytes)
        return LineRead::TooLong;
    line = decodedText(QByteArrayView(longLine.constData(), size));
    return LineRead::Ok;
}

bool writeTextLine(QIODevice &out, QStringView line)
{
    QByteArray bytes = encodedText(line);
    bytes.append("\r\n", 2);
    return out.write(bytes) == bytes.size();
}

bool LineReader::read(QString &line)
{
    ++m_lineNumber;
    m_outcome = readTextLine(m_in, line);
    return m_outcome == LineRead::Ok;
}

QString LineReader::failure() const
{
    switch (m_outcome) {
    case LineRead::End:
        if (m_lineNumber == 1)
            return QCoreApplication::translate("files", "the file is empty, and it should have %1 lines")
                .arg(m_expected);
        return QCoreApplication::translate("files", "the file ends after line %1, and it should have %2 lines")
            .arg(m_lineNumber - 1)
            .arg(m_expected);
    case LineRead::TooLong:
        return QCoreApplication::translate("files", "line %1 is longer than %2 MB")
            .arg(m_lineNumber)
            .arg(maxLineBytes >> 20);
    case LineRead::Failed:
        return QCoreApplication::translate("files", "reading line %1 failed (%2)")
            .arg(m_lineNumber)
            .arg(m_in.errorString());
    case LineRead::Ok:
        break;
    }
    return {};
}

} // namespace files
