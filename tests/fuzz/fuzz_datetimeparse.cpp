// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: DateForms::parseDateTime on any text, in locales whose
// forms differ in order, separators, digits (Arabic-Indic, Persian, Chakma
// beyond 16 bits) and AM/PM texts.
//
// Input: the first byte picks the locale (its low bits) and how the rest is
// read (its top bit: UTF-16 code units, which reach lone surrogates, or else
// UTF-8). Whatever the text, the parse either gives a value or throws
// PlatformError "'<text>' is not a valid date and time", nothing else. A value
// it gives lies in the years 1 to 9999 on a whole second, and the date-time
// text of that value reads back to the same value.

#include "base/PlatformError.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const std::vector<DateForms> &forms()
{
    static const std::vector<DateForms> all = [] {
        std::vector<DateForms> list;
        for (const char *name : {"it_IT", "en_US", "de_DE", "ar_EG", "zh_TW", "fa_IR", "ccp_BD", "ko_KR",
                                 "hi_IN", "sq_AL", "ja_JP", "C"})
            list.emplace_back(QLocale(QString::fromLatin1(name)));
        return list;
    }();
    return all;
}

[[noreturn]] void fail(const DateForms &forms, const QString &text, const char *what)
{
    std::fprintf(stderr, "%s: \"%s\": %s\n", qPrintable(forms.locale().name()), text.toUtf8().constData(), what);
    std::abort();
}

QString textOf(const std::uint8_t *data, std::size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DateForms &reader = forms()[data[0] % forms().size()];
    const QString text = textOf(data + 1, size - 1, data[0] & 0x80);

    TDateValue value = 0;
    try {
        value = reader.parseDateTime(text);
    } catch (const PlatformError &failure) {
        const std::string expected = (u'\'' + text + QStringLiteral("' is not a valid date and time")).toStdString();
        // A message is a C string: a NUL in the text ends it there.
        if (std::strcmp(failure.what(), expected.c_str()) != 0)
            fail(reader, text, failure.what());
        return 0;
    }

    static const auto first = std::int64_t(encodeDate(1, 1, 1));
    static const auto last = std::int64_t(encodeDate(9999, 12, 31));
    if (!std::isfinite(value) || std::abs(value) > 1e7 || wholeDays(value) < first || wholeDays(value) > last)
        fail(reader, text, "value outside the years 1 to 9999");
    if (decodeTime(value).msec != 0)
        fail(reader, text, "value not on a whole second");

    const QString written = reader.dateTime(value);
    try {
        if (reader.parseDateTime(written) != value)
            fail(reader, text, qPrintable(QStringLiteral("written as \"%1\", reads back otherwise").arg(written)));
    } catch (const PlatformError &) {
        fail(reader, text, qPrintable(QStringLiteral("written as \"%1\", does not read back").arg(written)));
    }
    return 0;
}
