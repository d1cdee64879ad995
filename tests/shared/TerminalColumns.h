// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cwchar>
#include <string>

// Terminal columns as the C library counts them, apart from the program's own
// count. The C library's character type must be a UTF-8 one (C.UTF-8).
namespace TerminalColumns {

// The columns a text takes; -1 when it holds a character the C library
// cannot show.
inline int of(const QString &text)
{
    const std::wstring wide = text.toStdWString();
    return wcswidth(wide.c_str(), wide.size());
}

// The column on which the first `part` at or after `from` in `line` ends, -1
// when there is none; `from` moves past it.
inline int endOf(const QString &line, const QString &part, qsizetype &from)
{
    const qsizetype at = line.indexOf(part, from);
    if (at < 0)
        return -1;
    from = at + part.size();
    return of(line.left(from));
}

} // namespace TerminalColumns
