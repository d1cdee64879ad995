// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TLabel.h"

#include "kernel/Accessibility.h"

#include <QEvent>
#include <QPainter>

namespace {

// Draws a caption on one line and, while auto-size is on, fits the widget to the text: setCaption,
// setAutoSize and a font change go through adjustToCaption before they ask for a repaint.
constexpr int kTextFlags = Qt::TextSingleLine;

} // namespace

TLabel::TLabel(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    Accessibility::announceCaption(this);
    adjustToCaption();
    // A new caption of the same width leaves the size as it was, and resize() then repaints
    // nothing, so the repaint is requested here.
    update();
}

void TLabel::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    adjustToCaption();
    update();
}

Qt::Alignment TLabel::textAlignment() const
{
    switch (m_alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void TLabel::adjustToCaption()
{
    if (!m_autoSize)
        return;
    // An empty caption gives width 0 but keeps the height of one line.
    resize(fontMetrics().horizontalAdvance(m_caption), fontMetrics().height());
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        adjustToCaption();
        update();
    }
    QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(textAlignment()) | kTextFlags, m_caption);
}
