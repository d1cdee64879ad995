// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/Guard.h"
#include "kernel/TTimer.h"

#include <QtTest>

#include <stdexcept>

// Checks when a TTimer counts as running and what a tick does. A table of enabled, interval and
// handler settings drives the isRunning() checks, while the tick tests call timer() directly, so
// the handler runs inside that call and no test waits for real time. The failing-tick test also
// goes through Guard's error sink, which does not belong to the timer and has to be set back
// before the test returns.
class TestTTimer : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void runsOnlyWhenAllowed_data();
    void runsOnlyWhenAllowed();
    void tickCallsHandlerWithTimerAsSender();
    void failingTickIsReportedAndTicksGoOn();
};

void TestTTimer::defaults()
{
    TTimer timer;
    QCOMPARE(timer.interval(), 1000u);
    QVERIFY(timer.enabled());
    QVERIFY(!timer.onTimer());
    QVERIFY(!timer.isRunning());   // nothing to call yet
}

void TestTTimer::runsOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<unsigned>("interval");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("running");

    QTest::newRow("enabled, 1000 ms, bound") << true << 1000u << true << true;
    QTest::newRow("enabled, 1 ms, bound") << true << 1u << true << true;
    QTest::newRow("disabled") << false << 1000u << true << false;
    QTest::newRow("interval 0") << true << 0u << true << false;
    QTest::newRow("no handler") << true << 1000u << false << false;
    // 4000000000 fits a 32-bit unsigned but is above 2147483647, the largest 32-bit int, so an
    // interval narrowed to int on the way would come out negative.
    QTest::newRow("longer than an int holds") << true << 4000000000u << true << true;
}

// Each setter applies at once, in whichever order they come.
void TestTTimer::runsOnlyWhenAllowed()
{
    QFETCH(bool, enabled);
    QFETCH(unsigned, interval);
    QFETCH(bool, bound);
    QFETCH(bool, running);

    TTimer timer;
    if (bound)
        timer.setOnTimer([](QObject *) {});
    timer.setInterval(interval);
    timer.setEnabled(enabled);
    QCOMPARE(timer.isRunning(), running);
    QCOMPARE(timer.interval(), interval);

    // Turned back to the defaults, a bound timer runs again.
    timer.setEnabled(true);
    timer.setInterval(1000);
    QCOMPARE(timer.isRunning(), bound);
}

void TestTTimer::tickCallsHandlerWithTimerAsSender()
{
    TTimer timer;
    QList<QObject *> senders;
    timer.setOnTimer([&](QObject *sender) { senders << sender; });
    timer.timer();
    timer.timer();
    QCOMPARE(senders, (QList<QObject *>{&timer, &timer}));
}

void TestTTimer::failingTickIsReportedAndTicksGoOn()
{
    QStringList reports;
    Guard::setErrorSink([&](const QString &text) { reports << text; });

    TTimer timer;
    int ticks = 0;
    timer.setOnTimer([&](QObject *) {
        // Throws on the first tick alone, so a count of 2 shows that the handler stayed bound
        // after the failure.
        if (++ticks == 1)
            throw std::runtime_error("Invalid floating point operation");
    });
    timer.timer();
    timer.timer();
    // The sink refers to the local reports list and would dangle if it stayed set after this test.
    Guard::setErrorSink({});

    QCOMPARE(ticks, 2);
    // The report ends in a full stop that the thrown text lacks.
    QCOMPARE(reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    QVERIFY(timer.isRunning());
}

QTEST_GUILESS_MAIN(TestTTimer)
#include "tst_ttimer.moc"
