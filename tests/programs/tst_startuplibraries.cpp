// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
// What the programs bring into memory to show their first window: the window icon and
// the game's toolbar are read by Qt's own PNG reader, with no image plugin, icon engine
// or SVG library.
#include "editor/starteditor.h"
#include "game/startquenchwick.h"
#include "tests/support/editorwindow.h"
#include "tests/support/gamewindow.h"
#include "tests/support/testbench.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

using fixtures::frmtilewright;

namespace {

// The image plugins, icon engines and SVG libraries mapped into this process.
QStringList imageLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no list of mapped files)")};
    QStringList loaded;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if ((file.contains(u"/imageformats/") || file.contains(u"/iconengines/") || file.contains(u"Svg"))
            && !loaded.contains(file))
            loaded << file;
    }
    return loaded;
}

} // namespace

class tst_StartupLibraries : public QObject {
    Q_OBJECT

    fixtures::TestBench harness{QStringLiteral("quenchwick")};

private slots:
    void init() { fixtures::enterFolderWithFirstLevel(harness); }
    void cleanup() { harness.checkLeftClean(); }

    // Starting either program and showing its main window, with its icon, loads no image
    // plugin, no icon engine and no SVG library. (This suite's one test, so nothing before
    // it has loaded them.)
    void firstWindowsLoadNoImagePlugin()
    {
        QCOMPARE(imageLibrariesLoaded(), QStringList());
        game::startQuenchwick();
        {
            game::frmquenchwick game;
            game.show();
            QVERIFY(QTest::qWaitForWindowExposed(game.widget()));
            QVERIFY(!game.widget()->windowIcon().pixmap(32).isNull());
        }
        editor::startEditor();
        frmtilewright editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.widget()));
        QVERIFY(!editor.widget()->windowIcon().pixmap(32).isNull());
        QCOMPARE(imageLibrariesLoaded(), QStringList());
    }
};

QTEST_MAIN(tst_StartupLibraries)
#include "tst_startuplibraries.moc"
