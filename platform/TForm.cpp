/*
 * Gives every top-level window its background, first placement, starting focus and Enter key. The
 * first showing centres the window if its position asks for that and picks a focus widget, and a
 * flag keeps later showings from doing either again. Closing the main form ends the program, while
 * closing another form does not.
 */
#include "TForm.h"

#include "TApplication.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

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
            // With a 1920 pixel area and an 800 pixel frame the offset is 560. A frame larger than
            // the screen gives a negative offset, raised to 0 so that its top left corner stays
            // reachable.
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
    // Quitting waits for the next turn of the event loop, so this close is finished first.
    if (TApplication::mainForm() == this)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is masked out; Ctrl+Enter or Shift+Enter
    // goes on to QWidget.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QList<QPushButton *> buttons = findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}
