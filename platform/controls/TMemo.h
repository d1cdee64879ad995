// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/Colors.h"

#include <QPlainTextEdit>
#include <QStringList>

// A multi-line text box: lines that the program clears and adds to, and that
// the user may edit (Enter starts a new line, Tab moves on to the next
// control). The lines wrap at word boundaries to the box's width; there are no
// scroll bars. The font colour applies to the whole box.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    // The lines as the user sees them, one string per line break typed or added
    // (a wrapped line stays one line).
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void clearLines();
    void addLine(const QString &line);

    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);

private:
    TColor m_fontColor = clWindowText;
};
