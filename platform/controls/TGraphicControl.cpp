#include "controls/TGraphicControl.h"

#include "kernel/Guard.h"
#include "painting/QtCanvasSurface.h"

#include <QImage>
#include <QPainter>

namespace {

// Lends the canvas a surface for one paint and takes it back, whatever
// happens during the paint.
class SurfaceLoan
{
public:
    SurfaceLoan(TCanvas &canvas, CanvasSurface &surface)
        : m_canvas(canvas)
        , m_previous(canvas.surface())
    {
        m_canvas.setSurface(&surface);
    }
    ~SurfaceLoan() { m_canvas.setSurface(m_previous); }

    SurfaceLoan(const SurfaceLoan &) = delete;
    SurfaceLoan &operator=(const SurfaceLoan &) = delete;

private:
    TCanvas &m_canvas;
    CanvasSurface *m_previous;
};

} // namespace

TGraphicControl::TGraphicControl(QWidget *parent)
    : QWidget(parent)
{
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::paint()
{
}

void TGraphicControl::paintTo(CanvasSurface &surface)
{
    const SurfaceLoan loan(m_canvas, surface);
    Guard::runPaint([this] { paint(); });
}

void TGraphicControl::paintTo(QImage &image)
{
    QtCanvasSurface surface(&image);
    paintTo(surface);
}

void TGraphicControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QtCanvasSurface surface(painter);
    paintTo(surface);
}
