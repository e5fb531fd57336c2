// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "board/levelfilename.h"

#include <QTest>

#include <optional>

class tst_LevelFileName : public QObject {
    Q_OBJECT

private slots:
    // Level files are "level" + the number in plain decimal + ".lev".
    void levelFileNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "level1.lev";
        QTest::newRow("twelfth") << 12 << "level12.lev";
        QTest::newRow("negative") << -3 << "level-3.lev";
        QTest::newRow("last") << 32767 << "level32767.lev";
        QTest::newRow("lowest") << -32768 << "level-32768.lev";
        QTest::newRow("zero") << 0 << "level0.lev";
    }
    void levelFileNames()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(board::levelFileName(qint16(level)), name);
        QCOMPARE(board::levelNumberOf(name), std::optional<qint16>(qint16(level)));
    }

    // Only a name built from a level number is that level's file; Best Results plays any
    // other as a level file of its own.
    void otherNamesHaveNoNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("leading zero") << "level01.lev";
        QTest::newRow("zero with a sign") << "level-0.lev";
        QTest::newRow("plus sign") << "level+1.lev";
        QTest::newRow("blank") << "level 1.lev";
        QTest::newRow("no number") << "level.lev";
        QTest::newRow("letters") << "levelx.lev";
        QTest::newRow("past 16 bits") << "level32768.lev";
        QTest::newRow("below 16 bits") << "level-32769.lev";
        QTest::newRow("capitals") << "Level1.lev";
        QTest::newRow("other suffix") << "level1.sav";
        QTest::newRow("arabic-indic digit") << QStringLiteral("level\u0661.lev");
    }
    void otherNamesHaveNoNumber()
    {
        QFETCH(QString, name);
        QCOMPARE(board::levelNumberOf(name), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(tst_LevelFileName)
#include "tst_levelfilename.moc"
