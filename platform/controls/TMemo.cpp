// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/TMemo.h"

#include <QTextBlock>

namespace {

// About the inner margin of a native edit box, so that as much text fits as
// the box was sized for.
constexpr qreal kTextMargin = 2;

} // namespace

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(kTextMargin);
}

QStringList TMemo::lines() const
{
    QStringList result;
    if (document()->isEmpty())
        return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

void TMemo::setLines(const QStringList &lines)
{
    clearLines();
    for (const QString &line : lines)
        addLine(line);
}

void TMemo::clearLines()
{
    clear();
}

void TMemo::addLine(const QString &line)
{
    appendPlainText(line);
}

void TMemo::setFontColor(TColor color)
{
    m_fontColor = color;
    QPalette p = palette();
    const QColor text = toQColor(color);
    p.setColor(QPalette::Active, QPalette::Text, text);
    p.setColor(QPalette::Inactive, QPalette::Text, text);
    setPalette(p);
}
