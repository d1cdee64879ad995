// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ClockChanges.h"

#include <QTime>

namespace {

// The changes of the offset from fromUtc to toUtc, both included, each with
// the offset in force before it.
std::vector<ClockChange> changesBetween(const QTimeZone &zone, const QDateTime &fromUtc, const QDateTime &toUtc)
{
    std::vector<ClockChange> changes;
    if (!zone.isValid() || !zone.hasTransitions())
        return changes;
    const QTimeZone::OffsetData before = zone.offsetData(fromUtc.addSecs(-1));
    int offset = before.offsetFromUtc;
    bool daylight = before.daylightTimeOffset != 0;
    for (const QTimeZone::OffsetData &transition : zone.transitions(fromUtc, toUtc)) {
        const bool daylightAfter = transition.daylightTimeOffset != 0;
        if (transition.offsetFromUtc != offset)
            changes.push_back({transition.atUtc, offset, transition.offsetFromUtc, daylightAfter, daylight});
        offset = transition.offsetFromUtc;
        daylight = daylightAfter;
    }
    return changes;
}

// The day of the change on the clock before it.
QDate localDate(const ClockChange &change)
{
    return change.at.toOffsetFromUtc(change.offsetBefore).date();
}

QString clockTime(const QTime &time)
{
    return time.toString(time.second() == 0 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

} // namespace

std::vector<ClockChange> ClockChangesOf(std::int32_t year, const QTimeZone &zone)
{
    // A day either side holds every offset a zone has had: at most 15:56:08
    // from UTC, Asia/Manila's until 1844.
    const QDateTime from(QDate(year, 1, 1).addDays(-1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year, 12, 31).addDays(2), QTime(0, 0), Qt::UTC);
    std::vector<ClockChange> changes = changesBetween(zone, from, to);
    std::erase_if(changes, [year](const ClockChange &change) { return localDate(change).year() != year; });
    return changes;
}

std::optional<ClockChange> ClockChangeOn(QDate date, const QTimeZone &zone)
{
    const QDateTime from(date.addDays(-1), QTime(0, 0), Qt::UTC);
    const QDateTime to(date.addDays(2), QTime(0, 0), Qt::UTC);
    for (const ClockChange &change : changesBetween(zone, from, to)) {
        if (localDate(change) == date)
            return change;
    }
    return std::nullopt;
}

QString ClockChangeText(const ClockChange &change, const QLocale &locale)
{
    const QDateTime before = change.at.toOffsetFromUtc(change.offsetBefore);
    const QDateTime after = change.at.toOffsetFromUtc(change.offsetAfter);
    QString what;
    if (change.daylightBefore == change.daylightAfter)
        what = QStringLiteral("Cambia l'ora");
    else if (change.offsetAfter > change.offsetBefore)
        what = QStringLiteral("Inizia l'ora legale");
    else
        what = QStringLiteral("Finisce l'ora legale");
    const auto dayText = [&locale](QDate day) {
        return locale.dayName(day.dayOfWeek()) + u' ' + QString::number(day.day()) + u' ' + locale.monthName(day.month());
    };
    QString text = QStringLiteral("%1: %2, le %3 diventano le %4")
                       .arg(what, dayText(before.date()), clockTime(before.time()), clockTime(after.time()));
    // A change across midnight, or of a whole day (Apia went from the end of
    // 29 December 2011 to 31 December), names the new clock's day too.
    if (after.date() != before.date())
        text += QStringLiteral(" di ") + dayText(after.date());
    return text;
}
