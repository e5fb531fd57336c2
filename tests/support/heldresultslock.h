// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "results/resultsstore.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fixtures {

// Holds the working folder's results lock, as another game writing its results would, for
// as long as it lives.
class HeldResultsLock {
public:
    HeldResultsLock()
        : m_descriptor(
            ::open(QFile::encodeName(results::resultsLockName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (m_descriptor < 0 || ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0)
            QTest::qFail("The results lock cannot be held", __FILE__, __LINE__);
    }
    ~HeldResultsLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    HeldResultsLock(const HeldResultsLock &) = delete;
    HeldResultsLock &operator=(const HeldResultsLock &) = delete;

private:
    int m_descriptor;
};

} // namespace fixtures
