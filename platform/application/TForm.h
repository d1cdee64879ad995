// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/Colors.h"

#include <QWidget>

enum TPosition : std::uint8_t { poDesigned, poScreenCenter };
enum TFormBorderStyle : std::uint8_t { bsSizeable, bsNone };

// A top-level window: caption, face colour, client size, border style and the
// first-show placement. Closing hides it, except that closing the main window
// ends the program.
//
// Keyboard: when first shown the window gives the focus to the first control
// of its tab order, unless one has it already. Keys that the focused control
// leaves alone come to the window: Enter presses its default button (a
// QPushButton marked default), if it has an enabled one; a letter or digit,
// alone or with Shift, presses the button whose access key it is, as
// Alt + that key would.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    TColor color() const { return m_color; }
    void setColor(TColor color);

    void setClientSize(int width, int height) { resize(width, height); }
    void setPosition(TPosition position) { m_position = position; }
    void setBorderStyle(TFormBorderStyle style);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TColor m_color = clBtnFace;
    TPosition m_position = poDesigned;
    bool m_shownBefore = false;
};
