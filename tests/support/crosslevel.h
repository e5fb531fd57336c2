// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "files/levelrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The level "cross", as a record and as its file, for the suites of the level file.
namespace fixtures {

// The level "cross": lit cells yl2, dark cells bl4, background wl1, and the plus sign
// b3, c2, c3, c4, d3 dark in the middle of an otherwise lit board.
inline files::levelrecord crossRecord()
{
    using namespace Qt::StringLiterals;
    files::levelrecord record;
    record.name = u"cross"_s;
    record.litestr = u"yl2"_s;
    record.darkstr = u"bl4"_s;
    record.backstr = u"wl1"_s;
    record.captions = {
        u"ON"_s, u"ON"_s,  u"ON"_s,  u"ON"_s,  u"ON"_s, // a1 … a5
        u"ON"_s, u"ON"_s,  u"OFF"_s, u"ON"_s,  u"ON"_s, // b1 … b5
        u"ON"_s, u"OFF"_s, u"OFF"_s, u"OFF"_s, u"ON"_s, // c1 … c5
        u"ON"_s, u"ON"_s,  u"OFF"_s, u"ON"_s,  u"ON"_s, // d1 … d5
        u"ON"_s, u"ON"_s,  u"ON"_s,  u"ON"_s,  u"ON"_s, // e1 … e5
    };
    return record;
}

// The file of the level "cross", byte for byte.
inline const QByteArray crossBytes = QByteArrayLiteral(
    "cross\r\n"
    "yl2\r\n"
    "bl4\r\n"
    "wl1\r\n"
    "ON\r\nON\r\nON\r\nON\r\nON\r\n"    // lines 5-9: a1 … a5
    "ON\r\nON\r\nOFF\r\nON\r\nON\r\n"   // lines 10-14: b1 … b5, b3 on line 12
    "ON\r\nOFF\r\nOFF\r\nOFF\r\nON\r\n" // lines 15-19: c1 … c5, c2 c3 c4 on lines 16-18
    "ON\r\nON\r\nOFF\r\nON\r\nON\r\n"   // lines 20-24: d1 … d5, d3 on line 22
    "ON\r\nON\r\nON\r\nON\r\nON\r\n");  // lines 25-29: e1 … e5

// The first `count` lines of the cross file, each still ended by CR LF.
inline QByteArray crossLines(int count)
{
    const QList<QByteArray> lines = crossBytes.split('\n');
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += lines.at(i) + '\n';
    return bytes;
}

} // namespace fixtures
