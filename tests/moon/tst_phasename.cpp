// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moon/MoonPhase.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(long double)

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kNames{u"Luna nuova"_s,    u"Luna crescente"_s,  u"Primo quarto"_s,  u"Gibbosa crescente"_s,
                         u"Luna piena"_s,    u"Gibbosa calante"_s, u"Ultimo quarto"_s, u"Luna calante"_s};

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Well clear of the few units in the last place by which an extended
// division may miss an edge, and far inside any eighth.
constexpr long double kMargin = 1e-12L;

// The eighth of an angle worked out in degrees, in double precision: the
// new moon covers [-22.5, 22.5), the next one [22.5, 67.5), and so on.
int eighthInDegrees(double radians)
{
    double degrees = std::fmod(radians * 180.0 / M_PI, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    return int(std::floor((degrees + 22.5) / 45.0)) % 8;
}

} // namespace

class TestPhaseName : public QObject
{
    Q_OBJECT

private slots:
    void edges_data();
    void edges();
    void everyAngleOfSeveralTurns();
    void notFinite_data();
    void notFinite();
};

void TestPhaseName::edges_data()
{
    QTest::addColumn<long double>("phase");
    QTest::addColumn<int>("eighth");

    // Either side of each of the eight edges (2k + 1) pi / 8.
    for (int k = 0; k < 8; ++k) {
        const long double edge = (2 * k + 1) * kPi / 8;
        QTest::addRow("below %d pi/8", 2 * k + 1) << edge - kMargin << k;
        QTest::addRow("above %d pi/8", 2 * k + 1) << edge + kMargin << (k + 1) % 8;
    }
    // pi / 8 divided by pi / 4 is exactly one half in any binary precision:
    // the half goes up, into the waxing crescent.
    QTest::newRow("pi/8 exactly") << kPi / 8 << 1;
    QTest::newRow("just under pi/8") << std::nextafter(kPi / 8, 0.0L) << 0;
    QTest::newRow("centre of the full moon") << kPi << 4;
    // The model's own range is (0, 2 pi]; 2 pi is its new moon.
    QTest::newRow("2 pi, the reference moment") << MoonPhase::TwoPi << 0;
    QTest::newRow("just under 2 pi") << std::nextafter(MoonPhase::TwoPi, 0.0L) << 0;
    QTest::newRow("smallest phase") << std::numeric_limits<long double>::denorm_min() << 0;
    // 2 April 2005, 00:00: a hair before the last quarter's centre.
    QTest::newRow("2 April 2005") << 4.709448948392L << 6;
    // Angles set directly are taken round the circle.
    QTest::newRow("7.0 set directly") << 7.0L << 1;
    QTest::newRow("-1.0 set directly") << -1.0L << 7;
    QTest::newRow("minus a quarter turn") << -kPi / 2 << 6;
    QTest::newRow("a thousand turns and a half") << 1000 * MoonPhase::TwoPi + kPi << 4;
}

void TestPhaseName::edges()
{
    QFETCH(long double, phase);
    QFETCH(int, eighth);

    QCOMPARE(MoonPhase::phaseEighth(phase), eighth);
    QCOMPARE(MoonPhase::phaseName(phase), kNames[eighth]);
}

// Against degrees in double precision, over four turns either side of zero,
// leaving out the angles so near an edge that the two precisions may differ.
void TestPhaseName::everyAngleOfSeveralTurns()
{
    constexpr int kSteps = 200000;
    constexpr double kFrom = -8 * M_PI;
    constexpr double kTo = 8 * M_PI;
    int checked = 0;
    for (int i = 0; i <= kSteps; ++i) {
        const double radians = kFrom + (kTo - kFrom) * i / kSteps;
        const double inEighths = radians / (M_PI / 4);
        if (std::abs(inEighths - std::round(inEighths - 0.5) - 0.5) < 1e-9)
            continue;
        const int expected = eighthInDegrees(radians);
        if (MoonPhase::phaseEighth(radians) != expected)
            QFAIL(qPrintable(u"%1 rad: eighth %2, expected %3"_s.arg(radians, 0, 'g', 17)
                                 .arg(MoonPhase::phaseEighth(radians))
                                 .arg(expected)));
        ++checked;
    }
    QVERIFY(checked > kSteps * 99 / 100);
}

void TestPhaseName::notFinite_data()
{
    QTest::addColumn<long double>("phase");
    QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN();
    QTest::newRow("+infinity") << std::numeric_limits<long double>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<long double>::infinity();
}

void TestPhaseName::notFinite()
{
    QFETCH(long double, phase);
    QCOMPARE(MoonPhase::phaseEighth(phase), -1);
    QVERIFY(MoonPhase::phaseName(phase).isEmpty());
}

QTEST_GUILESS_MAIN(TestPhaseName)
#include "tst_phasename.moc"
