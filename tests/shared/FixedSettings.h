// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dates/DateValue.h"
#include "shared/FixedClock.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// What the program reads from outside, fixed for a test or a benchmark: the
// Italian locale, the system clock at a moment the caller chooses, the
// update's pause recorded instead of waited for, the error box replaced
// by a list of its reports, and the user's settings ($XDG_CONFIG_HOME) in an
// empty private folder, so that the windows are for Rome. Everything goes back as it was when it ends.
class FixedSettings
{
public:
    // The moment most suites run at: 2 April 2005, 15:20:49.
    static TDateValue secondApril2005();

    enum class Pause { Recorded, Real };

    explicit FixedSettings(TDateValue now = secondApril2005());
    ~FixedSettings();

    FixedSettings(const FixedSettings &) = delete;
    FixedSettings &operator=(const FixedSettings &) = delete;

    TDateValue now() const { return m_clock.now(); }
    void setNow(TDateValue now) { m_clock.setNow(now); }

    // Recorded pauses return at once; the real one holds the thread.
    void setPause(Pause pause);
    // The length in ms of every recorded pause since the last clear.
    const QList<int> &pauses() const { return m_pauses; }
    void clearPauses() { m_pauses.clear(); }

    // Every report the error box would have shown since the last clear.
    const QStringList &errors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }
    // Runs after each report is recorded; an empty hook does nothing.
    void setErrorHook(std::function<void(const QString &)> hook) { m_errorHook = std::move(hook); }

    // The private $XDG_CONFIG_HOME, empty at first.
    QString configHome() const { return m_config.path(); }
    // Writes the programs' settings file there (orvenda/orvenda.conf) with
    // the text given, "luogo=Milano\n" say, as a user would; an empty text
    // removes it.
    void writeSettings(const QByteArray &text);

private:
    FixedClock m_clock;
    QTemporaryDir m_config;
    bool m_hadConfigHome;
    QByteArray m_oldConfigHome;
    QLocale m_locale;
    QList<int> m_pauses;
    QStringList m_errors;
    std::function<void(const QString &)> m_errorHook;
};
