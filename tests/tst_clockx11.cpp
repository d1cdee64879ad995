// The clock window on a real X server: what the server shows must be the
// face the window keeps, pixel for pixel, after ticks drawn straight onto the
// window and after a part of it was covered and shown again.

#include "DateValue.h"
#include "SystemClock.h"
#include "TClockForm.h"
#include "TTimer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestClockX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ticksReachTheScreen();
    void uncoveredPartShowsTheFace();

private:
    void setSecond(int minute, int second)
    {
        m_now = combineDateTime(encodeDate(2005, 4, 2), encodeTime(10, minute, second, 0));
    }
    // The window as the server shows it, against the window's own paint of
    // its face.
    static bool screenShowsFace(TClockForm &form)
    {
        QTest::qWait(50);   // the event loop waits, and the strokes go out
        const QImage screen = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return screen == face;
    }

    TDateValue m_now = 0;
};

void TestClockX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    SystemClock::setNowSource([this] { return m_now; });
}

void TestClockX11::cleanup()
{
    QTest::qWait(10);
}

void TestClockX11::ticksReachTheScreen()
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

// Strokes drawn while another window covers the clock reach only its shown
// part; when the cover goes, the server asks for the rest, which Qt alone
// would fill from a copy taken before those strokes.
void TestClockX11::uncoveredPartShowsTheFace()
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
    QTest::qWait(200);
    QVERIFY(screenShowsFace(form));
}

QTEST_MAIN(TestClockX11)
#include "tst_clockx11.moc"
