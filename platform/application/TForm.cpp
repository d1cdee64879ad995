// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application/TForm.h"

#include "application/TApplication.h"
#include "controls/TBitBtn.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Sets up a top-level window whose first showing places it and gives it a focus, and whose key
// handler sees only keys the focused control has ignored. Enter is tried on the default button
// first, then a plain letter or digit as an access key, and what is left goes to QWidget.
TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAutoFillBackground(true);
    setColor(m_color);
}

void TForm::setColor(TColor color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color));
    setPalette(p);
}

void TForm::setBorderStyle(TFormBorderStyle style)
{
    // Changing a window flag hides a window that is already showing; it must be shown again
    // afterwards.
    setWindowFlag(Qt::FramelessWindowHint, style == bsNone);
}

void TForm::showEvent(QShowEvent *event)
{
    // Centred on the screen at the first showing only; later showings leave
    // the window where the user put it.
    if (!m_shownBefore && m_position == poScreenCenter) {
        if (const QScreen *s = screen()) {
            const QRect area = s->geometry();
            const QSize outer = frameGeometry().size();
            // A window 800 wide on a screen 1920 wide starts 560 from its left edge; one wider
            // than the screen gives a negative half, raised to 0 so that its left edge stays
            // visible.
            move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                 area.y() + std::max(0, (area.height() - outer.height()) / 2));
        }
    }
    if (!m_shownBefore && !focusWidget())
        focusNextChild();
    m_shownBefore = true;
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The zero timer puts quit off until control is back in the event loop, after this close has
    // been handled.
    if (TApplication::mainForm() == this)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, which would otherwise fail the test for no
    // modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::NoModifier) {
        const QList<QPushButton *> buttons = findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                event->accept();
                return;
            }
        }
    }

    const QString text = event->text();
    // Both the text and the key code must fit: a letter such as é passes the first test but lies
    // outside A to Z. With Shift or without, the A key is looked up as Alt+A.
    const bool letterOrDigit = text.size() == 1 && text.front().isLetterOrNumber()
                               && ((event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
                                   || (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9));
    if (letterOrDigit && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)
        && TBitBtn::pressAccessKey(this, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(event->key()))))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
