// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/testing/harness.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fixtures {

// What each test of a window suite starts from: the toolkit's stand-ins for the player,
// the clock and the end of the program, the program's title, and a new empty working folder.
class TestBench : public tk::testing::Harness {
public:
    explicit TestBench(const QString &programTitle);

    // Makes a new empty folder the working directory; fails the test when it cannot.
    void enterNewFolder();
    // Takes the working folder away, for what happens when it has gone.
    void removeFolder() { m_folder.reset(); }
    // Fails the test when a queued answer was never asked for or a window is still shown;
    // clears the answerer for the next test.
    void checkLeftClean();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace fixtures
