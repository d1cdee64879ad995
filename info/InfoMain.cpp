// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/DateForms.h"
#include "info/InfoCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // No window: the texts need only the locale, read once as the window
    // reads it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvenda-info"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVENDA_VERSION));
    DateForms::current();

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Reverse video only where a terminal shows it, and never against the
    // user's NO_COLOR (set and not empty, as that convention reads).
    const bool plain = !isatty(STDOUT_FILENO) || !qEnvironmentVariableIsEmpty("NO_COLOR");
    const auto mark = plain ? MonthSheet::TodayMark::Brackets : MonthSheet::TodayMark::ReverseVideo;
    return InfoCommand::run(QCoreApplication::arguments(), out, err, mark);
}
