// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/TClockForm.h"

#include "clock/ClockFace.h"
#include "clock/TimeWords.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "kernel/Accessibility.h"
#include "kernel/TTimer.h"
#include "painting/QtCanvasSurface.h"
#include "painting/TCanvas.h"
#include "shared/FixedClock.h"
#include "shared/RecordingSurface.h"

#include <QScreen>
#include <QtTest>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

TDateValue at(int hour, int minute, int second, int msec = 0)
{
    return combineDateTime(encodeDate(2005, 4, 2), encodeTime(hour, minute, second, msec));
}

// Hands every figure on to the window's own raster surface and to a record.
class TeeSurface : public CanvasSurface
{
public:
    TeeSurface(QImage &face, RecordingSurface &record)
        : m_screen(&face)
        , m_record(record)
    {
    }

    void rectangle(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override
    {
        m_screen.rectangle(x1, y1, x2, y2, pen, brush);
        m_record.rectangle(x1, y1, x2, y2, pen, brush);
    }
    void ellipse(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override
    {
        m_screen.ellipse(x1, y1, x2, y2, pen, brush);
        m_record.ellipse(x1, y1, x2, y2, pen, brush);
    }
    void line(int x1, int y1, int x2, int y2, const TPen &pen, TColor brush) override
    {
        m_screen.line(x1, y1, x2, y2, pen, brush);
        m_record.line(x1, y1, x2, y2, pen, brush);
    }

private:
    QtCanvasSurface m_screen;
    RecordingSurface &m_record;
};

// The clock window with every figure it draws on its shown face recorded.
class RecordedClock : public TClockForm
{
public:
    // The figures drawn since the last call, as text.
    QStringList take()
    {
        QStringList texts;
        for (const RecordedFigure &figure : m_record.figures())
            texts << figure.text();
        m_record.clear();
        return texts;
    }

protected:
    std::unique_ptr<CanvasSurface> openFace(QImage &face) override
    {
        return std::make_unique<TeeSurface>(face, m_record);
    }

private:
    RecordingSurface m_record;
};

// The dot boxes of the 267 x 258 face, i = 0 (9 o'clock) clockwise to 11.
const std::array<const char *, 12> kDotBoxes{
    "(8, 123)-(20, 135)",   "(24, 63)-(36, 75)",    "(68, 20)-(80, 32)",    "(127, 4)-(139, 16)",
    "(187, 20)-(199, 32)",  "(230, 64)-(242, 76)",  "(246, 123)-(258, 135)", "(230, 183)-(242, 195)",
    "(186, 226)-(198, 238)", "(127, 242)-(139, 254)", "(67, 226)-(79, 238)",  "(24, 182)-(36, 194)",
};

// End points worked apart from the program (quadruple precision), for the
// 267 x 258 face: the second hand with its tail of 35, the minute and hour
// hands from the centre.
QString secondHand(int second)
{
    static const QHash<int, const char *> strokes{
        {0, "(133, 164)-(133, 10)"},  {1, "(129, 164)-(145, 11)"},  {30, "(133, 94)-(133, 248)"},
        {31, "(137, 94)-(121, 247)"}, {32, "(140, 95)-(108, 245)"}, {45, "(168, 129)-(14, 129)"},
        {46, "(168, 133)-(15, 117)"},
    };
    Q_ASSERT(strokes.contains(second));
    return QStringLiteral("line %1 pen FFFF00/2/notxor brush 00FFFF").arg(QLatin1String(strokes[second]));
}

QString yellowHand(const char *stroke, int width)
{
    return QStringLiteral("line %1 pen 00FFFF/%2/copy brush 00FFFF").arg(QLatin1String(stroke)).arg(width);
}

// A whole face as FormPaint draws it: dots outlined with the pen width left
// from before, minute hand, hour hand, second hand.
QStringList wholeFace(int dotPenWidth, const char *minuteHand, const char *hourHand, int second)
{
    QStringList figures;
    for (const char *box : kDotBoxes)
        figures << QStringLiteral("ellipse %1 pen 00FFFF/%2/copy brush 00FFFF").arg(QLatin1String(box)).arg(dotPenWidth);
    figures << yellowHand(minuteHand, 6) << yellowHand(hourHand, 8) << secondHand(second);
    return figures;
}

const char *const kMinute8 = "(133, 129)-(204, 65)";
const char *const kMinute9 = "(133, 129)-(210, 73)";
const char *const kMinute13 = "(133, 129)-(226, 109)";
const char *const kHour10h08 = "(133, 129)-(74, 89)";
const char *const kHour10h09 = "(133, 129)-(74, 89)";
const char *const kHour10h13 = "(133, 129)-(76, 87)";
const char *const kHour12h08 = "(133, 129)-(138, 58)";

// Colours as they stand in an RGB32 image.
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kGreen = qRgb(0, 255, 0);

QImage screenOf(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestClockForm : public QObject
{
    Q_OBJECT

private slots:

    void creation_data();
    void creation();
    void workedExample_data();
    void workedExample();
    void ticks_data();
    void ticks();
    void hourChangeWaitsForTheMinute();
    void nothingDrawnWhileHidden();
    void shownAfterMinutesHidden_data();
    void shownAfterMinutesHidden();
    void resizeRepaintsWhole();
    void clickHides_data();
    void clickHides();
    void centredAtFirstShowingOnly();
    void pixelsOnScreen();
    void movedHandLeavesNoTrace();
    void wordsOverADay();
    void wordsAfterAJump_data();
    void wordsAfterAJump();
    void everySecondHandTwiceGivesTheFaceBack();

private:
    void setTime(TDateValue now) { m_clock.setNow(now); }
    static void tick(TClockForm &form) { form.TimerClock->timer(); }

    FixedClock m_clock;
};

void TestClockForm::creation_data()
{
    QTest::addColumn<TDateValue>("now");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::newRow("10:08:30") << at(10, 8, 30) << 10 << 8 << 30;
    QTest::newRow("minute 0: the first tick moves a hand of no length") << at(22, 0, 59, 999) << 22 << 0 << 59;
}

// Hidden, its settings in place, its timer running, and one tick read: the
// fields before that tick were all 0, and nothing is drawn.
void TestClockForm::creation()
{
    QFETCH(TDateValue, now);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);

    setTime(now);
    RecordedClock form;
    QVERIFY(!form.isVisible());
    QCOMPARE(form.size(), QSize(267, 258));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.color(), clBlue);
    QCOMPARE(form.toolTip(), QStringLiteral("Cliccare qui  per chiudere"));
    QCOMPARE(form.TimerClock->parent(), &form);
    QCOMPARE(form.TimerClock->interval(), 1000u);
    QVERIFY(form.TimerClock->enabled());
    QVERIFY(form.TimerClock->isRunning());

    QCOMPARE(form.Hour, hour);
    QCOMPARE(form.Minute, minute);
    QCOMPARE(form.Second, second);
    QCOMPARE(form.PrevMinute, 0);
    QCOMPARE(form.PrevSecond, 0);
    QCOMPARE(form.CenterX, 0);
    QCOMPARE(form.CenterY, 0);
    QCOMPARE(form.Radius, 0);
    QCOMPARE(form.take(), QStringList());
}

void TestClockForm::workedExample_data()
{
    QTest::addColumn<int>("hour");

    QTest::newRow("10:08:30") << 10;
    QTest::newRow("22:08:30 draws the same") << 22;
}

void TestClockForm::workedExample()
{
    QFETCH(int, hour);

    setTime(at(hour, 8, 30));
    RecordedClock form;
    form.show();
    QCOMPARE(form.take(), wholeFace(1, kMinute8, kHour10h08, 30));
    QCOMPARE(form.CenterX, 133);
    QCOMPARE(form.CenterY, 129);
    QCOMPARE(form.Radius, 119);

    // The old hand drawn again, which removes it, then the new one.
    setTime(at(hour, 8, 31));
    tick(form);
    QCOMPARE(form.take(), (QStringList{secondHand(30), secondHand(31)}));
    QCOMPARE(form.PrevSecond, 30);
    QCOMPARE(form.Second, 31);
}

void TestClockForm::ticks_data()
{
    QTest::addColumn<TDateValue>("before");
    QTest::addColumn<TDateValue>("after");
    QTest::addColumn<QStringList>("figures");

    QTest::newRow("within a minute: the second hand alone")
        << at(10, 9, 0) << at(10, 9, 1) << QStringList{secondHand(0), secondHand(1)};
    QTest::newRow("change of minute: the whole face")
        << at(10, 8, 59) << at(10, 9, 0) << wholeFace(2, kMinute9, kHour10h09, 0);
    QTest::newRow("late tick skips a second")
        << at(10, 8, 30) << at(10, 8, 32) << QStringList{secondHand(30), secondHand(32)};
    QTest::newRow("early tick reads the same second")
        << at(10, 8, 30, 10) << at(10, 8, 30, 990) << QStringList{secondHand(30), secondHand(30)};
}

void TestClockForm::ticks()
{
    QFETCH(TDateValue, before);
    QFETCH(TDateValue, after);
    QFETCH(QStringList, figures);

    setTime(before);
    RecordedClock form;
    form.show();
    form.take();

    setTime(after);
    tick(form);
    QCOMPARE(form.take(), figures);
}

// A clock set on by whole hours inside a minute moves only the second hand;
// the hour hand follows at the next full repaint.
void TestClockForm::hourChangeWaitsForTheMinute()
{
    setTime(at(10, 8, 30));
    RecordedClock form;
    form.show();
    form.take();

    setTime(at(12, 8, 31));
    tick(form);
    QCOMPARE(form.take(), (QStringList{secondHand(30), secondHand(31)}));
    QCOMPARE(form.Hour, 12);

    form.repaintFace();
    QCOMPARE(form.take(), wholeFace(2, kMinute8, kHour12h08, 31));
}

// Ticks, changes of minute and repaint requests of a hidden window draw
// nothing, on the record or on the face; the fields keep up.
void TestClockForm::nothingDrawnWhileHidden()
{
    setTime(at(10, 8, 30));
    RecordedClock form;
    form.show();
    form.take();
    const QImage shown = screenOf(form);
    form.close();
    QVERIFY(!form.isVisible());

    for (const TDateValue now : {at(10, 8, 31), at(10, 8, 32), at(10, 9, 0), at(10, 13, 45)}) {
        setTime(now);
        tick(form);
    }
    form.repaintFace();
    QCOMPARE(form.take(), QStringList());
    QCOMPARE(screenOf(form), shown);
    QCOMPARE(form.Minute, 13);
    QCOMPARE(form.Second, 45);
}

void TestClockForm::shownAfterMinutesHidden_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<int>("dotPenWidth");

    QTest::newRow("first showing: the pen's initial width") << false << 1;
    QTest::newRow("shown again: the second hand's width") << true << 2;
}

// Painted in full at the last tick's time; the next tick moves the second
// hand on from there.
void TestClockForm::shownAfterMinutesHidden()
{
    QFETCH(bool, shownBefore);
    QFETCH(int, dotPenWidth);

    setTime(at(10, 8, 30));
    RecordedClock form;
    if (shownBefore) {
        form.show();
        form.close();
    }
    for (const TDateValue now : {at(10, 9, 0), at(10, 10, 0), at(10, 12, 59), at(10, 13, 45)}) {
        setTime(now);
        tick(form);
    }
    form.take();

    setTime(at(10, 13, 45, 900));   // the window is shown between ticks
    form.show();
    QCOMPARE(form.take(), wholeFace(dotPenWidth, kMinute13, kHour10h13, 45));

    setTime(at(10, 13, 46));
    tick(form);
    QCOMPARE(form.take(), (QStringList{secondHand(45), secondHand(46)}));
}

void TestClockForm::resizeRepaintsWhole()
{
    setTime(at(10, 8, 30));
    RecordedClock form;
    form.show();
    form.take();

    form.resize(300, 200);
    const QStringList figures = form.take();
    QCOMPARE(form.CenterX, 150);
    QCOMPARE(form.CenterY, 100);
    QCOMPARE(form.Radius, 90);
    QCOMPARE(figures.size(), 15);
    QCOMPARE(figures.first(), QStringLiteral("ellipse (55, 95)-(65, 105) pen 00FFFF/2/copy brush 00FFFF"));
    QCOMPARE(figures.mid(12), (QStringList{yellowHand("(150, 100)-(204, 52)", 6), yellowHand("(150, 100)-(105, 70)", 8),
                                           QStringLiteral("line (150, 73)-(150, 190) pen FFFF00/2/notxor brush 00FFFF")}));
    QCOMPARE(screenOf(form).size(), QSize(300, 200));

    // The hand moves on the resized face.
    setTime(at(10, 8, 31));
    tick(form);
    QCOMPARE(form.take().size(), 2);
}

void TestClockForm::clickHides_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("left button on the face") << Qt::LeftButton << QPoint(133, 129) << true;
    QTest::newRow("left button in a corner") << Qt::LeftButton << QPoint(1, 256) << true;
    QTest::newRow("right button") << Qt::RightButton << QPoint(133, 129) << false;
}

void TestClockForm::clickHides()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, where);
    QFETCH(bool, hidden);

    setTime(at(10, 8, 30));
    RecordedClock form;
    form.show();
    QTest::mouseClick(&form, button, {}, where);
    QCOMPARE(form.isVisible(), !hidden);
    // Hidden or not, the clock lives on and keeps time.
    QVERIFY(form.TimerClock->isRunning());
    setTime(at(10, 9, 5));
    tick(form);
    QCOMPARE(form.Minute, 9);
}

void TestClockForm::centredAtFirstShowingOnly()
{
    setTime(at(10, 8, 30));
    TClockForm form;
    const QRect screen = form.screen()->geometry();
    form.show();
    QCOMPARE(form.pos(), QPoint(screen.x() + std::max(0, (screen.width() - 267) / 2),
                                screen.y() + std::max(0, (screen.height() - 258) / 2)));
    form.move(screen.topLeft() + QPoint(10, 20));
    form.close();
    form.show();
    QCOMPARE(form.pos(), screen.topLeft() + QPoint(10, 20));
}

// Through the window's own raster surface: yellow dots at their centres on a
// blue face, the aqua second hand showing magenta over blue and green over
// yellow, and after a tick the hand at its new place.
void TestClockForm::pixelsOnScreen()
{
    setTime(at(10, 8, 30));
    TClockForm form;
    form.show();
    QImage screen = screenOf(form);
    QCOMPARE(screen.size(), QSize(267, 258));

    const std::array<QPoint, 12> dots{QPoint(14, 129), QPoint(30, 69),   QPoint(74, 26),   QPoint(133, 10),
                                      QPoint(193, 26), QPoint(236, 70),  QPoint(252, 129), QPoint(236, 189),
                                      QPoint(192, 232), QPoint(133, 248), QPoint(73, 232),  QPoint(30, 188)};
    for (const QPoint dot : dots)
        QCOMPARE(QColor(screen.pixel(dot)), QColor(kYellow));
    for (const QPoint face : {QPoint(0, 0), QPoint(266, 257), QPoint(60, 200), QPoint(200, 180)})
        QCOMPARE(QColor(screen.pixel(face)), QColor(kBlue));

    // Row 200 crosses the second hand (x = 133) and nothing else near it.
    auto colours = [](const QImage &image, int y, int from, int to) {
        QSet<QRgb> seen;
        for (int x = from; x <= to; ++x)
            seen << image.pixel(x, y);
        return seen;
    };
    QCOMPARE(colours(screen, 200, 128, 138), (QSet<QRgb>{kBlue, kMagenta}));
    QCOMPARE(colours(screen, 200, 118, 127), QSet<QRgb>{kBlue});
    // Where the tail meets the yellow hands at the centre.
    QVERIFY(colours(screen, 128, 128, 138).contains(kGreen));

    // At 31 the hand crosses row 200 near x = 126.
    setTime(at(10, 8, 31));
    tick(form);
    screen = screenOf(form);
    QCOMPARE(colours(screen, 200, 129, 138), QSet<QRgb>{kBlue});
    QCOMPARE(colours(screen, 200, 118, 128), (QSet<QRgb>{kBlue, kMagenta}));
}

// After a tick the face is, pixel for pixel, what a full repaint at the new
// second paints: the not-xor stroke took the old hand away entirely, over the
// face, the dots and the yellow hands alike.
void TestClockForm::movedHandLeavesNoTrace()
{
    setTime(at(10, 8, 30));
    TClockForm form;
    form.show();
    form.repaintFace();   // dots outlined as every later paint will

    for (const int second : {31, 32, 45, 59}) {
        setTime(at(10, 8, second));
        tick(form);
        const QImage moved = screenOf(form);
        form.repaintFace();
        QVERIFY2(screenOf(form) == moved, qPrintable(QStringLiteral("second %1").arg(second)));
    }
}

// The time in words a screen reader reads, at every tick of a whole day from
// midnight on: the words of the new minute from its first tick, words from
// the very first tick at 00:00 (where the hour and minute are those the
// fields start with), and midnight again at the end.
void TestClockForm::wordsOverADay()
{
    constexpr int kDay = 24 * 60 * 60;
    const auto tickAt = [](int i) {
        return combineDateTime(encodeDate(2005, 4, 2) + i / kDay,
                               encodeTime(i % kDay / 3600, i % 3600 / 60, i % 60, 250));
    };
    setTime(tickAt(0));
    TClockForm form;
    form.TimerClock->setEnabled(false);
    QVERIFY(Accessibility::hasSpokenText(&form));
    QCOMPARE(Accessibility::spokenText(&form), u"È mezzanotte"_s);

    // TimeWords has its own table; here the words must follow the ticks.
    for (int i = 1; i <= kDay; ++i) {
        setTime(tickAt(i));
        tick(form);
        const QString words = TimeWords::say(i % kDay / 3600, i % 3600 / 60);
        if (Accessibility::spokenText(&form) != words)
            QFAIL(qPrintable(u"tick %1: '%2', not '%3'"_s.arg(i).arg(Accessibility::spokenText(&form), words)));
    }
    QCOMPARE(Accessibility::spokenText(&form), u"È mezzanotte"_s);
}

void TestClockForm::wordsAfterAJump_data()
{
    QTest::addColumn<TDateValue>("start");
    QTest::addColumn<TDateValue>("jump");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Set on or back by whole hours, as a change of time zone does: the
    // minute stays, only the hour changes.
    QTest::newRow("on by 3 hours") << at(10, 8, 30) << at(13, 8, 31) << u"Sono le 10 e 8 minuti"_s
                                   << u"Sono le 13 e 8 minuti"_s;
    QTest::newRow("back by 1 hour") << at(10, 8, 30) << at(9, 8, 31) << u"Sono le 10 e 8 minuti"_s
                                    << u"Sono le 9 e 8 minuti"_s;
    QTest::newRow("midnight to one o'clock") << at(0, 0, 10) << at(1, 0, 11) << u"È mezzanotte"_s
                                             << u"È l'una"_s;
    QTest::newRow("midday back to 11") << at(12, 0, 10) << at(11, 0, 11) << u"È mezzogiorno"_s
                                       << u"Sono le 11"_s;
    QTest::newRow("over midnight") << at(23, 59, 58) << at(0, 59, 59) + 1 << u"Sono le 23 e 59 minuti"_s
                                   << u"È mezzanotte e 59 minuti"_s;
}

void TestClockForm::wordsAfterAJump()
{
    QFETCH(TDateValue, start);
    QFETCH(TDateValue, jump);
    QFETCH(QString, before);
    QFETCH(QString, after);

    setTime(start);
    TClockForm form;
    form.TimerClock->setEnabled(false);
    QCOMPARE(Accessibility::spokenText(&form), before);
    setTime(jump);
    tick(form);
    QCOMPARE(Accessibility::spokenText(&form), after);
}

// The second hand's own path: each of its 60 positions, drawn with its pen
// on the face of 10:08:30 (over the dots, the yellow hands it crosses near 8
// and 50 seconds, and the hand standing at 30), shows, and drawn again gives
// the face back bit for bit.
void TestClockForm::everySecondHandTwiceGivesTheFaceBack()
{
    setTime(at(10, 8, 30));
    TClockForm form;
    form.show();
    form.repaintFace();
    const QImage face = screenOf(form);
    const ClockFace::Geometry geometry = ClockFace::geometry(face.width(), face.height());
    const std::int32_t tail = ClockFace::secondTailLength(geometry.radius);

    TCanvas canvas;
    canvas.setPenColor(clAqua);
    canvas.setPenWidth(2);
    canvas.setPenMode(pmNotXor);
    for (int second = 0; second < 60; ++second) {
        const ClockFace::HandStroke hand =
            ClockFace::hand(geometry.centerX, geometry.centerY, geometry.radius, tail, ClockFace::secondAngle(second));
        QImage image = face;
        QtCanvasSurface surface(&image);
        canvas.setSurface(&surface);
        canvas.moveTo(hand.from.x(), hand.from.y());
        canvas.lineTo(hand.to.x(), hand.to.y());
        QVERIFY2(image != face, qPrintable(QStringLiteral("second %1 drawn once").arg(second)));
        canvas.moveTo(hand.from.x(), hand.from.y());
        canvas.lineTo(hand.to.x(), hand.to.y());
        canvas.setSurface(nullptr);
        QVERIFY2(image == face, qPrintable(QStringLiteral("second %1 drawn twice").arg(second)));
    }
}

QTEST_MAIN(TestClockForm)
#include "tst_clockform.moc"
