// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "tests/support/besideowner.h"

#include "game/toolkit/placement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace fixtures {

namespace {
enum Side { Left, Right };
}

void addOwnerSides()
{
    QTest::addColumn<int>("side");
    // QTest checks that each value has the column's exact type, hence the casts.
    QTest::newRow("owner at the left") << int(Left);
    QTest::newRow("owner at the right") << int(Right);
}

void moveToSide(tk::Window &owner, int side)
{
    QWidget *widget = owner.widget();
    const QRect work = widget->screen()->availableGeometry();
    // QRect::right() is the last column inside, so the 1 is needed: in a work area from 0 to 1919,
    // a frame 400 wide goes to 1919 + 1 - 400 = 1520.
    const int left = side == Left ? work.left() : work.right() + 1 - widget->frameGeometry().width();
    widget->move(left, work.top());
}

// By default a failed check returns from this helper only, and the calling test runs on, marked as
// failed.
void verifyBesideOwner(const tk::Window &window, const tk::Window &owner)
{
    const QRect frame = window.widget()->frameGeometry();
    const QRect ownerFrame = owner.widget()->frameGeometry();
    QVERIFY(window.widget()->isVisible());
    QCOMPARE(frame.topLeft(), tk::besideOwner(ownerFrame, frame.size(), owner.widget()->screen()->availableGeometry()));
    QVERIFY(!frame.intersects(ownerFrame));
}

} // namespace fixtures
