// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "files/plainname.h"

#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_PlainName : public QObject {
    Q_OBJECT

private slots:
    // A typed name stands for a file in the working directory and nothing else.
    void plainNameProblem_data();
    void plainNameProblem();
};

void tst_PlainName::plainNameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain word") << u"abc"_s << false;
    QTest::newRow("name with a blank") << u"my level"_s << false;
    QTest::newRow("name with a dot inside") << u"my.level"_s << false;
    QTest::newRow("non-ASCII name") << u"Kreuz über"_s << false;
    // Qt would take the bare name for a resource; the programs never use it bare.
    QTest::newRow("leading colon") << u":abc"_s << false;
    QTest::newRow("dot at the end") << u"abc."_s << false;
    // The pickers list no hidden file.
    QTest::newRow("leading dot") << u".abc"_s << true;
    QTest::newRow("three dots") << u"..."_s << true;
    // A line break would split the file's name line; no control character is a name's.
    QTest::newRow("LF inside") << u"nl\nname"_s << true;
    QTest::newRow("CR at the end") << u"name\r"_s << true;
    QTest::newRow("tab") << u"a\tb"_s << true;
    QTest::newRow("NUL") << QString(u"a\0b"_s) << true;
    QTest::newRow("DEL") << u"a\x7f"_s << true;
    QTest::newRow("C1 next line") << u"a\u0085b"_s << true;
    QTest::newRow("slash inside") << u"a/b"_s << true;
    QTest::newRow("leading slash") << u"/abc"_s << true;
    QTest::newRow("parent folder path") << u"../abc"_s << true;
    QTest::newRow("dot") << u"."_s << true;
    QTest::newRow("dot dot") << u".."_s << true;
}

void tst_PlainName::plainNameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const QString problem = files::plainNameProblem(name);
    QCOMPARE(!problem.isEmpty(), refused);
}

QTEST_APPLESS_MAIN(tst_PlainName)
#include "tst_plainname.moc"
