// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/ErrorLine.h"

namespace ErrorLine {

QString oneLine(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        shown += c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            ? u'?'
            : c;
    return shown;
}

QString quoted(const QString &text)
{
    return u'\'' + oneLine(text) + u'\'';
}

} // namespace ErrorLine
