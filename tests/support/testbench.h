// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/testing/harness.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fixtures {

// What each test of a window suite starts from: the toolkit's stand-ins for the player,
// the clock and the end of the program, the program's title, and a new empty working folder.
class TestBench : public tk::testing::Harness {
public:
    // For suites of windows that belong to no program: the title stays as it is.
    TestBench() = default;
    explicit TestBench(const QString &programTitle);
    // Goes back to the folder the suite started in, so that none is left inside a removed one.
    ~TestBench();
    TestBench(const TestBench &) = delete;
    TestBench &operator=(const TestBench &) = delete;

    // Makes a new empty folder the working directory; fails the test when it cannot.
    void enterNewFolder();
    QString folderPath() const { return m_folder ? m_folder->path() : QString(); }
    // Takes the working folder away, for what happens when it has gone.
    void removeFolder() { m_folder.reset(); }
    // Fails the test when a queued answer was never asked for or a window is still shown;
    // clears the answerer for the next test.
    void checkLeftClean();

private:
    QString m_startFolder = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace fixtures
