// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/FixedSettings.h"

#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "kernel/Guard.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

TDateValue FixedSettings::secondApril2005()
{
    return combineDateTime(encodeDate(2005, 4, 2), encodeTime(15, 20, 49, 0));
}

FixedSettings::FixedSettings(TDateValue now)
    : m_clock(now)
    , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    , m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_locale(DateForms::current().locale())
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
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
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void FixedSettings::setPause(Pause pause)
{
    if (pause == Pause::Real)
        SystemClock::setPauseSink({});
    else
        SystemClock::setPauseSink([this](int msec) { m_pauses << msec; });
}

void FixedSettings::writeSettings(const QByteArray &text)
{
    const QString folder = m_config.path() + u"/orvenda"_s;
    QFile file(folder + u"/orvenda.conf"_s);
    if (text.isEmpty()) {
        file.remove();
        return;
    }
    QDir().mkpath(folder);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}
