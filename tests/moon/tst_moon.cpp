// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "moon/MoonPhase.h"
#include "moon/TMoon.h"
#include "shared/FixedSettings.h"
#include "shared/RecordingSurface.h"

#include <QImage>
#include <QtTest>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(std::vector<RecordedFigure>)

namespace {

constexpr TColor kSky = clBlue;      // background in the figure tests, so that
constexpr TColor kMoon = clYellow;   // neither is the pen's default colour

TDateValue at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return combineDateTime(encodeDate(y, mo, d), encodeTime(h, mi, s, ms));
}

// The extended values nearest to the multiples of pi, from their bits.
const long double kHalfPi = std::ldexp(static_cast<long double>(0xC90FDAA22168C235ULL), -63);
const long double kPi = std::ldexp(static_cast<long double>(0xC90FDAA22168C235ULL), -62);
const long double kThreeHalvesPi = std::ldexp(static_cast<long double>(0x96CBE3F9990E91A8ULL), -61);
const long double kTwoPi = std::ldexp(static_cast<long double>(0xC90FDAA22168C235ULL), -61);

bool near12(long double actual, long double expected)
{
    return std::fabs(actual - expected) <= 5e-13L;
}

QString text(long double v)
{
    return QString::number(double(v), 'f', 15);
}

RecordedFigure rect(TColor c, int x1, int y1, int x2, int y2)
{
    return {FigureKind::Rectangle, x1, y1, x2, y2, TPen{c, 1, pmCopy}, c};
}

RecordedFigure ellipse(TColor c, int x1, int y1, int x2, int y2)
{
    return {FigureKind::Ellipse, x1, y1, x2, y2, TPen{c, 1, pmCopy}, c};
}

// The background and the whole disc of an 81 x 73 control with a border of 2.
std::vector<RecordedFigure> backdrop81(TColor sky = kSky, TColor moon = kMoon)
{
    return {rect(sky, 0, 0, 81, 73), ellipse(moon, 2, 2, 79, 71)};
}

std::vector<RecordedFigure> operator+(std::vector<RecordedFigure> a, const std::vector<RecordedFigure> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QString describe(const std::vector<RecordedFigure> &figures)
{
    QStringList lines;
    for (const RecordedFigure &f : figures)
        lines << f.text();
    return lines.join(QStringLiteral("; "));
}

// A moon that counts its paintings.
class CountingMoon : public TMoon
{
public:
    using TMoon::TMoon;
    int paints = 0;

protected:
    void paint() override
    {
        ++paints;
        TMoon::paint();
    }
};

// A shown window holding one moon, as the main window holds Moon1.
struct ShownMoon
{
    QWidget window;
    CountingMoon *moon = nullptr;

    ShownMoon()
    {
        window.resize(120, 100);
        moon = new CountingMoon(&window);
        moon->setGeometry(16, 8, 81, 73);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        moon->paints = 0;
    }
};

std::vector<RecordedFigure> paintedFigures(TMoon &moon)
{
    RecordingSurface record;
    moon.paintTo(record);
    return record.figures();
}

QImage paintedImage(TMoon &moon)
{
    QImage image(moon.width(), moon.height(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    moon.paintTo(image);
    return image;
}

// The columns of row y in the moon's colour.
QList<int> litColumns(const QImage &image, int y, QRgb moon)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == moon)
            columns << x;
    return columns;
}

QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r << i;
    return r;
}

} // namespace

class TestMoon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constantsAreTheNearestExtended();
    void workedPhases_data();
    void workedPhases();
    void everyDayAgainstPlainArithmetic();
    void noLeapDay();

    void constructorDefaults();
    void writesRepaintAndSwitchMode_data();
    void writesRepaintAndSwitchMode();
    void sameTextTwiceRepaintsTwice();
    void phaseStoredUnchanged_data();
    void phaseStoredUnchanged();
    void loadingMoon1();
    void selectingADate();
    void systemTimePaintings();
    void hiddenMoonKeepsItsPhase();

    void discFigures_data();
    void discFigures();
    void southernLeavesPhaseAlone();
    void terminatorTiesToEven();

    void pixelsAtTheQuarters();
    void pixelsAtFullMoonOddWidth();

    void badCustomTime();
    void phaseThatCannotBeReduced_data();
    void phaseThatCannotBeReduced();
    void failureInARealPaint();
    void extremeBorders();

private:
    std::optional<FixedSettings> m_settings;
};

void TestMoon::init()
{
    m_settings.emplace(at(2005, 4, 2, 15, 20, 49, 500));
}

void TestMoon::cleanup()
{
    m_settings.reset();
}

void TestMoon::constantsAreTheNearestExtended()
{
    QCOMPARE(MoonPhase::HalfPi, kHalfPi);
    QCOMPARE(MoonPhase::Pi, kPi);
    QCOMPARE(MoonPhase::ThreeHalvesPi, kThreeHalvesPi);
    QCOMPARE(MoonPhase::TwoPi, kTwoPi);
    QCOMPARE(MoonPhase::DaysBeforeMonth[3], 59);
    QCOMPARE(MoonPhase::DaysBeforeMonth[12], 334);
}

void TestMoon::workedPhases_data()
{
    QTest::addColumn<TDateValue>("moment");
    QTest::addColumn<double>("phase");
    QTest::newRow("reference instant") << at(1999, 2, 15, 7, 33, 0) << 6.283185307180;
    QTest::newRow("one second earlier") << at(1999, 2, 15, 7, 32, 59) << 6.283182844810;
    QTest::newRow("1 January 1999") << at(1999, 1, 1) << 2.925751629987;
    QTest::newRow("1 January 1990") << at(1990, 1, 1) << 1.016070191113;
    QTest::newRow("1 January 2000") << at(2000, 1, 1) << 5.232333558922;
    QTest::newRow("29 February 2004") << at(2004, 2, 29) << 1.878093722437;
    QTest::newRow("1 March 2004") << at(2004, 3, 1) << 1.878093722437;
    QTest::newRow("2 April 2005") << at(2005, 4, 2) << 4.709448948392;
    QTest::newRow("2 April 2005 15:20:49") << at(2005, 4, 2, 15, 20, 49) << 4.845492389119;
    QTest::newRow("2 April 2005 15:20:49.500") << at(2005, 4, 2, 15, 20, 49, 500) << 4.845493620304;
}

void TestMoon::workedPhases()
{
    QFETCH(TDateValue, moment);
    QFETCH(double, phase);
    const long double actual = MoonPhase::phaseAt(moment);
    QVERIFY2(near12(actual, phase), qPrintable(text(actual)));
    if (QByteArray(QTest::currentDataTag()) == "reference instant")
        QCOMPARE(actual, kTwoPi);   // exactly, not 0
    if (QByteArray(QTest::currentDataTag()) == "one second earlier")
        QVERIFY(actual < kTwoPi);
}

// Every day of the years 1 to 9999, at a time of day that moves with the day:
// the phase lies in (0, 2 pi] and agrees with the model worked in doubles from
// a day-of-year count of its own.
void TestMoon::everyDayAgainstPlainArithmetic()
{
    using namespace std::chrono;
    int before[13] = {};
    for (unsigned m = 2; m <= 12; ++m)
        before[m] = int((sys_days{2001y / month(m) / 1} - sys_days{2001y / January / 1}).count());

    const double lunation = 2551682.78;
    const double turn = 2 * M_PI;
    int checked = 0;
    for (sys_days d = sys_days{1y / January / 1}; d <= sys_days{9999y / December / 31}; d += days{1}) {
        const year_month_day ymd{d};
        const int y = int(ymd.year()), mo = int(unsigned(ymd.month())), dd = int(unsigned(ymd.day()));
        const int n = int(d.time_since_epoch().count());
        const int h = (n & 0x7FFFFFFF) % 24, mi = (n / 24 & 0x7FFFFFFF) % 60, s = (n / 7 & 0x7FFFFFFF) % 60;
        const int ms = (n & 0x7FFFFFFF) % 1000;
        const long double phase = MoonPhase::phaseAt(at(y, mo, dd, h, mi, s, ms));
        if (!(phase > 0 && phase <= kTwoPi))
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3 out of range: %4").arg(y).arg(mo).arg(dd).arg(text(phase))));

        const double t = (y - 1999) * 31556926.1 + (dd + before[mo]) * 86400.0 + h * 3600 + mi * 60 + s + ms / 1000.0
            - 4001580;
        double plain = std::fmod(t, lunation) / lunation * turn;
        if (plain <= 0)
            plain += turn;
        double gap = std::fabs(double(phase) - plain);
        gap = std::min(gap, turn - gap);
        if (gap > 1e-7)
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3: %4 against %5").arg(y).arg(mo).arg(dd).arg(text(phase)).arg(plain)));
        ++checked;
    }
    QCOMPARE(checked, 3652059);
}

void TestMoon::noLeapDay()
{
    for (const int h : {0, 9, 23})
        QCOMPARE(MoonPhase::phaseAt(at(2004, 2, 29, h, 17, 3)), MoonPhase::phaseAt(at(2004, 3, 1, h, 17, 3)));

    // A year later is YearSeconds later, not 365 or 366 days.
    const long double step = MoonPhase::phaseAt(at(2005, 3, 1)) - MoonPhase::phaseAt(at(2004, 3, 1));
    const long double expected = std::fmod(31556926.1L, 2551682.78L) / 2551682.78L * kTwoPi;
    QVERIFY2(std::fabs(std::fmod(step - expected + 3 * kTwoPi, kTwoPi)) < 1e-9L, qPrintable(text(step)));
}

void TestMoon::constructorDefaults()
{
    QWidget window;
    auto *moon = new CountingMoon(&window);
    QCOMPARE(moon->BackgroundColor(), clBlack);
    QCOMPARE(moon->BorderSize(), 2);
    QCOMPARE(moon->CustomTime(), QStringLiteral("02/04/2005 15:20:49"));
    QCOMPARE(moon->Hemisphere(), heNorthern);
    QCOMPARE(moon->MoonColor(), clWhite);
    QCOMPARE(moon->Phase(), 0.0L);
    QCOMPARE(moon->MoonDisplayType(), mdtUseSystemTime);
    QCOMPARE(moon->size(), QSize(32, 32));
    QCOMPARE(moon->paints, 0);
}

void TestMoon::writesRepaintAndSwitchMode_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("endMode");
    for (const int start : {int(mdtUseSystemTime), int(mdtUseCustomTime), int(mdtUsePhaseAngle)}) {
        QTest::addRow("BackgroundColor from mode %d", start) << start << QStringLiteral("BackgroundColor") << start;
        QTest::addRow("BorderSize from mode %d", start) << start << QStringLiteral("BorderSize") << start;
        QTest::addRow("Hemisphere from mode %d", start) << start << QStringLiteral("Hemisphere") << start;
        QTest::addRow("MoonColor from mode %d", start) << start << QStringLiteral("MoonColor") << start;
        QTest::addRow("CustomTime from mode %d", start) << start << QStringLiteral("CustomTime") << int(mdtUseCustomTime);
        QTest::addRow("Phase from mode %d", start) << start << QStringLiteral("Phase") << int(mdtUsePhaseAngle);
    }
}

// Each write stores its value and paints once before it returns; CustomTime
// and Phase switch the mode, the others keep it.
void TestMoon::writesRepaintAndSwitchMode()
{
    QFETCH(int, startMode);
    QFETCH(QString, property);
    QFETCH(int, endMode);
    ShownMoon shown;
    CountingMoon &moon = *shown.moon;
    moon.setMoonDisplayType(TMoonDisplayType(startMode));
    QCOMPARE(moon.paints, 1);

    if (property == QLatin1String("BackgroundColor")) {
        moon.setBackgroundColor(clRed);
        QCOMPARE(moon.BackgroundColor(), clRed);
    } else if (property == QLatin1String("BorderSize")) {
        moon.setBorderSize(-7);
        QCOMPARE(moon.BorderSize(), -7);
    } else if (property == QLatin1String("Hemisphere")) {
        moon.setHemisphere(heSouthern);
        QCOMPARE(moon.Hemisphere(), heSouthern);
    } else if (property == QLatin1String("MoonColor")) {
        moon.setMoonColor(clAqua);
        QCOMPARE(moon.MoonColor(), clAqua);
    } else if (property == QLatin1String("CustomTime")) {
        moon.setCustomTime(QStringLiteral("01/01/2000"));
        QCOMPARE(moon.CustomTime(), QStringLiteral("01/01/2000"));
    } else {
        moon.setPhase(2.5L);
        QCOMPARE(moon.Phase(), 2.5L);
    }
    QCOMPARE(moon.paints, 2);
    QCOMPARE(int(moon.MoonDisplayType()), endMode);
    QVERIFY(m_settings->errors().isEmpty());
}

void TestMoon::sameTextTwiceRepaintsTwice()
{
    ShownMoon shown;
    CountingMoon &moon = *shown.moon;
    moon.setPhase(1.0L);
    moon.setCustomTime(QStringLiteral("02/04/2005"));
    moon.setCustomTime(QStringLiteral("02/04/2005"));
    QCOMPARE(moon.paints, 3);
    QCOMPARE(moon.MoonDisplayType(), mdtUseCustomTime);
    moon.setMoonColor(clWhite);   // the value it already has
    QCOMPARE(moon.paints, 4);
}

void TestMoon::phaseStoredUnchanged_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("7.0") << 7.0;
    QTest::newRow("-1.0") << -1.0;
    QTest::newRow("0") << 0.0;
    QTest::newRow("1e18") << 1e18;
}

// No range check and no reduction, neither at the write nor at a painting.
void TestMoon::phaseStoredUnchanged()
{
    QFETCH(double, value);
    ShownMoon shown;
    shown.moon->setPhase(value);
    QCOMPARE(shown.moon->paints, 1);
    QCOMPARE(shown.moon->Phase(), static_cast<long double>(value));
    paintedFigures(*shown.moon);
    QCOMPARE(shown.moon->Phase(), static_cast<long double>(value));
    QCOMPARE(shown.moon->MoonDisplayType(), mdtUsePhaseAngle);
    QVERIFY(m_settings->errors().isEmpty());
}

// The main window's stored values pass through the text, then the angle, and
// end in the system-time mode; the window is not shown, so nothing paints.
void TestMoon::loadingMoon1()
{
    QWidget panel;
    auto *moon = new CountingMoon(&panel);
    TMoon::Description d;
    d.name = QStringLiteral("Moon1");
    d.left = 16;
    d.top = 8;
    d.width = 81;
    d.height = 73;
    d.customTime = QStringLiteral("02/04/2005 15.20.49");
    d.phase = 4.845504036126013L;
    d.moonDisplayType = mdtUseSystemTime;
    moon->load(d);

    QCOMPARE(moon->objectName(), QStringLiteral("Moon1"));
    QCOMPARE(moon->geometry(), QRect(16, 8, 81, 73));
    QCOMPARE(moon->MoonDisplayType(), mdtUseSystemTime);
    QCOMPARE(moon->CustomTime(), QStringLiteral("02/04/2005 15.20.49"));
    QCOMPARE(moon->Phase(), 4.845504036126013L);
    QCOMPARE(moon->BackgroundColor(), clBlack);
    QCOMPARE(moon->BorderSize(), 2);
    QCOMPARE(moon->Hemisphere(), heNorthern);
    QCOMPARE(moon->MoonColor(), clWhite);
    QCOMPARE(moon->paints, 0);
}

void TestMoon::selectingADate()
{
    ShownMoon shown;
    const QString midnight = DateForms::current().dateTime(at(2005, 4, 2));
    QCOMPARE(midnight, QStringLiteral("02/04/2005"));
    shown.moon->setCustomTime(midnight);
    QCOMPARE(shown.moon->paints, 1);
    QCOMPARE(shown.moon->MoonDisplayType(), mdtUseCustomTime);
    QVERIFY2(near12(shown.moon->Phase(), 4.709448948392), qPrintable(text(shown.moon->Phase())));
    QCOMPARE(shown.moon->CustomTime(), midnight);
}

// A system-time painting rewrites both the text and the angle; switching to
// the custom time then shows that moment to the whole second, and switching
// to the angle shows the last phase computed.
void TestMoon::systemTimePaintings()
{
    ShownMoon shown;
    CountingMoon &moon = *shown.moon;
    moon.setBorderSize(2);   // repaints in the system-time mode
    QCOMPARE(moon.CustomTime(), QStringLiteral("02/04/2005 15:20:49"));
    QVERIFY2(near12(moon.Phase(), 4.845493620304), qPrintable(text(moon.Phase())));
    QCOMPARE(moon.MoonDisplayType(), mdtUseSystemTime);

    m_settings->setNow(at(2005, 4, 2, 18, 0, 0));
    moon.setMoonDisplayType(mdtUseCustomTime);
    QVERIFY2(near12(moon.Phase(), 4.845492389119), qPrintable(text(moon.Phase())));
    QCOMPARE(moon.CustomTime(), QStringLiteral("02/04/2005 15:20:49"));

    const long double last = moon.Phase();
    moon.setMoonDisplayType(mdtUsePhaseAngle);
    QCOMPARE(moon.Phase(), last);
    QCOMPARE(moon.paints, 3);
}

void TestMoon::hiddenMoonKeepsItsPhase()
{
    QWidget window;
    auto *moon = new CountingMoon(&window);
    moon->setCustomTime(QStringLiteral("02/04/2005"));
    QCOMPARE(moon->paints, 0);
    QCOMPARE(moon->Phase(), 0.0L);
    QCOMPARE(moon->MoonDisplayType(), mdtUseCustomTime);
}

void TestMoon::discFigures_data()
{
    QTest::addColumn<QString>("customTime");   // used when not empty
    QTest::addColumn<long double>("phase");    // used otherwise
    QTest::addColumn<int>("hemisphere");
    QTest::addColumn<std::vector<RecordedFigure>>("shading");

    const long double none = 0;
    const int n = heNorthern, s = heSouthern;
    const TColor k = kSky, m = kMoon;
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    row("reference instant") << QStringLiteral("15/02/1999 07:33:00") << none << n
                             << std::vector{ellipse(k, 2, 2, 78, 71), rect(k, 2, 2, 40, 71)};
    row("2 pi set directly") << QString() << kTwoPi << n << std::vector{ellipse(k, 2, 2, 78, 71), rect(k, 2, 2, 40, 71)};
    row("0.5") << QString() << 0.5L << n << std::vector{ellipse(k, 7, 2, 73, 71), rect(k, 2, 2, 40, 71)};
    row("2.0") << QString() << 2.0L << n << std::vector{rect(k, 2, 2, 40, 71), ellipse(m, 56, 2, 24, 71)};
    row("4.0") << QString() << 4.0L << n << std::vector{rect(k, 41, 2, 79, 71), ellipse(m, 65, 2, 15, 71)};
    row("5.5") << QString() << 5.5L << n << std::vector{rect(k, 41, 2, 79, 71), ellipse(k, 13, 2, 67, 71)};
    row("0.5 southern") << QString() << 0.5L << s << std::vector{rect(k, 41, 2, 79, 71), ellipse(k, 7, 2, 73, 71)};
    row("2 April 2005") << QStringLiteral("02/04/2005") << none << n
                        << std::vector{rect(k, 41, 2, 79, 71), ellipse(m, 40, 2, 40, 71)};
    row("2 April 2005 southern") << QStringLiteral("02/04/2005") << none << s
                                 << std::vector{rect(k, 2, 2, 40, 71), ellipse(m, 40, 2, 40, 71)};
    row("-1.0") << QString() << -1.0L << n << std::vector{ellipse(k, 19, 2, 61, 71), rect(k, 2, 2, 40, 71)};
    row("+1.0") << QString() << 1.0L << n << std::vector{ellipse(k, 19, 2, 61, 71), rect(k, 2, 2, 40, 71)};
    row("-3.0") << QString() << -3.0L << n << std::vector{ellipse(k, 78, 2, 2, 71), rect(k, 2, 2, 40, 71)};
    row("7.0") << QString() << 7.0L << n << std::vector{ellipse(k, 11, 2, 69, 71), rect(k, 2, 2, 40, 71)};
    // Reduced in extended steps, a huge angle lands elsewhere than an exact
    // remainder would (0.41 for 4e18, 3.85 for 2^62): worked out in rationals.
    row("4e18") << QString() << 4e18L << n << std::vector{ellipse(k, 7, 2, 73, 71), rect(k, 2, 2, 40, 71)};
    row("2^62") << QString() << std::ldexp(1.0L, 62) << n << std::vector{rect(k, 41, 2, 79, 71), ellipse(m, 71, 2, 9, 71)};
    row("just below pi/2") << QString() << std::nextafter(kHalfPi, 0.0L) << n
                           << std::vector{ellipse(k, 40, 2, 40, 71), rect(k, 2, 2, 40, 71)};
    row("pi/2") << QString() << kHalfPi << n << std::vector{rect(k, 2, 2, 40, 71), ellipse(m, 40, 2, 40, 71)};
    row("just below pi") << QString() << std::nextafter(kPi, 0.0L) << n
                         << std::vector{rect(k, 2, 2, 40, 71), ellipse(m, 78, 2, 2, 71)};
    row("pi") << QString() << kPi << n << std::vector{rect(k, 41, 2, 79, 71), ellipse(m, 78, 2, 2, 71)};
    row("just below 3pi/2") << QString() << std::nextafter(kThreeHalvesPi, 0.0L) << n
                            << std::vector{rect(k, 41, 2, 79, 71), ellipse(m, 40, 2, 40, 71)};
    row("3pi/2") << QString() << kThreeHalvesPi << n << std::vector{rect(k, 41, 2, 79, 71), ellipse(k, 40, 2, 40, 71)};
    row("just below 2pi") << QString() << std::nextafter(kTwoPi, 0.0L) << n
                          << std::vector{rect(k, 41, 2, 79, 71), ellipse(k, 2, 2, 78, 71)};
}

// The 81 x 73 control of the main window, border 2: the background, the whole
// disc, then the shading, each figure in one colour for pen and brush.
void TestMoon::discFigures()
{
    QFETCH(QString, customTime);
    QFETCH(long double, phase);
    QFETCH(int, hemisphere);
    QFETCH(std::vector<RecordedFigure>, shading);

    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setBackgroundColor(kSky);
    moon->setMoonColor(kMoon);
    moon->setHemisphere(THemisphere(hemisphere));
    if (customTime.isEmpty())
        moon->setPhase(phase);
    else
        moon->setCustomTime(customTime);

    const std::vector<RecordedFigure> figures = paintedFigures(*moon);
    const std::vector<RecordedFigure> expected = backdrop81() + shading;
    QVERIFY2(figures == expected, qPrintable(describe(figures) + QStringLiteral("\n   expected ") + describe(expected)));
    QVERIFY(m_settings->errors().isEmpty());
}

// The default 32 x 32 control at full moon, and the black-on-white defaults.
void TestMoon::southernLeavesPhaseAlone()
{
    TMoon moon;
    moon.setPhase(kPi);
    const std::vector<RecordedFigure> full{rect(clBlack, 0, 0, 32, 32), ellipse(clWhite, 2, 2, 30, 30),
                                           rect(clBlack, 17, 2, 30, 30), ellipse(clWhite, 30, 2, 2, 30)};
    QCOMPARE(paintedFigures(moon), full);

    moon.setCustomTime(QStringLiteral("02/04/2005"));
    moon.setHemisphere(heSouthern);
    paintedFigures(moon);
    QVERIFY2(near12(moon.Phase(), 4.709448948392), qPrintable(text(moon.Phase())));
}

// cos of the extended value nearest to pi/3 (and to 5 pi/3) is exactly 0.5, so
// a radius of 5 gives m = 2.5, which goes to the even 2; a radius of 1 gives 0.
void TestMoon::terminatorTiesToEven()
{
    const long double third = 1.047197551196597746154214461093167628L;
    const long double fiveThirds = 5.235987755982988730771072305465838140L;
    QCOMPARE(std::cos(third), 0.5L);
    QCOMPARE(std::cos(fiveThirds), 0.5L);

    TMoon moon;
    moon.resize(14, 10);   // R = 5, C = 7
    moon.setPhase(third);
    QCOMPARE(paintedFigures(moon), (std::vector{rect(clBlack, 0, 0, 14, 10), ellipse(clWhite, 2, 2, 12, 8),
                                                ellipse(clBlack, 5, 2, 9, 8), rect(clBlack, 2, 2, 7, 8)}));
    moon.setPhase(fiveThirds);
    QCOMPARE(paintedFigures(moon), (std::vector{rect(clBlack, 0, 0, 14, 10), ellipse(clWhite, 2, 2, 12, 8),
                                                rect(clBlack, 8, 2, 12, 8), ellipse(clBlack, 5, 2, 9, 8)}));
    moon.resize(7, 10);    // R = 1, C = 3
    moon.setPhase(third);
    QCOMPARE(paintedFigures(moon), (std::vector{rect(clBlack, 0, 0, 7, 10), ellipse(clWhite, 2, 2, 5, 8),
                                                ellipse(clBlack, 3, 2, 3, 8), rect(clBlack, 2, 2, 3, 8)}));
}

// On the screen, at the quarters, the centre column stays lit on both sides.
void TestMoon::pixelsAtTheQuarters()
{
    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setCustomTime(QStringLiteral("02/04/2005"));
    const QRgb white = 0xFFFFFFFF;

    const QImage last = paintedImage(*moon);
    QCOMPARE(litColumns(last, 36, white), range(2, 40));
    for (int y = 0; y < 73; ++y)
        QVERIFY(litColumns(last, y, white).isEmpty() || litColumns(last, y, white).last() <= 40);
    QCOMPARE(litColumns(last, 0, white), QList<int>());
    QCOMPARE(litColumns(last, 72, white), QList<int>());
    QCOMPARE(last.pixel(0, 36), 0xFF000000);

    moon->setHemisphere(heSouthern);
    const QImage first = paintedImage(*moon);
    QCOMPARE(litColumns(first, 36, white), range(40, 78));
    for (int y = 0; y < 73; ++y)
        QVERIFY(litColumns(first, y, white).isEmpty() || litColumns(first, y, white).first() >= 40);
    for (int y = 2; y < 71; ++y)
        QVERIFY2(first.pixel(40, y) == white, qPrintable(QString::number(y)));
}

// An inner width of 77 is odd: at p = pi the right half rectangle leaves a
// dark rim of one column that no ellipse of radius 38 covers again.
void TestMoon::pixelsAtFullMoonOddWidth()
{
    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setPhase(kPi);
    const QImage image = paintedImage(*moon);
    QCOMPARE(litColumns(image, 36, 0xFFFFFFFF), range(2, 77));
    for (int y = 0; y < 73; ++y)
        QCOMPARE(image.pixel(78, y), 0xFF000000);
}

// The text is no date: the background and the whole disc stay, the failure
// is reported, nothing stored changes, and the next painting fails again.
void TestMoon::badCustomTime()
{
    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setBackgroundColor(kSky);
    moon->setMoonColor(kMoon);
    moon->setPhase(1.25L);
    moon->setCustomTime(QStringLiteral("luna piena"));

    QCOMPARE(paintedFigures(*moon), backdrop81());
    QCOMPARE(m_settings->errors(), QStringList{QStringLiteral("'luna piena' is not a valid date and time.")});
    QCOMPARE(moon->Phase(), 1.25L);
    QCOMPARE(moon->CustomTime(), QStringLiteral("luna piena"));
    QCOMPARE(moon->MoonDisplayType(), mdtUseCustomTime);

    const QImage image = paintedImage(*moon);
    QCOMPARE(m_settings->errors().size(), 2);
    QCOMPARE(litColumns(image, 36, toQColor(kMoon).rgb()), range(2, 78));
    QCOMPARE(image.pixel(0, 0), toQColor(kSky).rgb());
}

void TestMoon::phaseThatCannotBeReduced_data()
{
    QTest::addColumn<long double>("phase");
    QTest::addColumn<bool>("fails");
    QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN() << true;
    QTest::newRow("+infinity") << std::numeric_limits<long double>::infinity() << true;
    QTest::newRow("-infinity") << -std::numeric_limits<long double>::infinity() << true;
    QTest::newRow("2^63 turns") << std::ldexp(1.0L, 63) * kTwoPi << true;
    QTest::newRow("-2^63 turns and more") << -std::ldexp(1.0L, 64) * kTwoPi << true;
    QTest::newRow("just under 2^63 turns") << std::ldexp(1.0L, 62) * kTwoPi << false;
    QTest::newRow("-2^63 turns exactly") << -std::ldexp(1.0L, 63) * kTwoPi << false;
}

void TestMoon::phaseThatCannotBeReduced()
{
    QFETCH(long double, phase);
    QFETCH(bool, fails);
    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setBackgroundColor(kSky);
    moon->setMoonColor(kMoon);
    moon->setPhase(phase);

    const std::vector<RecordedFigure> figures = paintedFigures(*moon);
    if (fails) {
        QCOMPARE(figures, backdrop81());
        QCOMPARE(m_settings->errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
        QCOMPARE(std::isnan(moon->Phase()), std::isnan(phase));
        if (!std::isnan(phase))
            QCOMPARE(moon->Phase(), phase);
    } else {
        QCOMPARE(figures.size(), size_t(4));
        QVERIFY(m_settings->errors().isEmpty());
    }
}

// Through the window's own paint: the failure reaches the report, not Qt.
void TestMoon::failureInARealPaint()
{
    ShownMoon shown;
    shown.moon->setPhase(std::numeric_limits<long double>::quiet_NaN());
    QCOMPARE(shown.moon->paints, 1);
    QCOMPARE(m_settings->errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    shown.moon->setCustomTime(QStringLiteral("luna nuova"));
    QCOMPARE(m_settings->errors().last(), QStringLiteral("'luna nuova' is not a valid date and time."));
}

// Sizes and borders are used as they stand: a border wider than half the
// control gives a negative radius and reversed boxes, drawn by the canvas's
// rules; the int range's ends wrap around instead of breaking the drawing.
void TestMoon::extremeBorders()
{
    QWidget window;
    auto *moon = new TMoon(&window);
    moon->setGeometry(16, 8, 81, 73);
    moon->setBackgroundColor(kSky);
    moon->setMoonColor(kMoon);
    moon->setPhase(0.5L);
    moon->setBorderSize(50);
    // R = (81 - 100) / 2 = -9, C = 41, m = round(cos 0.5 * -9) = -8.
    const std::vector<RecordedFigure> wide{rect(kSky, 0, 0, 81, 73), ellipse(kMoon, 50, 50, 31, 23),
                                           ellipse(kSky, 49, 50, 33, 23), rect(kSky, 50, 50, 41, 23)};
    QCOMPARE(paintedFigures(*moon), wide);

    for (const int border : {INT_MAX, INT_MIN, INT_MIN + 1, -1000000, 40, 41}) {
        moon->setBorderSize(border);
        QCOMPARE(paintedFigures(*moon).size(), size_t(4));
        const QImage image = paintedImage(*moon);
        QVERIFY(!image.isNull());
    }
    QVERIFY(m_settings->errors().isEmpty());
}

QTEST_MAIN(TestMoon)
#include "tst_moon.moc"
