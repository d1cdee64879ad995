// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/PlatformError.h"
#include "controls/TGraphicControl.h"
#include "kernel/Guard.h"
#include "painting/CanvasSurface.h"
#include "painting/QtCanvasSurface.h"
#include "painting/TCanvas.h"
#include "shared/RecordingSurface.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

constexpr QRgb kPaper = 0xFFFFFFFF;

enum class Shape { Rectangle, Ellipse, Line };

void draw(CanvasSurface &surface, Shape shape, const QRect &corners, const TPen &pen, TColor brush)
{
    const int x1 = corners.left(), y1 = corners.top(), x2 = corners.right(), y2 = corners.bottom();
    switch (shape) {
    case Shape::Rectangle: surface.rectangle(x1, y1, x2, y2, pen, brush); break;
    case Shape::Ellipse: surface.ellipse(x1, y1, x2, y2, pen, brush); break;
    case Shape::Line: surface.line(x1, y1, x2, y2, pen, brush); break;
    }
}

// Corners are carried as QRect(left, top, right, bottom) of the raw values.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QImage paper(int w = 48, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

QImage drawn(Shape shape, const QRect &c, const TPen &pen, TColor brush, QImage image = paper())
{
    QtCanvasSurface surface(&image);
    draw(surface, shape, c, pen, brush);
    return image;
}

// The bounding box of every pixel that differs from the paper.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool painted(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != kPaper;
}

// A background of many colours, so that a pixel touched twice by a not-xor
// figure cannot go unnoticed.
QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(4242);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000 | (random.generate() & 0xFFFFFF));
    return image;
}

QRgb notXor(QRgb pen, QRgb pixel)
{
    return 0xFF000000 | (~(pen ^ pixel) & 0xFFFFFF);
}

class CountingControl : public TGraphicControl
{
public:
    using TGraphicControl::TGraphicControl;
    int paints = 0;
    bool fail = false;

protected:
    void paint() override
    {
        ++paints;
        canvas().setPenColor(clRed);
        canvas().setBrushColor(clRed);
        canvas().rectangle(0, 0, 5, 5);
        if (fail)
            throw PlatformError(kInvalidFloatOp);
        canvas().rectangle(5, 5, 10, 10);
    }
};

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateStaysAsLastSet();
    void figuresReachTheSurfaceAsGiven();

    void boxConventions_data();
    void boxConventions();
    void outlineInsideTheBox_data();
    void outlineInsideTheBox();
    void ellipseEveryBoxUpTo40();

    void lineLeavesItsEndPoint_data();
    void lineLeavesItsEndPoint();
    void wideLineBand();
    void lineIsItsBand();

    void notXorTouchesEachPixelOnce_data();
    void notXorTouchesEachPixelOnce();

    void hugeFiguresAreClipped();

    void surfaceTellsWhatItTouched();

    void controlPaintsIntoARecord();
    void controlFailureEndsThePaint();
    void controlRepaintsOnlyWhenShown();
    void controlPaintEventDrawsOnTheWidget();

private:
    QStringList m_reports;
};

void TestCanvas::init()
{
    m_reports.clear();
    Guard::setErrorSink([this](const QString &text) { m_reports << text; });
}

void TestCanvas::cleanup()
{
    Guard::setErrorSink({});
}

void TestCanvas::stateStaysAsLastSet()
{
    TCanvas canvas;
    QCOMPARE(canvas.pen(), (TPen{clBlack, 1, pmCopy}));
    QCOMPARE(canvas.brushColor(), clWhite);

    RecordingSurface first;
    RecordingSurface second;
    canvas.setSurface(&first);
    canvas.setPenColor(clAqua);
    canvas.setPenWidth(2);
    canvas.setPenMode(pmNotXor);
    canvas.setBrushColor(clYellow);
    canvas.moveTo(3, 4);
    canvas.setSurface(nullptr);           // between paints: nothing drawn, nothing lost
    canvas.lineTo(7, 8);
    canvas.setSurface(&second);
    canvas.lineTo(9, 1);
    canvas.ellipse(1, 2, 3, 4);

    QVERIFY(first.figures().empty());
    const std::vector<RecordedFigure> expected{
        {FigureKind::Line, 7, 8, 9, 1, TPen{clAqua, 2, pmNotXor}, clYellow},
        {FigureKind::Ellipse, 1, 2, 3, 4, TPen{clAqua, 2, pmNotXor}, clYellow},
    };
    QCOMPARE(second.figures(), expected);
    QCOMPARE(canvas.penPos(), QPoint(9, 1));
}

void TestCanvas::figuresReachTheSurfaceAsGiven()
{
    TCanvas canvas;
    RecordingSurface record;
    canvas.setSurface(&record);
    canvas.rectangle(79, 71, 41, 2);
    canvas.ellipse(56, 2, 24, 71);
    canvas.rectangle(5, 5, 5, 9);
    const TPen pen{clBlack, 1, pmCopy};
    const std::vector<RecordedFigure> expected{
        {FigureKind::Rectangle, 79, 71, 41, 2, pen, clWhite},
        {FigureKind::Ellipse, 56, 2, 24, 71, pen, clWhite},
        {FigureKind::Rectangle, 5, 5, 5, 9, pen, clWhite},
    };
    QCOMPARE(record.figures(), expected);
    QCOMPARE(record.figures()[1].text(), QStringLiteral("ellipse (56, 2)-(24, 71) pen 000000/1/copy brush FFFFFF"));
}

void TestCanvas::boxConventions_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRect>("given");
    QTest::addColumn<QRect>("pixels");   // the columns and rows expected, empty for none

    for (const auto &[name, shape] : {std::pair{"rectangle", Shape::Rectangle}, std::pair{"ellipse", Shape::Ellipse}}) {
        const QByteArray n(name);
        QTest::newRow(n + " in order") << int(shape) << corners(3, 4, 20, 15) << QRect(3, 4, 17, 11);
        QTest::newRow(n + " right to left") << int(shape) << corners(20, 4, 3, 15) << QRect(3, 4, 17, 11);
        QTest::newRow(n + " bottom to top") << int(shape) << corners(3, 15, 20, 4) << QRect(3, 4, 17, 11);
        QTest::newRow(n + " both reversed") << int(shape) << corners(20, 15, 3, 4) << QRect(3, 4, 17, 11);
        QTest::newRow(n + " zero width") << int(shape) << corners(9, 4, 9, 15) << QRect();
        QTest::newRow(n + " zero height") << int(shape) << corners(3, 7, 20, 7) << QRect();
        QTest::newRow(n + " one pixel") << int(shape) << corners(6, 6, 7, 7) << QRect(6, 6, 1, 1);
        QTest::newRow(n + " one column") << int(shape) << corners(6, 2, 7, 30) << QRect(6, 2, 1, 28);
        QTest::newRow(n + " past the edge") << int(shape) << corners(-5, -6, 10, 12) << QRect(0, 0, 10, 12);
    }
}

// Left and top inclusive, right and bottom exclusive, corners in any order.
void TestCanvas::boxConventions()
{
    QFETCH(int, shape);
    QFETCH(QRect, given);
    QFETCH(QRect, pixels);
    const QImage image = drawn(Shape(shape), given, TPen{clBlack, 1, pmCopy}, clBlack);
    QCOMPARE(inkBounds(image), pixels);
    if (Shape(shape) == Shape::Rectangle) {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                QVERIFY(painted(image, x, y));
    }
}

void TestCanvas::outlineInsideTheBox_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("width");
    for (const int w : {1, 2, 6, 8}) {
        QTest::addRow("rectangle, pen %d", w) << int(Shape::Rectangle) << w;
        QTest::addRow("ellipse, pen %d", w) << int(Shape::Ellipse) << w;
    }
}

// The pen outlines inside the box: the figure stays within its box whatever
// the width, the outline is the pen's colour and the rest the brush's.
void TestCanvas::outlineInsideTheBox()
{
    QFETCH(int, shape);
    QFETCH(int, width);
    const QRect box(4, 3, 31, 27);
    const QImage image = drawn(Shape(shape), corners(4, 3, 35, 30), TPen{clRed, width, pmCopy}, clBlue);
    QCOMPARE(inkBounds(image), box);

    const QRgb red = 0xFFFF0000, blue = 0xFF0000FF;
    if (Shape(shape) == Shape::Rectangle) {
        const QRect inside = box.adjusted(width, width, -width, -width);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QCOMPARE(image.pixel(x, y), inside.contains(x, y) ? blue : red);
    } else {
        // Along the middle row the outline is exactly the pen's width at each end.
        const int y = box.center().y();
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool edge = x < box.left() + width || x > box.right() - width;
            QCOMPARE(image.pixel(x, y), edge ? red : blue);
        }
    }
}

// Every box up to 40 x 40: the ellipse stays in its box and touches all four
// sides, is symmetric both ways, holds every pixel whose centre lies inside
// the ellipse, and each row is one run.
void TestCanvas::ellipseEveryBoxUpTo40()
{
    int checked = 0;
    for (int w = 1; w <= 40; ++w) {
        for (int h = 1; h <= 40; ++h) {
            const QImage image = drawn(Shape::Ellipse, corners(2, 3, 2 + w, 3 + h), TPen{clBlack, 1, pmCopy}, clBlack,
                                       paper(44, 46));
            const QString where = QStringLiteral("%1 x %2").arg(w).arg(h);
            QVERIFY2(inkBounds(image) == QRect(2, 3, w, h), qPrintable(where));
            const long double a = w / 2.0L, b = h / 2.0L;
            for (int y = 0; y < h; ++y) {
                int runs = 0;
                for (int x = 0; x < w; ++x) {
                    const bool here = painted(image, 2 + x, 3 + y);
                    QVERIFY2(here == painted(image, 2 + (w - 1 - x), 3 + y), qPrintable(where + QStringLiteral(" mirror")));
                    QVERIFY2(here == painted(image, 2 + x, 3 + (h - 1 - y)), qPrintable(where + QStringLiteral(" flip")));
                    const long double dx = (x + 0.5L - a) / a, dy = (y + 0.5L - b) / b;
                    if (dx * dx + dy * dy < 1.0L - 1e-9L)
                        QVERIFY2(here, qPrintable(where + QStringLiteral(" hole")));
                    // A pixel wholly outside the ellipse, its nearest point to
                    // the centre beyond the curve, is left alone: the corners
                    // of a box stay paper.
                    const long double nx = (std::clamp(a, (long double)x, x + 1.0L) - a) / a;
                    const long double ny = (std::clamp(b, (long double)y, y + 1.0L) - b) / b;
                    if (nx * nx + ny * ny > 1.0L + 1e-9L)
                        QVERIFY2(!here, qPrintable(where + QStringLiteral(" outside at %1, %2").arg(x).arg(y)));
                    if (here && (x == 0 || !painted(image, 1 + x, 3 + y)))
                        ++runs;
                }
                QVERIFY2(runs == 1, qPrintable(where + QStringLiteral(" row ") + QString::number(y)));
            }
            ++checked;
        }
    }
    QCOMPARE(checked, 1600);
}

void TestCanvas::lineLeavesItsEndPoint_data()
{
    QTest::addColumn<QRect>("given");
    QTest::addColumn<int>("width");
    const QList<QPoint> ends{{36, 20}, {36, 27}, {31, 31}, {25, 36}, {20, 36}, {12, 33}, {4, 20}, {9, 9},
                             {20, 4},  {27, 5},  {33, 12}, {35, 14}, {21, 35}, {5, 19}};
    for (const int w : {1, 2, 6, 8})
        for (const QPoint &e : ends)
            QTest::addRow("to (%d, %d), pen %d", e.x(), e.y(), w) << corners(20, 20, e.x(), e.y()) << w;
}

// Every direction and pen width: the start is painted, the end is not.
void TestCanvas::lineLeavesItsEndPoint()
{
    QFETCH(QRect, given);
    QFETCH(int, width);
    const QImage image = drawn(Shape::Line, given, TPen{clBlack, width, pmCopy}, clBlack);
    QVERIFY(painted(image, given.left(), given.top()));
    QVERIFY(!painted(image, given.right(), given.bottom()));

    // The same line the other way round, likewise.
    const QImage back = drawn(Shape::Line, corners(given.right(), given.bottom(), given.left(), given.top()),
                              TPen{clBlack, width, pmCopy}, clBlack);
    QVERIFY(painted(back, given.right(), given.bottom()));
    QVERIFY(!painted(back, given.left(), given.top()));

    // A line of no length has only its end point, which stays unpainted.
    QCOMPARE(inkBounds(drawn(Shape::Line, corners(7, 7, 7, 7), TPen{clBlack, width, pmCopy}, clBlack)), QRect());
}

// A wide straight line is a band of exactly its width, centred as Qt centres
// its own pens, and the same band whichever way it runs.
void TestCanvas::wideLineBand()
{
    for (const int w : {2, 3, 6, 8}) {
        const int above = w / 2;   // rows above the line's own row
        QCOMPARE(inkBounds(drawn(Shape::Line, corners(5, 20, 30, 20), TPen{clBlack, w, pmCopy}, clBlack)),
                 QRect(5, 20 - above, 25, w));
        QCOMPARE(inkBounds(drawn(Shape::Line, corners(30, 20, 5, 20), TPen{clBlack, w, pmCopy}, clBlack)),
                 QRect(6, 20 - above, 25, w));
        QCOMPARE(inkBounds(drawn(Shape::Line, corners(20, 5, 20, 30), TPen{clBlack, w, pmCopy}, clBlack)),
                 QRect(20 - above, 5, w, 25));
    }
}

// Every direction and length up to 16 pixels each way and every pen width up
// to 9: a line paints the band of its width from its start to its end, each
// pixel taken as the point at its own coordinates. A pixel on the band's very
// edge is left to the rounding (the tests above settle the ends and the
// sides of level and upright lines), so only pixels a tenth of a pixel clear
// of the edge are held to the band.
void TestCanvas::lineIsItsBand()
{
    constexpr double margin = 0.1;
    const int sx = 20, sy = 19;
    for (int w = 1; w <= 9; ++w) {
        for (int ex = sx - 16; ex <= sx + 16; ++ex) {
            for (int ey = sy - 16; ey <= sy + 16; ++ey) {
                if (ex == sx && ey == sy)
                    continue;
                const QImage image = drawn(Shape::Line, corners(sx, sy, ex, ey), TPen{clBlack, w, pmCopy}, clBlack,
                                           paper(41, 39));
                const double dx = ex - sx, dy = ey - sy, length = std::hypot(dx, dy);
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const double along = ((x - sx) * dx + (y - sy) * dy) / length;
                        const double across = std::abs((x - sx) * dy - (y - sy) * dx) / length;
                        const double beyond = std::max({-along, along - length, across - w / 2.0});   // < 0 inside
                        if (std::abs(beyond) > margin && painted(image, x, y) != (beyond < 0)) {
                            QFAIL(qPrintable(QStringLiteral("to (%1, %2), pen %3: pixel (%4, %5)")
                                                 .arg(ex).arg(ey).arg(w).arg(x).arg(y)));
                        }
                    }
                }
            }
        }
    }
}

void TestCanvas::notXorTouchesEachPixelOnce_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRect>("given");
    QTest::addColumn<int>("width");
    for (const int w : {1, 2, 6, 8}) {
        QTest::addRow("rectangle, pen %d", w) << int(Shape::Rectangle) << corners(3, 4, 40, 33) << w;
        QTest::addRow("ellipse, pen %d", w) << int(Shape::Ellipse) << corners(40, 33, 3, 4) << w;
        QTest::addRow("small ellipse, pen %d", w) << int(Shape::Ellipse) << corners(14, 10, 26, 22) << w;
        QTest::addRow("steep line, pen %d", w) << int(Shape::Line) << corners(24, 2, 17, 37) << w;
        QTest::addRow("shallow line, pen %d", w) << int(Shape::Line) << corners(45, 30, 2, 11) << w;
        QTest::addRow("diagonal, pen %d", w) << int(Shape::Line) << corners(4, 4, 34, 34) << w;
        QTest::addRow("clock hand, pen %d", w) << int(Shape::Line) << corners(24, 20, 38, 2) << w;
    }
}

// Under pmNotXor each pixel of the figure becomes ~(pen XOR pixel) and no
// other pixel changes; drawn again, the figure leaves no trace.
void TestCanvas::notXorTouchesEachPixelOnce()
{
    QFETCH(int, shape);
    QFETCH(QRect, given);
    QFETCH(int, width);
    const QImage before = noise(48, 40);
    const QImage shapeOnly = drawn(Shape(shape), given, TPen{clBlack, width, pmCopy}, clBlack);

    QImage image = before;
    {
        QtCanvasSurface surface(&image);
        draw(surface, Shape(shape), given, TPen{clAqua, width, pmNotXor}, clAqua);
    }
    const QRgb aqua = toQColor(clAqua).rgb();
    int changed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = painted(shapeOnly, x, y) ? notXor(aqua, before.pixel(x, y)) : before.pixel(x, y);
            QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            changed += painted(shapeOnly, x, y);
        }
    }
    QVERIFY(changed > 0);

    {
        QtCanvasSurface surface(&image);
        draw(surface, Shape(shape), given, TPen{clAqua, width, pmNotXor}, clAqua);
    }
    QVERIFY(image == before);
}

// Corners far outside the image cost nothing and still draw what shows.
void TestCanvas::hugeFiguresAreClipped()
{
    const TPen pen{clBlack, 1, pmCopy};
    QCOMPARE(inkBounds(drawn(Shape::Rectangle, corners(INT_MIN, INT_MIN, INT_MAX, INT_MAX), pen, clBlack)),
             QRect(0, 0, 48, 40));
    QCOMPARE(inkBounds(drawn(Shape::Ellipse, corners(INT_MIN, INT_MIN, INT_MAX, INT_MAX), pen, clBlack)),
             QRect(0, 0, 48, 40));
    QCOMPARE(inkBounds(drawn(Shape::Line, corners(INT_MIN, 5, INT_MAX, 5), pen, clBlack)), QRect(0, 5, 48, 1));
    QCOMPARE(inkBounds(drawn(Shape::Line, corners(INT_MAX, 5, INT_MIN, 5), TPen{clBlack, 8, pmCopy}, clBlack)),
             QRect(0, 1, 48, 8));
    QCOMPARE(inkBounds(drawn(Shape::Ellipse, corners(INT_MIN, 0, INT_MIN + 10, 10), pen, clBlack)), QRect());
}

// A surface tells a box that holds every pixel its figures changed since it
// was last asked, within what it can reach (for a figure seen whole, a pixel
// or two more at most); and an empty box when they changed none.
void TestCanvas::surfaceTellsWhatItTouched()
{
    const auto changed = [](const QImage &now, const QImage &before) {
        QRect box;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const TPen pen{clAqua, 2, pmNotXor};
    const QImage before = noise(48, 40);
    QImage image = before;
    QtCanvasSurface surface(&image);
    const QList<std::pair<Shape, QRect>> figures{{Shape::Line, corners(2, 3, 45, 37)},
                                                 {Shape::Line, corners(30, 9, 4, 10)},
                                                 {Shape::Line, corners(-20, 45, 60, -9)},
                                                 {Shape::Ellipse, corners(-10, -6, 30, 52)},
                                                 {Shape::Rectangle, corners(40, 33, 3, 4)}};
    for (const auto &[shape, given] : figures) {
        draw(surface, shape, given, pen, clRed);
        const QRect touched = surface.takeTouched().value();
        const QRect drawnBox = changed(image, before);
        QVERIFY(!drawnBox.isEmpty());
        QVERIFY(touched.contains(drawnBox));
        QVERIFY(image.rect().contains(touched));
        if (image.rect().contains(given.normalized()))
            QVERIFY(drawnBox.adjusted(-2, -2, 2, 2).contains(touched));
        QCOMPARE(surface.takeTouched().value(), QRect());

        draw(surface, shape, given, pen, clRed);   // not-xor again: the image as it was
        surface.takeTouched();
        QCOMPARE(image, before);
    }
    draw(surface, Shape::Rectangle, corners(5, 5, 5, 9), pen, clRed);
    draw(surface, Shape::Line, corners(7, 7, 7, 7), pen, clRed);
    draw(surface, Shape::Ellipse, corners(60, 50, 70, 60), pen, clRed);
    QCOMPARE(surface.takeTouched().value(), QRect());
}

void TestCanvas::controlPaintsIntoARecord()
{
    CountingControl control;
    RecordingSurface record;
    control.paintTo(record);
    QCOMPARE(control.paints, 1);
    QCOMPARE(record.figures().size(), size_t(2));
    QCOMPARE(control.canvas().surface(), nullptr);   // lent for the paint only

    QImage image = paper(12, 12);
    control.paintTo(image);
    QCOMPARE(inkBounds(image), QRect(0, 0, 10, 10));
    QCOMPARE(image.pixel(7, 2), kPaper);
    QVERIFY(m_reports.isEmpty());
}

// A failure ends the paint, goes to the error report, and escapes no further.
void TestCanvas::controlFailureEndsThePaint()
{
    CountingControl control;
    control.fail = true;
    RecordingSurface record;
    control.paintTo(record);
    QCOMPARE(record.figures().size(), size_t(1));
    QCOMPARE(m_reports, QStringList{QStringLiteral("Invalid floating point operation.")});
    QCOMPARE(control.canvas().surface(), nullptr);
}

void TestCanvas::controlRepaintsOnlyWhenShown()
{
    QWidget window;
    window.resize(60, 60);
    auto *control = new CountingControl(&window);
    control->setBounds(16, 8, 20, 20);
    QCOMPARE(control->geometry(), QRect(16, 8, 20, 20));

    control->repaint();
    QCOMPARE(control->paints, 0);   // no window yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int afterShow = control->paints;
    control->repaint();
    QCOMPARE(control->paints, afterShow + 1);   // before repaint() returns

    control->hide();
    control->repaint();
    QCOMPARE(control->paints, afterShow + 1);
}

void TestCanvas::controlPaintEventDrawsOnTheWidget()
{
    QWidget window;
    window.resize(60, 60);
    auto *control = new CountingControl(&window);
    control->setBounds(16, 8, 20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = control->grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(7, 7), QColor(Qt::red));
    QVERIFY(shot.pixelColor(7, 2) != QColor(Qt::red));

    control->fail = true;
    control->repaint();
    QCOMPARE(m_reports, QStringList{QStringLiteral("Invalid floating point operation.")});
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
