# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks one year's export against the month sheets of the same year.

python3-icalendar parses the file; calcurse has imported it into a data
folder, whose appointment and event files are read back. Both must give the
sheets' holidays (with Easter) as whole days and the sheets' quarters at
their local minutes; iCalendar's own rules are checked on the raw text.
Arguments: year, the .ics file, the sheets' text, calcurse's import report
and its data folder. Runs with TZ set to the sheets' zone.
"""

import datetime
import os
import re
import sys

import icalendar

MONTHS = ["gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio",
          "agosto", "settembre", "ottobre", "novembre", "dicembre"]
QUARTERS = ["Luna nuova", "Primo quarto", "Luna piena", "Ultimo quarto"]

DESCRIPTION = ("Feste nazionali italiane per legge (L. 260/1949 e successive), la S.Pasqua; "
               "le fasi principali della luna, calcolate secondo Meeus, all'istante in ora universale")

failures = []


def check(what, ok):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def sheet_facts(year, text):
    """Holidays as (date, name), Easter's date and quarters as (local naive
    datetime, name), from the notes under the month grids."""
    days, quarters, easter = set(), set(), None
    for line in text.splitlines():
        m = re.fullmatch(r"\* S\.Pasqua: (\d+) (\w+)", line)
        if m:
            easter = datetime.date(year, MONTHS.index(m[2]) + 1, int(m[1]))
            continue
        m = re.fullmatch(r"(\d+) (\w+): (.+)", line)
        if m and m[2] in MONTHS:
            days.add((datetime.date(year, MONTHS.index(m[2]) + 1, int(m[1])), m[3]))
            continue
        m = re.fullmatch(r"(.+): (\d+) (\w+), ore (\d\d):(\d\d)", line)
        if m and m[1] in QUARTERS:
            quarters.add((datetime.datetime(year, MONTHS.index(m[3]) + 1, int(m[2]), int(m[4]), int(m[5])), m[1]))
    return days, easter, quarters


def raw_rules(data):
    check("every line ends in CRLF", data.count(b"\n") == data.count(b"\r\n"))
    lines = data.split(b"\r\n")
    check("no line longer than 75 octets", all(len(line) <= 75 for line in lines))
    try:
        data.decode("utf-8")
        check("UTF-8 throughout", True)
    except UnicodeDecodeError:
        check("UTF-8 throughout", False)
    # Each folded piece is whole UTF-8 on its own: no character split.
    for line in lines:
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            check("a fold splits a character: %r" % line, False)


def parsed_facts(data):
    calendar = icalendar.Calendar.from_ical(data)
    # A long line with accents, a comma and a semicolon: folded and escaped.
    check("the description unfolded and unescaped",
          str(calendar.get("X-WR-CALDESC")) == DESCRIPTION)
    days, easter, quarters, uids = set(), [], set(), []
    for event in calendar.walk("VEVENT"):
        uids.append(str(event["UID"]))
        check("DTSTAMP on %s" % event["UID"], "DTSTAMP" in event)
        category = event.get("CATEGORIES")
        category = category.cats[0] if hasattr(category, "cats") else str(category)
        start = event.decoded("DTSTART")
        summary = str(event["SUMMARY"])
        if category in ("Festa nazionale", "Pasqua"):
            end = event.decoded("DTEND")
            ok = type(start) is datetime.date and end == start + datetime.timedelta(days=1)
            check("%s %s a whole day, DTEND the day after" % (summary, start), ok)
            (days.add((start, summary)) if category == "Festa nazionale" else easter.append(start))
        elif category == "Luna":
            check("%s %s in UTC" % (summary, start),
                  isinstance(start, datetime.datetime) and start.utcoffset() == datetime.timedelta(0))
            local = datetime.datetime.fromtimestamp(start.timestamp())   # in TZ
            quarters.add((local.replace(second=0), summary))
        else:
            check("a known category: %r" % category, False)
    check("UIDs unique", len(uids) == len(set(uids)))
    return days, easter, quarters


def calcurse_facts(year, folder, report):
    check("calcurse skipped nothing", re.search(r"\b0 skipped\b", report) is not None)
    quarters, days = set(), set()
    # One file holds both: appointments "MM/DD/YYYY @ HH:MM -> ...|name" and
    # whole-day events "MM/DD/YYYY [1] name".
    with open(os.path.join(folder, "apts"), encoding="utf-8") as apts:
        for line in apts:
            line = line.rstrip("\n")
            m = re.match(r"(\d\d)/(\d\d)/(\d{4}) @ (\d\d):(\d\d) -> .*\|(.+)$", line)
            if m:
                quarters.add((datetime.datetime(int(m[3]), int(m[1]), int(m[2]), int(m[4]), int(m[5])), m[6]))
                continue
            m = re.match(r"(\d\d)/(\d\d)/(\d{4}) \[\d+\] (.+)$", line)
            if m:
                days.add((datetime.date(int(m[3]), int(m[1]), int(m[2])), m[4]))
    return days, quarters


def main():
    year = int(sys.argv[1])
    with open(sys.argv[2], "rb") as f:
        data = f.read()
    with open(sys.argv[3], encoding="utf-8") as f:
        sheet_days, sheet_easter, sheet_quarters = sheet_facts(year, f.read())
    with open(sys.argv[4], encoding="utf-8", errors="replace") as f:
        report = f.read()

    raw_rules(data)
    days, easter, quarters = parsed_facts(data)
    check("icalendar: the sheets' %d holidays" % len(sheet_days), days == sheet_days)
    check("icalendar: Easter on %s" % sheet_easter, easter == [sheet_easter])
    check("icalendar: the sheets' %d quarters at their local minutes" % len(sheet_quarters),
          quarters == sheet_quarters)

    cal_days, cal_quarters = calcurse_facts(year, sys.argv[5], report)
    expected_days = sheet_days | {(sheet_easter, "Pasqua")}
    check("calcurse: the holidays and Easter", cal_days == expected_days)
    check("calcurse: the quarters at the sheets' local minutes", cal_quarters == sheet_quarters)
    if failures:
        print("sheets:", sorted(sheet_days), sorted(sheet_quarters)[:6], file=sys.stderr)
        print("icalendar:", sorted(days), sorted(quarters)[:6], file=sys.stderr)
        print("calcurse:", sorted(cal_days), sorted(cal_quarters)[:6], file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
