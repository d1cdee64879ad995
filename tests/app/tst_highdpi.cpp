// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen of two device pixels per logical pixel shows; the test runs
// with QT_SCALE_FACTOR=2. Windows and controls keep their logical geometry,
// and the program's own pictures (the moon, the clock face, the month grid's
// lines and panels, the buttons' pictures) are the picture a screen of one
// device pixel per logical pixel shows, each of its pixels a sharp square
// block of 2 x 2, never smoothed into its neighbours. Text is drawn by the
// font engine at the finer resolution and is left out of the comparison.

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "clock/TClockForm.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "dates/DateValue.h"
#include "dates/MonthGrid.h"
#include "kernel/TTimer.h"
#include "moon/TMoon.h"
#include "shared/MainWindowFixture.h"

#include <QRegion>
#include <QtTest>

#include <functional>
#include <numbers>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRatio = 2;

TDateValue at(int hour, int minute, int second)
{
    return combineDateTime(encodeDate(2005, 4, 2), encodeTime(hour, minute, second, 0));
}

// The widget as a screen of one device pixel per logical pixel shows it.
QImage atUnitRatio(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// The widget as this screen shows it.
QImage onScreen(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString colourName(QRgb rgb)
{
    return QColor(rgb).name();
}

// Compares every logical pixel of area (in the unit image's coordinates),
// outside skip and where mask (when given) is set, with its kRatio x kRatio
// block of the scaled image. Empty when all agree, else the count of pixels
// that do not and the first of them.
QString blockMismatches(const QImage &unit, const QImage &scaled, const QRect &area, const QRegion &skip = {},
                        const std::function<bool(QPoint)> &mask = {})
{
    if (scaled.size() != unit.size() * kRatio)
        return u"scaled size %1 x %2, expected %3 x %4"_s.arg(scaled.width())
            .arg(scaled.height())
            .arg(unit.width() * kRatio)
            .arg(unit.height() * kRatio);
    int count = 0;
    QString first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            if (skip.contains(p) || (mask && !mask(p)))
                continue;
            const QRgb expected = unit.pixel(p) & 0xFFFFFFu;
            for (int dy = 0; dy < kRatio; ++dy) {
                for (int dx = 0; dx < kRatio; ++dx) {
                    const QRgb actual = scaled.pixel(x * kRatio + dx, y * kRatio + dy) & 0xFFFFFFu;
                    if (actual == expected)
                        continue;
                    if (count++ == 0)
                        first = u"(%1, %2) is %3, device pixel (%4, %5) is %6"_s.arg(x)
                                    .arg(y)
                                    .arg(colourName(expected))
                                    .arg(x * kRatio + dx)
                                    .arg(y * kRatio + dy)
                                    .arg(colourName(actual));
                }
            }
        }
    }
    return count == 0 ? QString() : u"%1 device pixels differ, first: %2"_s.arg(count).arg(first);
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Where the picture's opaque pixels all stand in the image, or (-1, -1).
QPoint find(const QImage &image, const QImage &picture)
{
    const QImage sought = picture.convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + sought.height() <= image.height(); ++top) {
        for (int left = 0; left + sought.width() <= image.width(); ++left) {
            bool all = true;
            for (int y = 0; all && y < sought.height(); ++y) {
                for (int x = 0; all && x < sought.width(); ++x) {
                    const QRgb p = sought.pixel(x, y);
                    all = qAlpha(p) != 255 || (image.pixel(left + x, top + y) & 0xFFFFFFu) == (p & 0xFFFFFFu);
                }
            }
            if (all)
                return {left, top};
        }
    }
    return {-1, -1};
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logicalGeometry_data();
    void logicalGeometry();
    void moon_data();
    void moon();
    void clockFace_data();
    void clockFace();
    void gridLinesAndPanels();
    void buttonPictures_data();
    void buttonPictures();

private:
    std::optional<MainWindowFixture> m_window;
    TMainForm *m_form = nullptr;
};

void TestHighDpi::initTestCase()
{
    QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), qreal(kRatio)), "run with QT_SCALE_FACTOR=2");
}

// Each test has windows of its own, the clock window's face new.
void TestHighDpi::init()
{
    m_window.emplace(at(15, 20, 49));
    m_form = m_window->openMainForm();
    m_form->show();
    ClockForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QVERIFY(QTest::qWaitForWindowExposed(ClockForm));
}

void TestHighDpi::cleanup()
{
    QCOMPARE(m_window->errors(), QStringList());
    m_form = nullptr;
    m_window.reset();
}

void TestHighDpi::logicalGeometry_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window") << u"main"_s << QSize(423, 345);
    QTest::newRow("clock window") << u"clock"_s << QSize(267, 258);
    QTest::newRow("month grid") << u"Calendar1"_s << QSize(269, 223);
    QTest::newRow("moon") << u"Moon1"_s << QSize(81, 73);
}

// The sizes of the window's description, in logical pixels, and twice as
// many device pixels each way.
void TestHighDpi::logicalGeometry()
{
    QFETCH(QString, widget);
    QFETCH(QSize, size);

    QWidget *w = widget == "main"_L1    ? static_cast<QWidget *>(m_form)
               : widget == "clock"_L1   ? static_cast<QWidget *>(ClockForm)
               : widget == "Moon1"_L1   ? static_cast<QWidget *>(m_form->Moon1)
                                        : static_cast<QWidget *>(m_form->Calendar1);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->devicePixelRatio(), qreal(kRatio));
    const QPixmap shown = w->grab();
    QCOMPARE(shown.size(), size * kRatio);
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
}

void TestHighDpi::moon_data()
{
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("hemisphere");

    constexpr double pi = std::numbers::pi;
    QTest::newRow("new moon") << 0.0 << int(heNorthern);
    QTest::newRow("waxing crescent") << pi / 4 << int(heNorthern);
    QTest::newRow("first quarter") << pi / 2 << int(heNorthern);
    QTest::newRow("waxing gibbous") << 3 * pi / 4 << int(heNorthern);
    QTest::newRow("full moon") << pi << int(heNorthern);
    QTest::newRow("2 April 2005") << 4.709448948392 << int(heNorthern);
    QTest::newRow("2 April 2005, southern") << 4.709448948392 << int(heSouthern);
}

// The moon's disc and its shading are runs of whole logical pixels.
void TestHighDpi::moon()
{
    QFETCH(double, phase);
    QFETCH(int, hemisphere);

    TMoon &moon = *m_form->Moon1;
    moon.setHemisphere(THemisphere(hemisphere));
    moon.setPhase(phase);
    const QImage unit = atUnitRatio(moon);
    const QImage scaled = onScreen(moon);
    QVERIFY2(distinctColours(unit) >= 2, "the moon is drawn at all");
    const QString mismatches = blockMismatches(unit, scaled, unit.rect());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
}

void TestHighDpi::clockFace_data()
{
    QTest::addColumn<QList<TDateValue>>("ticks");

    QTest::newRow("first painting") << QList<TDateValue>{};
    QTest::newRow("second hand moved") << QList<TDateValue>{at(15, 20, 50), at(15, 20, 51)};
    QTest::newRow("new minute, whole face") << QList<TDateValue>{at(15, 20, 59), at(15, 21, 0)};
    QTest::newRow("second hand moved past the hour hand") << QList<TDateValue>{at(15, 21, 14), at(15, 21, 17)};
}

// The face keeps one pixel per logical pixel, where the second hand's
// not-xor moves land on whole pixels; the screen shows each as a block.
void TestHighDpi::clockFace()
{
    QFETCH(QList<TDateValue>, ticks);

    for (const TDateValue moment : ticks) {
        m_window->setNow(moment);
        ClockForm->TimerClockTimer(ClockForm->TimerClock);
    }
    m_window->setNow(at(15, 20, 49));

    const QImage unit = atUnitRatio(*ClockForm);
    const QImage scaled = onScreen(*ClockForm);
    QVERIFY2(distinctColours(unit) >= 3, "the face is drawn at all");
    const QString mismatches = blockMismatches(unit, scaled, unit.rect());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
}

// The grid's border, lines, heading panels, the selected day's ground and its
// dotted frame while the grid has the focus; the inside of each cell, where
// its text stands, is left out.
void TestHighDpi::gridLinesAndPanels()
{
    TCalendar &grid = *m_form->Calendar1;
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    grid.setFocus();
    QVERIFY(grid.hasFocus());
    QRegion text;
    for (int row = 0; row < MonthGrid::kRows; ++row) {
        for (int column = 0; column < MonthGrid::kColumns; ++column)
            text += grid.cellRect({column, row}).adjusted(3, 3, -3, -3);
    }
    const QImage unit = atUnitRatio(grid);
    const QString mismatches = blockMismatches(unit, onScreen(grid), unit.rect(), text);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
}

void TestHighDpi::buttonPictures_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : {"Form2Btn", "LyearBtn", "NewYearBtn", "LmonthBtn", "NmonthBtn", "TDayBtn", "InfoBtn",
                             "CloseBtn", "BitBtn1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A button's picture is found where it stands at one device pixel per
// logical pixel; its opaque pixels are blocks on this screen.
void TestHighDpi::buttonPictures()
{
    QFETCH(QString, name);

    auto *button = m_form->findChild<TBitBtn *>(name);
    QVERIFY(button);
    const QImage picture = button->picture().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());
    const QImage unit = atUnitRatio(*button);
    const QPoint place = find(unit, picture);
    QVERIFY2(place.x() >= 0, "the picture is drawn whole at one device pixel per logical pixel");
    const QString mismatches =
        blockMismatches(unit, onScreen(*button), QRect(place, picture.size()), {},
                        [&](QPoint p) { return qAlpha(picture.pixel(p - place)) == 255; });
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
