// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/seams.h"
#include "game/toolkit/timer.h"

#include <QElapsedTimer>
#include <QTest>

using tk::testing::fireTimer;

class tst_Timer : public QObject {
    Q_OBJECT

private slots:
    // A timer is created enabled with interval 0, and interval 0 never fires.
    void createdEnabledAndSilent()
    {
        tk::testing::setManualClock(true);
        tk::Timer timer;
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        QVERIFY(timer.enabled());
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!fireTimer(timer));
        QCOMPARE(ticks, 0);
    }

    // The enabled flag reads back what was set, even while the interval is 0.
    void enabledFlagReadsBack()
    {
        tk::testing::setManualClock(true);
        tk::Timer timer;
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        timer.setEnabled(true);
        QVERIFY(timer.enabled());
        QVERIFY(!fireTimer(timer));
    }

    // Only a timer enabled with an interval ticks.
    void ticksOnlyWhenEnabledWithInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("enabled, 1000 ms") << 1000 << true << true;
        QTest::newRow("disabled, 1000 ms") << 1000 << false << false;
        QTest::newRow("enabled, 0 ms") << 0 << true << false;
        QTest::newRow("disabled, 0 ms") << 0 << false << false;
        QTest::newRow("enabled, negative") << -5 << true << false;
    }
    void ticksOnlyWhenEnabledWithInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(bool, ticks);
        tk::testing::setManualClock(true);
        tk::Timer timer;
        int count = 0;
        timer.onTimer = [&] { ++count; };
        timer.setInterval(interval);
        timer.setEnabled(enabled);
        QCOMPARE(fireTimer(timer), ticks);
        QCOMPARE(count, ticks ? 1 : 0);
    }

    // With the real clock, the first tick comes one interval after enabling.
    void firstTickOneIntervalAfterEnabling()
    {
        tk::testing::setManualClock(false);
        tk::Timer timer;
        timer.setEnabled(false);
        timer.setInterval(60);
        QElapsedTimer clock;
        qint64 firstTickAt = -1;
        timer.onTimer = [&] {
            if (firstTickAt < 0)
                firstTickAt = clock.elapsed();
        };
        clock.start();
        timer.setEnabled(true);
        QTRY_VERIFY(firstTickAt >= 0);
        QVERIFY2(firstTickAt >= 50, qPrintable(QString::number(firstTickAt)));
        timer.setEnabled(false);
    }

    // With the real clock too, a timer enabled with interval 0 never ticks, however long it
    // waits: the game's clock before the first level is one.
    void realClockIntervalZeroNeverTicks_data()
    {
        QTest::addColumn<int>("firstInterval");
        QTest::newRow("as created") << 0;
        QTest::newRow("interval set back to 0") << 10;
        QTest::newRow("negative interval") << -10;
    }
    void realClockIntervalZeroNeverTicks()
    {
        QFETCH(int, firstInterval);
        tk::testing::setManualClock(false);
        tk::Timer silent;
        int silentTicks = 0;
        silent.onTimer = [&] { ++silentTicks; };
        if (firstInterval != 0)
            silent.setInterval(firstInterval);
        silent.setInterval(qMin(firstInterval, 0));
        QVERIFY(silent.enabled());

        tk::Timer reference; // ten of its ticks are ten turns of the event loop at least
        int referenceTicks = 0;
        reference.onTimer = [&] { ++referenceTicks; };
        reference.setInterval(5);
        QTRY_VERIFY(referenceTicks >= 10);
        QCOMPARE(silentTicks, 0);
    }

    // A disabled timer stops ticking with the real clock as well.
    void disablingStopsRealTicks()
    {
        tk::testing::setManualClock(false);
        tk::Timer timer;
        int ticks = 0;
        timer.onTimer = [&] {
            ++ticks;
            timer.setEnabled(false);
        };
        timer.setInterval(10);
        QTRY_COMPARE(ticks, 1);
        tk::Timer later; // outlives the first by a few intervals: no further tick of the first
        int laterTicks = 0;
        later.onTimer = [&] { ++laterTicks; };
        later.setInterval(50);
        QTRY_VERIFY(laterTicks > 0);
        QCOMPARE(ticks, 1);
    }
};

QTEST_MAIN(tst_Timer)
#include "tst_timer.moc"
