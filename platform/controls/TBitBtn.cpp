// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TBitBtn.h"

#include "kernel/Guard.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr int kTextFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;
constexpr int kFocusInset = 4;

// The stock pictures: a green tick and a teal question mark, on the usual
// transparent olive.
const char *const kTick[] = {
    "16 16 2 1",
    "o c #808000",
    "g c #008000",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "ooooooooooogggoo",
    "oooooooooogggooo",
    "ooooooooogggoooo",
    "ooggoooogggooooo",
    "oogggoogggoooooo",
    "ooogggggggoooooo",
    "oooogggggooooooo",
    "ooooogggoooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
};

const char *const kQuestionMark[] = {
    "16 16 2 1",
    "o c #808000",
    "c c #008080",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "ooooocccccoooooo",
    "oooocccccccooooo",
    "oooocooooccooooo",
    "ooooooooocccoooo",
    "oooooooocccooooo",
    "ooooooocccoooooo",
    "ooooooccoooooooo",
    "ooooooccoooooooo",
    "oooooooooooooooo",
    "ooooooccoooooooo",
    "ooooooccoooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
    "oooooooooooooooo",
};

const GlyphStrip &stockStrip(TBitBtnKind kind)
{
    static const GlyphStrip tick(GlyphStrip::withDisabledImage(QImage(kTick)), 2);
    static const GlyphStrip questionMark(GlyphStrip::withDisabledImage(QImage(kQuestionMark)), 2);
    return kind == bkOK ? tick : questionMark;
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        Guard::run([this] {
            if (m_onClick)
                m_onClick(this);
        });
    });
}

void TBitBtn::setCaption(const QString &caption)
{
    // QAbstractButton grabs the caption's access key as its shortcut.
    setText(caption);
    update();
}

void TBitBtn::setGlyph(const QImage &strip)
{
    m_glyph = strip;
    update();
}

void TBitBtn::setNumGlyphs(int count)
{
    m_numGlyphs = count;
    update();
}

void TBitBtn::setGlyphLayout(TButtonLayout layout)
{
    m_layout = layout;
    update();
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    m_kind = kind;
    setDefault(kind == bkOK);
    update();
}

QImage TBitBtn::picture() const
{
    const GlyphStrip strip = m_kind == bkCustom ? GlyphStrip(m_glyph, m_numGlyphs) : stockStrip(m_kind);
    if (strip.isNull())
        return QImage();
    if (isEnabled())
        return strip.image(0);
    if (strip.count() >= 2)
        return strip.image(1);
    // A strip without a disabled image is greyed the way the style greys icons.
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(strip.image(0)), &option).toImage();
}

QKeySequence TBitBtn::accessKey(const QString &caption)
{
    return QKeySequence::mnemonic(caption);
}

bool TBitBtn::event(QEvent *event)
{
    // Qt treats a key shared by several buttons as ambiguous and only moves the
    // focus among them; here the first button in the window's order takes it.
    if (event->type() == QEvent::Shortcut) {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!shortcut->key().isEmpty() && shortcut->key() == accessKey(text())) {
            pressAccessKey(window(), shortcut->key());
            return true;
        }
    }
    return QPushButton::event(event);
}

bool TBitBtn::pressAccessKey(QWidget *window, const QKeySequence &key)
{
    TBitBtn *button = accessKeyOwner(window, key);
    if (button)
        button->click();
    return button != nullptr;
}

TBitBtn *TBitBtn::accessKeyOwner(QWidget *window, const QKeySequence &key)
{
    // findChildren walks depth first in creation order: the control order.
    const QList<TBitBtn *> buttons = window->findChildren<TBitBtn *>();
    for (TBitBtn *button : buttons) {
        if (button->isVisible() && button->isEnabled() && accessKey(button->text()) == key)
            return button;
    }
    return nullptr;
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QImage image = picture();
    const QSize textSize = text().isEmpty() ? QSize() : fontMetrics().size(kTextFlags, text());
    ButtonFace face = ButtonFace::arrange(size(), image.size(), textSize, m_layout);
    if (isDown()) {
        face.glyph.translate(1, 1);
        face.text.translate(1, 1);
    }
    // QStylePainter starts with smooth scaling on; on a high-resolution screen
    // the picture's pixels are to grow into sharp blocks, not blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!image.isNull())
        painter.drawImage(face.glyph.topLeft(), image);
    if (!face.text.isNull())
        style()->drawItemText(&painter, face.text, Qt::AlignCenter | kTextFlags, palette(), isEnabled(), text(),
                              QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
