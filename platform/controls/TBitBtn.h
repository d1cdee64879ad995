// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ControlHint.h"
#include "kernel/Events.h"
#include "painting/ButtonFace.h"
#include "painting/GlyphStrip.h"

#include <QImage>
#include <QPushButton>

#include <cstdint>

// The kinds of a bitmap button. A stock kind brings its own picture (a tick,
// a question mark) in place of the glyph and changes nothing else, except
// that bkOK makes the button its window's default button.
enum TBitBtnKind : std::uint8_t { bkCustom, bkOK, bkHelp };

// A push button with a picture beside its caption. A "&" in the caption marks
// the next letter as the access key (Alt + that letter, or the letter alone
// when the focused control leaves it to the window, see TForm); when several
// buttons of one window share a key, the first of them in the window's
// control order takes it. Enter and Space press the button while it has the
// focus. Every property write takes effect at once.
class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit TBitBtn(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // The tool-tip text, shown only while showHint is true. A screen reader
    // gets it whether or not it pops up; the name is the caption, which Qt's
    // button interface reads without the "&".
    QString hint() const { return m_hint.text(); }
    void setHint(const QString &hint) { m_hint.setText(hint); }
    bool showHint() const { return m_hint.shown(); }
    void setShowHint(bool show) { m_hint.setShown(show); }

    // The picture strip as stored and the number of images in it (see
    // GlyphStrip): the normal image, then the disabled one.
    QImage glyph() const { return m_glyph; }
    void setGlyph(const QImage &strip);
    int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);

    TButtonLayout glyphLayout() const { return m_layout; }
    void setGlyphLayout(TButtonLayout layout);

    TBitBtnKind kind() const { return m_kind; }
    void setKind(TBitBtnKind kind);

    // Raised with the button as sender by every click, from the mouse, the
    // keyboard or click(). A failure it throws is reported in the error box.
    const TNotifyEvent &onClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }

    // The image drawn for the current state: the stock picture of the kind, or
    // the glyph's normal or disabled image.
    QImage picture() const;

    // The access key of a caption ("&Oggi" gives Alt+O), or an empty sequence.
    static QKeySequence accessKey(const QString &caption);

    // Clicks the first visible, enabled button of the window, in its control
    // order, whose access key is key; false when no button has it.
    static bool pressAccessKey(QWidget *window, const QKeySequence &key);
    // The button pressAccessKey would click, or null.
    static TBitBtn *accessKeyOwner(QWidget *window, const QKeySequence &key);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:

    ControlHint m_hint{*this};
    QImage m_glyph;
    int m_numGlyphs = 1;
    TButtonLayout m_layout = blGlyphLeft;
    TBitBtnKind m_kind = bkCustom;
    TNotifyEvent m_onClick;
};
