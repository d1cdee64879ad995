// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/FixedSettings.h"

#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "kernel/Guard.h"

TDateValue FixedSettings::secondApril2005()
{
    return combineDateTime(encodeDate(2005, 4, 2), encodeTime(15, 20, 49, 0));
}

FixedSettings::FixedSettings(TDateValue now)
    : m_clock(now)
    , m_locale(DateForms::current().locale())
{
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
    setPause(Pause::Recorded);
    Guard::setErrorSink([this](const QString &text) {
        m_errors << text;
        if (m_errorHook)
            m_errorHook(text);
    });
}

FixedSettings::~FixedSettings()
{
    Guard::setErrorSink({});
    SystemClock::setPauseSink({});
    DateForms::setCurrent(m_locale);
}

void FixedSettings::setPause(Pause pause)
{
    if (pause == Pause::Real)
        SystemClock::setPauseSink({});
    else
        SystemClock::setPauseSink([this](int msec) { m_pauses << msec; });
}
