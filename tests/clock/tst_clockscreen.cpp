// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screen shows of the clock window must be the face the window
// keeps, pixel for pixel, after ticks and after a part of it was covered and
// shown again, while a tick repaints only the box its strokes touched. Run
// twice: in an X server and on the offscreen platform.

#include "clock/TClockForm.h"
#include "dates/DateValue.h"
#include "kernel/TTimer.h"
#include "shared/FixedClock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestClockScreen : public QObject
{
    Q_OBJECT

private slots:
    void ticksReachTheScreen();
    void uncoveredPartShowsTheFace();

private:
    void setSecond(int minute, int second)
    {
        m_clock.setNow(combineDateTime(encodeDate(2005, 4, 2), encodeTime(10, minute, second, 0)));
    }
    // The window as the screen shows it, against the window's own paint of
    // its face: the event loop runs until the repaint has gone out and the
    // screen shows the face, for 5 s at most.
    static bool screenShowsFace(TClockForm &form)
    {
        const QImage face = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return QTest::qWaitFor([&] {
            return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32) == face;
        }, 5000);
    }

    FixedClock m_clock;
};

void TestClockScreen::ticksReachTheScreen()
{
    setSecond(8, 30);
    TClockForm form;
    form.TimerClock->setEnabled(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(screenShowsFace(form));

    // Every second of a minute, a repeated one, a skipped one, then the
    // change of minute that repaints the whole face.
    for (const int second : {31, 32, 33, 33, 35, 36, 45, 59}) {
        setSecond(8, second);
        form.TimerClock->timer();
        QVERIFY2(screenShowsFace(form), qPrintable(QStringLiteral("after the tick at second %1").arg(second)));
    }
    setSecond(9, 0);
    form.TimerClock->timer();
    QVERIFY(screenShowsFace(form));
}

// Strokes drawn while another window covers the clock can reach only its
// shown part; when the cover goes, the uncovered rest must show the face as
// it is now, not as it was when the cover came.
void TestClockScreen::uncoveredPartShowsTheFace()
{
    setSecond(8, 10);
    TClockForm form;
    form.TimerClock->setEnabled(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setGeometry(QRect(form.geometry().center(), QSize(120, 120)).translated(-60, -60));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    for (const int second : {11, 12, 13}) {
        setSecond(8, second);
        form.TimerClock->timer();
        QTest::qWait(20);
    }
    cover.hide();
    QVERIFY(screenShowsFace(form));
}

QTEST_MAIN(TestClockScreen)
#include "tst_clockscreen.moc"
