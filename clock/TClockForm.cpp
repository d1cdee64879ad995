// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/TClockForm.h"

#include "clock/ClockFace.h"
#include "clock/TimeWords.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "kernel/Accessibility.h"
#include "kernel/Guard.h"
#include "kernel/TTimer.h"
#include "painting/QtCanvasSurface.h"
#include "painting/SurfaceLoan.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>

TClockForm *ClockForm = nullptr;

TClockForm::TClockForm(QWidget *parent)
    : TForm(parent)
{
    setCaption(QStringLiteral("Orologio"));
    setBorderStyle(bsNone);
    setClientSize(267, 258);
    setColor(clBlue);
    // Every paint covers what it repaints with the face (or the window's
    // colour where there is no face yet), so Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPosition(poScreenCenter);
    const QString hint = QStringLiteral("Cliccare qui  per chiudere");
    setToolTip(hint);
    setAccessibleName(QStringLiteral("Orologio"));
    setAccessibleDescription(hint);

    // Interval and Enabled keep the timer's own defaults: 1000 ms, enabled.
    TimerClock = new TTimer(this);
    TimerClock->setOnTimer([this](QObject *sender) {
        TimerClockTimer(sender);
        if (!m_faceFile.isEmpty())
            writeFreshFace();
    });
    m_faceFile = qEnvironmentVariable("ORVENDA_CLOCK_FACE");

    Guard::run([this] { FormCreate(this); });
}

TClockForm::~TClockForm() = default;

void TClockForm::FormClick(QObject *)
{
    close();
}

void TClockForm::FormPaint(QObject *)
{
    const ClockFace::Geometry face = ClockFace::geometry(width(), height());
    CenterX = face.centerX;
    CenterY = face.centerY;
    Radius = face.radius;

    // The pen width is left as it is: 1 on the first paint, then the second
    // hand's 2.
    m_canvas.setPenColor(clYellow);
    m_canvas.setPenMode(pmCopy);
    m_canvas.setBrushColor(clYellow);

    const std::int32_t d = ClockFace::dotHalfSize(Radius);
    for (int i = 0; i <= 11; ++i) {
        const QPoint dot = ClockFace::dotCenter(i, face);
        m_canvas.ellipse(dot.x() - d, dot.y() - d, dot.x() + d, dot.y() + d);
    }

    m_canvas.setPenWidth(6);
    m_canvas.setPenColor(clYellow);
    DrawHand(CenterX, CenterY, ClockFace::minuteTipLength(Radius), 0, ClockFace::minuteAngle(Minute));

    m_canvas.setPenWidth(8);
    m_canvas.setPenColor(clYellow);
    DrawHand(CenterX, CenterY, ClockFace::hourTipLength(Radius), 0, ClockFace::hourAngle(Hour, Minute));

    // MoveSecondHand draws with the pen this leaves behind.
    m_canvas.setPenWidth(2);
    m_canvas.setPenColor(clAqua);
    m_canvas.setPenMode(pmNotXor);
    DrawHand(CenterX, CenterY, Radius, ClockFace::secondTailLength(Radius), ClockFace::secondAngle(Second));
}

void TClockForm::TimerClockTimer(QObject *)
{
    const std::uint16_t prevHour = Hour;
    PrevMinute = Minute;
    PrevSecond = Second;

    const TimeParts now = decodeTime(SystemClock::now());
    Hour = std::uint16_t(now.hour);
    Minute = std::uint16_t(now.minute);
    Second = std::uint16_t(now.second);
    // A screen reader hears of it only when the minute changes. The words are
    // worked out only then as well: within a minute they would come out the
    // same, at a cost that rivals the tick's own drawing.
    if (Minute != PrevMinute || Hour != prevHour || !m_timeSpoken) {
        Accessibility::setSpokenText(this, TimeWords::say(now.hour, now.minute));
        m_timeSpoken = true;
    }

    // Only the minute is compared: a change of hour alone waits for the next
    // full repaint.
    if (Minute == PrevMinute)
        MoveSecondHand();
    else
        repaintFace();
}

void TClockForm::FormCreate(QObject *)
{
    TimerClockTimer(this);
}

void TClockForm::FormResize(QObject *)
{
    repaintFace();
}

void TClockForm::DrawHand(std::int32_t X, std::int32_t Y, std::int32_t TipLength, std::int32_t TailLength,
                          double angle)
{
    const ClockFace::HandStroke stroke = ClockFace::hand(X, Y, TipLength, TailLength, angle);
    m_canvas.moveTo(stroke.from.x(), stroke.from.y());
    m_canvas.lineTo(stroke.to.x(), stroke.to.y());
}

// Under pmNotXor the first stroke removes the hand the last paint or move drew
// at PrevSecond, the second draws it at Second: two lines instead of a whole
// face each second. The pen is the one FormPaint left.
void TClockForm::MoveSecondHand()
{
    drawOnFace(Show::Strokes, [this] {
        const std::int32_t tail = ClockFace::secondTailLength(Radius);
        DrawHand(CenterX, CenterY, Radius, tail, ClockFace::secondAngle(PrevSecond));
        DrawHand(CenterX, CenterY, Radius, tail, ClockFace::secondAngle(Second));
    });
}

void TClockForm::repaintFace()
{
    if (!isVisible())
        return;
    if (m_face.size() != size())
        m_face = QImage(size(), QImage::Format_RGB32);
    m_face.fill(toQColor(color()));
    drawOnFace(Show::Whole, [this] { Guard::run([this] { FormPaint(this); }); });
}

std::unique_ptr<CanvasSurface> TClockForm::openFace(QImage &face)
{
    return std::make_unique<QtCanvasSurface>(&face);
}

void TClockForm::drawOnFace(Show show, const std::function<void()> &strokes)
{
    if (!isVisible() || m_face.isNull()) {
        strokes();
        return;
    }
    // The surface's painter ends with it, before the window shows the face.
    QRect touched;
    {
        const std::unique_ptr<CanvasSurface> surface = openFace(m_face);
        const SurfaceLoan loan(m_canvas, *surface);
        strokes();
        touched = surface->takeTouched().value_or(rect());
    }

    // A tick's strokes are shown at once, as its second begins, rather than
    // after whatever else waits in the event queue.
    if (show == Show::Whole)
        update();
    else
        repaint(touched);
}

// The window's own face is left as it was: a fresh image on a surface of its
// own, lent for the paint, and the canvas's pen, brush and point put back
// afterwards. The file is written whole or not at all (QSaveFile renames it
// into place), so that a reader never sees half an image.
void TClockForm::writeFreshFace()
{
    if (!isVisible())
        return;
    QImage fresh(size(), QImage::Format_RGB32);
    fresh.fill(toQColor(color()));
    const TPen pen = m_canvas.pen();
    const TColor brush = m_canvas.brushColor();
    const QPoint at = m_canvas.penPos();
    {
        QtCanvasSurface surface(&fresh);
        const SurfaceLoan loan(m_canvas, surface);
        FormPaint(this);
    }
    m_canvas.setPenColor(pen.color);
    m_canvas.setPenWidth(pen.width);
    m_canvas.setPenMode(pen.mode);
    m_canvas.setBrushColor(brush);
    m_canvas.moveTo(at.x(), at.y());

    QSaveFile file(m_faceFile);
    if (!file.open(QIODevice::WriteOnly) || !fresh.save(&file, "PNG") || !file.commit())
        qWarning("Orvenda: the clock face could not be written to %s", qPrintable(m_faceFile));
}

// The face keeps one pixel per logical pixel, so that every not-xor stroke
// lands on the same whole pixels it did before; on a high-resolution screen
// each of them is shown as a sharp block, never smoothed into its neighbours
// (a painter smooths a scaled image only when asked to).
//
// Only the box asked for is copied: a tick asks for the box of its strokes.
void TClockForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect box = event->rect();
    if (!m_face.rect().contains(box))
        painter.fillRect(box, toQColor(color()));
    painter.drawImage(box.topLeft(), m_face, box);
}

// Showing the window, the first time or again, paints it whole from the time
// of the last tick.
void TClockForm::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    repaintFace();
}

void TClockForm::resizeEvent(QResizeEvent *event)
{
    TForm::resizeEvent(event);
    Guard::run([this] { FormResize(this); });
}

// A click is a press and a release of the left button on the window.
void TClockForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    TForm::mousePressEvent(event);
}

void TClockForm::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    TForm::mouseReleaseEvent(event);
    if (click)
        Guard::run([this] { FormClick(this); });
}
