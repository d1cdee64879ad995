// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/ClockFace.h"

#include <QtTest>

#include <array>
#include <quadmath.h>

using namespace ClockFace;

namespace {

// The same rule worked independently: angles formed and cosines taken in
// quadruple precision, so that only a product within about 1e-17 of a half
// could round otherwise than under the 80-bit arithmetic.
using Quad = __float128;

const Quad quadTwoPi = Quad(6.283185307179586477L);
const Quad quadThreeHalvesPi = Quad(4.712388980384689858L);

int roundHalfEven(Quad v)
{
    Quad whole = floorq(v);
    const Quad rest = v - whole;
    if (rest > Quad(0.5) || (rest == Quad(0.5) && fmodq(whole, Quad(2)) != 0))
        whole += 1;
    return int(whole);
}

struct QuadHand
{
    Quad cosA;
    Quad sinA;

    explicit QuadHand(double angle)
    {
        const double a = double(quadThreeHalvesPi + Quad(angle));
        cosA = cosq(Quad(a));
        sinA = sinq(Quad(a));
    }

    HandStroke at(int x, int y, int tip, int tail) const
    {
        return {{x - roundHalfEven(cosA * tail), y - roundHalfEven(sinA * tail)},
                {x + roundHalfEven(cosA * tip), y + roundHalfEven(sinA * tip)}};
    }
};

double quadAngle(Quad turns, int divisor)
{
    return double((turns * quadTwoPi) / divisor);
}

QString text(const HandStroke &s)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(s.from.x()).arg(s.from.y()).arg(s.to.x()).arg(s.to.y());
}

// The 267 x 258 face.
const Geometry kFace{133, 129, 119};

} // namespace

class TestClockFace : public QObject
{
    Q_OBJECT

private slots:
    void geometryOfClientSize_data();
    void geometryOfClientSize();
    void workedExampleLengths();
    void workedExampleDots_data();
    void workedExampleDots();
    void workedExampleHands_data();
    void workedExampleHands();
    void handDirection_data();
    void handDirection();
    void dotsMatchIndependentArithmetic();
    void handsMatchIndependentArithmetic();
    void twelveHoursApartDrawAlike();
};

void TestClockFace::geometryOfClientSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("centerX");
    QTest::addColumn<int>("centerY");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("dotHalf");

    QTest::newRow("stored size, wider") << 267 << 258 << 133 << 129 << 119 << 6;
    QTest::newRow("taller") << 258 << 267 << 129 << 133 << 119 << 6;
    QTest::newRow("square takes the width") << 300 << 300 << 150 << 150 << 140 << 8;
    QTest::newRow("odd sizes truncate") << 301 << 303 << 150 << 151 << 140 << 8;
    QTest::newRow("equal halves of unequal sizes") << 300 << 301 << 150 << 150 << 140 << 8;
    QTest::newRow("radius 20 gives dots of 2") << 60 << 100 << 30 << 50 << 20 << 2;
    QTest::newRow("radius 19 gives dots of 1") << 58 << 100 << 29 << 50 << 19 << 1;
    QTest::newRow("radius 0") << 20 << 20 << 10 << 10 << 0 << 1;
    QTest::newRow("smaller than the margin") << 10 << 4 << 5 << 2 << -8 << 1;
}

void TestClockFace::geometryOfClientSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, centerX);
    QFETCH(int, centerY);
    QFETCH(int, radius);
    QFETCH(int, dotHalf);

    const Geometry face = geometry(width, height);
    QCOMPARE(face.centerX, centerX);
    QCOMPARE(face.centerY, centerY);
    QCOMPARE(face.radius, radius);
    QCOMPARE(dotHalfSize(face.radius), dotHalf);
}

void TestClockFace::workedExampleLengths()
{
    QCOMPARE(minuteTipLength(119), 95);
    QCOMPARE(hourTipLength(119), 71);
    QCOMPARE(secondTailLength(119), 35);
    // Truncation, not rounding: 99 x 80 / 100 = 79.2, 99 x 60 / 100 = 59.4,
    // 98 x 30 / 100 = 29.4, 9 x 80 / 100 = 7.2, 1 x 60 / 100 = 0.6.
    QCOMPARE(minuteTipLength(99), 79);
    QCOMPARE(hourTipLength(99), 59);
    QCOMPARE(secondTailLength(98), 29);
    QCOMPARE(minuteTipLength(9), 7);
    QCOMPARE(hourTipLength(1), 0);
}

void TestClockFace::workedExampleDots_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("center");

    QTest::newRow("0: 9 o'clock") << 0 << QPoint(14, 129);
    QTest::newRow("1: 10 o'clock") << 1 << QPoint(30, 69);
    QTest::newRow("2: 11 o'clock") << 2 << QPoint(74, 26);
    QTest::newRow("3: 12 o'clock") << 3 << QPoint(133, 10);
    QTest::newRow("4: 1 o'clock") << 4 << QPoint(193, 26);
    QTest::newRow("5: 2 o'clock") << 5 << QPoint(236, 70);
    QTest::newRow("6: 3 o'clock") << 6 << QPoint(252, 129);
    QTest::newRow("7: 4 o'clock") << 7 << QPoint(236, 189);
    QTest::newRow("8: 5 o'clock") << 8 << QPoint(192, 232);
    QTest::newRow("9: 6 o'clock") << 9 << QPoint(133, 248);
    QTest::newRow("10: 7 o'clock") << 10 << QPoint(73, 232);
    QTest::newRow("11: 8 o'clock") << 11 << QPoint(30, 188);
}

// Dots 1, 2, 4, 5, 7, 8, 10 and 11 lie within 1e-13 of a half before
// rounding; in doubles alone dots 1, 2, 4, 7, 8 and 11 come out a pixel off.
void TestClockFace::workedExampleDots()
{
    QFETCH(int, index);
    QFETCH(QPoint, center);

    QCOMPARE(dotCenter(index, kFace), center);
}

void TestClockFace::workedExampleHands_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("tip");
    QTest::addColumn<int>("tail");
    QTest::addColumn<QString>("stroke");

    QTest::newRow("minute hand at 10:08") << minuteAngle(8) << 95 << 0 << "(133, 129)-(204, 65)";
    QTest::newRow("hour hand at 10:08") << hourAngle(10, 8) << 71 << 0 << "(133, 129)-(74, 89)";
    QTest::newRow("hour hand at 22:08") << hourAngle(22, 8) << 71 << 0 << "(133, 129)-(74, 89)";
    QTest::newRow("second hand at 30") << secondAngle(30) << 119 << 35 << "(133, 94)-(133, 248)";
    QTest::newRow("second hand at 31") << secondAngle(31) << 119 << 35 << "(137, 94)-(121, 247)";
}

void TestClockFace::workedExampleHands()
{
    QFETCH(double, angle);
    QFETCH(int, tip);
    QFETCH(int, tail);
    QFETCH(QString, stroke);

    QCOMPARE(text(hand(kFace.centerX, kFace.centerY, tip, tail, angle)), stroke);
}

void TestClockFace::handDirection_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("stroke");

    // Centre (100, 100), tip 50, tail 20.
    QTest::newRow("0 points up") << 0.0 << "(100, 120)-(100, 50)";
    QTest::newRow("15 s points right") << secondAngle(15) << "(80, 100)-(150, 100)";
    QTest::newRow("30 s points down") << secondAngle(30) << "(100, 80)-(100, 150)";
    QTest::newRow("45 s points left") << secondAngle(45) << "(120, 100)-(50, 100)";
    QTest::newRow("3 o'clock hour") << hourAngle(3, 0) << "(80, 100)-(150, 100)";
    QTest::newRow("midnight as noon") << hourAngle(0, 0) << "(100, 120)-(100, 50)";
    QTest::newRow("noon") << hourAngle(12, 0) << "(100, 120)-(100, 50)";
    QTest::newRow("half past 5: hour half way to 6") << hourAngle(5, 30) << "(95, 81)-(113, 148)";
}

void TestClockFace::handDirection()
{
    QFETCH(double, angle);
    QFETCH(QString, stroke);

    QCOMPARE(text(hand(100, 100, 50, 20, angle)), stroke);
    // Without a tail the line starts at the centre and ends at the same tip.
    const HandStroke tailless = hand(100, 100, 50, 0, angle);
    QCOMPARE(tailless.from, QPoint(100, 100));
    QCOMPARE(tailless.to, hand(100, 100, 50, 20, angle).to);
}

// Every dot of every radius up to 1000, about several centres.
void TestClockFace::dotsMatchIndependentArithmetic()
{
    for (int index = 0; index < 12; ++index) {
        const double phi = quadAngle(index, 12);
        const Quad c = cosq(Quad(phi));
        const Quad s = sinq(Quad(phi));
        for (int radius = 0; radius <= 1000; ++radius) {
            for (const QPoint centre : {QPoint(0, 0), QPoint(133, 129), QPoint(radius + 10, radius + 17)}) {
                const QPoint expected(centre.x() - roundHalfEven(c * radius), centre.y() - roundHalfEven(s * radius));
                const QPoint got = dotCenter(index, {centre.x(), centre.y(), radius});
                if (got != expected)
                    QFAIL(qPrintable(QStringLiteral("dot %1, radius %2: (%3, %4), expected (%5, %6)")
                                         .arg(index).arg(radius).arg(got.x()).arg(got.y())
                                         .arg(expected.x()).arg(expected.y())));
            }
        }
    }
}

// Every second, minute and hour-and-minute angle, for every tip length up to
// 500 with the second hand's tail of 30 % and without one.
void TestClockFace::handsMatchIndependentArithmetic()
{
    struct Case
    {
        QString name;
        double angle;
    };
    QList<Case> cases;
    for (int sixtieth = 0; sixtieth < 60; ++sixtieth) {
        cases.append({QStringLiteral("second %1").arg(sixtieth), secondAngle(sixtieth)});
        QCOMPARE(minuteAngle(sixtieth), secondAngle(sixtieth));
        QCOMPARE(secondAngle(sixtieth), quadAngle(sixtieth, 60));
    }
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            const double angle = hourAngle(hour, minute);
            QCOMPARE(angle, quadAngle(hour + Quad(minute) / 60, 12));
            cases.append({QStringLiteral("%1:%2").arg(hour).arg(minute), angle});
        }
    }

    for (const Case &c : cases) {
        const QuadHand expected(c.angle);
        for (int length = 0; length <= 500; ++length) {
            const int tail = length * 30 / 100;
            for (const int t : {0, tail}) {
                const HandStroke got = hand(133, 129, length, t, c.angle);
                const HandStroke want = expected.at(133, 129, length, t);
                if (got.from != want.from || got.to != want.to)
                    QFAIL(qPrintable(QStringLiteral("%1, tip %2, tail %3: %4, expected %5")
                                         .arg(c.name).arg(length).arg(t).arg(text(got), text(want))));
            }
        }
    }
}

// The hour is taken as read, 0 to 23: the afternoon's angle is a full turn
// more, yet every hour hand of every minute lands on the same pixels.
void TestClockFace::twelveHoursApartDrawAlike()
{
    for (int hour = 0; hour < 12; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            for (int radius = 0; radius <= 500; ++radius) {
                const int tip = hourTipLength(radius);
                const HandStroke morning = hand(133, 129, tip, 0, hourAngle(hour, minute));
                const HandStroke evening = hand(133, 129, tip, 0, hourAngle(hour + 12, minute));
                if (morning.to != evening.to)
                    QFAIL(qPrintable(QStringLiteral("%1:%2, radius %3: %4 against %5")
                                         .arg(hour).arg(minute).arg(radius).arg(text(morning), text(evening))));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestClockFace)
#include "tst_clockface.moc"
