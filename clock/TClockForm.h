// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "application/TForm.h"
#include "painting/TCanvas.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class CanvasSurface;
class TTimer;

// The analog clock window: a borderless blue face with twelve yellow dots, a
// minute and an hour hand, and a second hand that the one-second timer moves.
// The timer runs from creation, shown or not; a click hides the window.
//
// Qt lets a widget paint only inside its paint event, yet the clock draws
// between paints (the second hand, every tick). So the face lives in an image
// of the window's size: every stroke goes into it through the canvas, and the
// paint event only shows the image. While the window is hidden the canvas has
// no surface and strokes do nothing.
class TClockForm : public TForm
{
    Q_OBJECT

public:
    // Built hidden, 267 x 258, centred at its first showing; the timer starts
    // and one tick runs.
    explicit TClockForm(QWidget *parent = nullptr);
    ~TClockForm() override;

    TTimer *TimerClock{nullptr};

    void FormClick(QObject *sender);
    void FormPaint(QObject *sender);
    void TimerClockTimer(QObject *sender);
    void FormCreate(QObject *sender);
    void FormResize(QObject *sender);

    // A full repaint: while the window is shown, the face is erased to the
    // window's colour and FormPaint runs into it before this returns; while it
    // is hidden, nothing is painted.
    void repaintFace();

protected:
    // Where strokes on the shown face go: a painter's surface on the face
    // image, opened for each piece of drawing (a paint, a tick's two strokes).
    virtual std::unique_ptr<CanvasSurface> openFace(QImage &face);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class TestClockForm;

    std::uint16_t Hour{0};
    std::uint16_t Minute{0};
    std::uint16_t Second{0};
    std::uint16_t PrevMinute{0};
    std::uint16_t PrevSecond{0};
    std::int32_t CenterX{0};
    std::int32_t CenterY{0};
    std::int32_t Radius{0};

    void DrawHand(std::int32_t X, std::int32_t Y, std::int32_t TipLength, std::int32_t TailLength, double angle);
    void MoveSecondHand();

    // How the strokes reach the screen: the whole face through a paint of
    // the window, or only the pixels they changed.
    enum class Show { Whole, Strokes };

    // Runs strokes with the canvas on the face while the window is shown, and
    // shows the result; while hidden, with no surface.
    void drawOnFace(Show show, const std::function<void()> &strokes);

    // For the end-to-end tests: with ORVENDA_CLOCK_FACE naming a file, every
    // tick of the shown window writes there, as PNG, the face that a full
    // repaint would draw at that moment, for a test to hold against the
    // screen. Without it nothing is written and nothing else differs.
    void writeFreshFace();
    QString m_faceFile;

    TCanvas m_canvas;
    QImage m_face;
    bool m_pressed{false};
    bool m_timeSpoken{false};   // the time in words has been given to screen readers
};

// The one clock window, created at start-up right after the main window.
extern TClockForm *ClockForm;
