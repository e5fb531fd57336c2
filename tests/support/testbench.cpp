// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/testbench.h"

#include "game/toolkit/messagebox.h"

#include <QTest>

namespace fixtures {

TestBench::TestBench(const QString &programTitle)
{
    tk::setProgramTitle(programTitle);
}

TestBench::~TestBench()
{
    // This runs before the members are destroyed, so the process has left m_folder by the time it
    // is removed.
    QDir::setCurrent(m_startFolder);
}

void TestBench::enterNewFolder()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void TestBench::checkLeftClean()
{
    // The count is taken before reset() clears it and checked last, since a failed check returns
    // at once and would skip the clearing.
    const int unused = answerer.pending();
    answerer.reset();
    discardClosedWindows();
    QCOMPARE(unused, 0);
    QVERIFY(!anyWindowVisible());
}

} // namespace fixtures
