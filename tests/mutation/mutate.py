#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A mutation pass over the companion, the moon's lit share, the screen
reader's classes, the clock's words and the manual pages.

Each mutant is one fault a user could notice, made by replacing one snippet
of one file. For each, in turn: the file is changed, only the targets of the
suites that cover the file are built, those suites run (cheapest first, up
to the first that fails), and the file is put back, whatever happened. A
mutant that some suite fails on is killed; one that every suite passes
survived, and needs a test or is equivalent.

Run it by hand from the top of a configured checkout, never from CTest (it
edits the sources while it runs; build nothing else in the same tree then):

    python3 tests/mutation/mutate.py --build build            # every mutant
    python3 tests/mutation/mutate.py --build build --only 3 7 # some of them
    python3 tests/mutation/mutate.py --list

It prints a table of the results (Markdown) at the end, and writes it to
--out when given. The end-to-end suite e2e_atspi needs Xvfb and the
accessibility bus, as in the main suite.
"""
import argparse
import pathlib
import subprocess
import sys
import time

TOP = pathlib.Path(__file__).resolve().parents[2]

# The suites that cover each file, cheapest first: (target to build, CTest
# name). A file missing here has no mutant.
COMPANION = [("tst_monthsheet", "tst_monthsheet"), ("tst_orvendainfo", "tst_orvendainfo")]
SCREEN_READER = [("tst_accessibility", "tst_accessibility"), ("orvenda", "e2e_atspi")]
CLOCK = [("tst_clockform", "tst_clockform"), ("tst_accessibility", "tst_accessibility"),
         ("orvenda", "e2e_atspi")]
MANUAL = [("gzipped-docs", "desktop_manpages")]
SUITES = {
    "info/MonthSheet.cpp": COMPANION,
    "info/InfoCommand.cpp": COMPANION,
    "info/InfoCommand.h": COMPANION,
    "info/Forms.cpp": COMPANION,
    "info/FactsText.cpp": COMPANION,
    "day/DayFacts.cpp": [("tst_dayfacts", "tst_dayfacts")] + COMPANION,
    "info/DisplayWidth.cpp": COMPANION,
    "moon/MoonDisc.cpp": [("tst_moon", "tst_moon")] + COMPANION,
    "platform/accessible/ButtonAccessible.cpp": SCREEN_READER,
    "platform/accessible/MemoAccessible.cpp": SCREEN_READER,
    "platform/accessible/ReadOnlyTextAccessible.cpp": SCREEN_READER,
    "platform/accessible/FormAccessible.cpp": SCREEN_READER,
    "platform/accessible/CaptionAccessible.cpp": SCREEN_READER,
    "platform/accessible/CalendarCellAccessible.cpp": SCREEN_READER,
    "clock/TimeWords.cpp": CLOCK,
    "clock/TClockForm.cpp": CLOCK,
    "docs/man/orvenda-info.1": MANUAL,
    "docs/man/orvenda.1": MANUAL,
}

# (file, original snippet, replacement, what a user would notice). The
# original must occur exactly once in the file.
MUTANTS = [
    # The month sheet.
    ("info/MonthSheet.cpp", 'u"\\x1b[27m"_s + after;', 'u"\\x1b[27m"_s + u\' \';',
     "today in reverse video loses Easter's *"),
    ("info/MonthSheet.cpp", "locale.monthName(m_month, QLocale::LongFormat)",
     "locale.standaloneMonthName(m_month, QLocale::LongFormat)",
     "notes use the standalone month name, not the genitive"),
    ("info/MonthSheet.cpp", "locale.standaloneMonthName(m_month) + u' '", "locale.monthName(m_month) + u' '",
     "title uses the genitive month name"),
    ("info/MonthSheet.cpp", "row < MonthGrid::kRows;", "row < MonthGrid::kRows - 1;",
     "the sixth week of a month is left out"),
    ("info/MonthSheet.cpp", "eighth % 2 == 0 && eighth != before", "eighth % 2 == 0",
     "every day of a principal phase's eighth is listed"),
    ("info/MonthSheet.cpp", "const bool isToday = day != 0 && day == today;", "const bool isToday = day == today;",
     "blank cells are marked as today when no day is"),
    ("info/MonthSheet.cpp", "DisplayWidth::of(forms.shortDayName(weekday))", "int(forms.shortDayName(weekday).size())",
     "columns counted in UTF-16 units, not terminal columns"),
    ("info/MonthSheet.cpp", "+ QString::number(m_year), total)", "+ QString::number(m_year), total - 2)",
     "title centred over a narrower width"),
    ("info/MonthSheet.cpp", "constexpr int kWeekColumns = 2;", "constexpr int kWeekColumns = 3;",
     "week numbers take three columns"),
    ("info/MonthSheet.cpp", 'u"\\x1b[7m"_s', 'u"\\x1b[1m"_s', "today in bold instead of reverse video"),
    ("info/MonthSheet.cpp", "while (line.endsWith(u' '))", "if (line.endsWith(u' '))",
     "only one trailing blank is cut"),
    ("info/MonthSheet.cpp", "if (m_easterDay != 0)", "if (m_easterDay > 1)",
     "no Easter note when Easter is the 1st"),
    ("info/MonthSheet.cpp", "364 * 86400.0L", "365 * 86400.0L",
     "the moon's count before 1 January of the year 1 a day off"),
    # The companion's command.
    ("info/Forms.cpp", "thisMonth ? today.day : 0", "today.day",
     "another month of this year marks today's number"),
    ("day/DayFacts.cpp", "std::round(lit * 10000) / 10000", "std::round(lit * 1000) / 1000",
     "illuminated to 3 decimals"),
    ("info/FactsText.cpp", "std::chars_format::fixed, 12)", "std::chars_format::fixed, 11)",
     "phase to 11 decimals"),
    ("info/Forms.cpp", "year == today.year && month == today.month", "month == today.month",
     "the same month of another year marks today"),
    ("info/InfoCommand.cpp", "day > daysInMonth(year, month)", "day > daysInMonth(year, month) + 1",
     "the day after a month's last is accepted"),
    ("info/InfoCommand.cpp", "if (year < 1)", "if (year < 0)", "the year 0 is accepted"),
    ("info/InfoCommand.cpp", "if (forms.size() > 1)", "if (forms.size() > 2)", "--mese with --json is not refused"),
    ("info/InfoCommand.cpp", "optionNames().count(option.name) > 1", "optionNames().count(option.name) > 2",
     "an option given twice is accepted"),
    ("day/DayFacts.cpp", "facts.week = WeekOfYear(facts.date);", "facts.week = WeekOfYear(facts.date + 1);",
     "JSON week of the next day"),
    ("info/FactsText.cpp", '"%04d-%02d-%02d"', '"%d-%02d-%02d"', "ISO dates without the year's leading zeros"),
    ("info/InfoCommand.cpp", "? u'?'", "? u' '", "a control character in an argument is echoed as a blank"),
    ("info/InfoCommand.h", "kUsageError = 2;", "kUsageError = 1;", "a bad argument exits with 1"),
    ("info/InfoCommand.cpp", "una data sola, non %1 (vedi orvenda-info --help)\"_s.arg(given.size());",
     "una data sola, non %1 (vedi orvenda-info --help)\"_s.arg(given.size() - 1);",
     "the count of dates in the error is one short"),
    # Terminal columns.
    ("info/DisplayWidth.cpp", "{ return r.second < v; }", "{ return r.second <= v; }",
     "the last code point of each range is counted as narrow"),
    ("info/DisplayWidth.cpp", "    case QChar::Mark_NonSpacing:\n", "",
     "combining marks take a column"),
    ("info/DisplayWidth.cpp", "c <= 0x11FF)", "c < 0x11FF)", "the last Hangul final takes a column"),
    ("info/DisplayWidth.cpp", "QString(room / 2, u' ') + text + QString(room - room / 2, u' ')",
     "QString(room - room / 2, u' ') + text + QString(room / 2, u' ')", "the odd blank of a centred text on the left"),
    ("info/DisplayWidth.cpp", "QString(std::max(0, width - of(text)), u' ') + text;",
     "QString(std::max(0, width - int(text.size())), u' ') + text;",
     "right alignment counts UTF-16 units"),
    # The moon's lit share.
    ("moon/MoonDisc.cpp", "constexpr int kSlices = 2048;", "constexpr int kSlices = 16;", "16 slices"),
    ("moon/MoonDisc.cpp", "const double weight = std::cos(t);", "const double weight = 1;", "slices unweighted"),
    ("moon/MoonDisc.cpp", "(right - left) / 2 * std::sqrt(1 - dy * dy)", "(right - left) / 2 * (1 - dy * dy)",
     "an ellipse's row width without the square root"),
    ("moon/MoonDisc.cpp", "return {rectangle(dark, c + 1, b, right, bottom), ellipse(lit,",
     "return {rectangle(dark, c, b, right, bottom), ellipse(lit,", "waning gibbous dark half a column wider"),
    ("moon/MoonDisc.cpp", "edges.push_back(std::clamp(s->from, inside->from, inside->to));", "edges.push_back(s->from);",
     "pieces left of the disc counted"),
    ("moon/MoonDisc.cpp", "if (shown == layout.moon)", "if (shown != layout.background)",
     "any colour but the background counts as lit"),
    # The screen reader's view.
    ("platform/accessible/ButtonAccessible.cpp", "    state.defaultButton = button()->isDefault();\n", "",
     "the default button is not reported as default"),
    ("platform/accessible/ButtonAccessible.cpp", "QKeySequence(Qt::Key_Enter)", "QKeySequence(Qt::Key_Return)",
     "the default button's key named Return"),
    ("platform/accessible/ButtonAccessible.cpp", "i + 1 < caption.size())\n            ++i;",
     "i + 1 < caption.size())\n            ;", "an access mark is read out in a button's name"),
    ("platform/accessible/MemoAccessible.cpp", "state.readOnly = true;", "state.readOnly = false;",
     "a text box is not read-only"),
    ("platform/accessible/MemoAccessible.cpp", "state.multiLine = true;", "state.multiLine = false;",
     "a text box is single-line"),
    ("platform/accessible/ReadOnlyTextAccessible.cpp", "*endOffset = characterCount();", "*endOffset = 0;",
     "a text's attribute run is empty"),
    ("platform/accessible/FormAccessible.cpp",
     "QObject::connect(form, &QWidget::windowTitleChanged, form, [form] { Accessibility::announceCaption(form); });",
     "", "a window's new name is not announced"),
    ("platform/accessible/CaptionAccessible.cpp", "holdsControls ? QAccessible::Grouping : QAccessible::StaticText",
     "holdsControls ? QAccessible::StaticText : QAccessible::Grouping", "panels and labels swap roles"),
    ("platform/accessible/CalendarCellAccessible.cpp", "state.focused = state.selected && m_calendar->hasFocus();",
     "state.focused = state.selected;", "the selected day reads as focused without the focus"),
    # The clock's words.
    ("clock/TClockForm.cpp", "Minute != PrevMinute || Hour != prevHour || !m_timeSpoken",
     "Minute != PrevMinute || !m_timeSpoken", "a change of hour alone keeps the old words"),
    ("clock/TClockForm.cpp", "Minute != PrevMinute || Hour != prevHour || !m_timeSpoken",
     "Minute != PrevMinute || Hour != prevHour", "no words when first shown at 00:00"),
    ("clock/TClockForm.cpp", "TimeWords::say(now.hour, now.minute)", "TimeWords::say(now.hour, PrevMinute)",
     "the words a minute late"),
    ("clock/TimeWords.cpp", "else if (minute > 1)", "else if (minute > 2)", "no words for 2 minutes"),
    ("clock/TimeWords.cpp", "else if (hour == 1)", "else if (hour == 13)", "one o'clock said in the plural"),
    ("clock/TimeWords.cpp", 'u" e 1 minuto"_s', 'u" e 1 minuti"_s', "one minute in the plural"),
    # The manual pages.
    ("docs/man/orvenda-info.1", ".B \\-\\-mese\n.RI [ MESE ]", ".B --mese\n.RI [ MESE ]",
     "--mese typed with hyphens in the synopsis"),
    ("docs/man/orvenda-info.1", "jq .illuminated\n0.5083", "jq .illuminated\n0.508",
     "the example's illuminated to 3 decimals"),
    ("docs/man/orvenda-info.1", ".BR 2005\\-02\\-30 ),", ".BR 2005-02-30 ),", "a date typed with hyphens"),
    ("docs/man/orvenda-info.1", "Il 2005 non \\(`e bisestile\nphase", "Il 2005 non e bisestile\nphase",
     "the example loses its accent"),
    ("docs/man/orvenda-info.1", '.SH "VEDERE ANCHE"', '.SH "VEDI ANCHE"', "a section renamed"),
    ("docs/man/orvenda.1", ".BR orvenda\\-info (1).", ".BR orvenda-info (1).",
     "the companion's name typed with a hyphen"),
    ("docs/man/orvenda.1", ".B LANG=it_IT.UTF\\-8 orvenda", ".B LANG=it_IT.UTF-8 orvenda",
     "a command line typed with a hyphen"),
]


def run(command, timeout):
    try:
        done = subprocess.run(command, cwd=TOP, capture_output=True, text=True, timeout=timeout)
        return done.returncode == 0, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        return False, "timed out"


def try_mutant(build, number, mutant):
    path, original, replacement, _ = mutant
    source = TOP / path
    text = source.read_text()
    if text.count(original) != 1:
        return "not applied", f"the snippet occurs {text.count(original)} times"
    try:
        source.write_text(text.replace(original, replacement))
        for target, test in SUITES[path]:
            built, log = run(["cmake", "--build", build, "--target", target, "--parallel", "2"], 1200)
            if not built:
                return "build failed", log[-2000:]
            passed, _ = run(["ctest", "--test-dir", build, "-R", f"^{test}$", "--timeout", "600"], 900)
            if not passed:
                return "killed", test
        return "survived", ""
    finally:
        source.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--only", type=int, nargs="*")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--out")
    arguments = parser.parse_args()

    chosen = [(n, m) for n, m in enumerate(MUTANTS, 1) if not arguments.only or n in arguments.only]
    rows = ["| # | file | fault | result | by |", "|---|---|---|---|---|"]
    counts = {}
    for number, mutant in chosen:
        if arguments.list:
            print(f"{number:3} {mutant[0]}: {mutant[3]}")
            continue
        start = time.monotonic()
        result, detail = try_mutant(arguments.build, number, mutant)
        counts[result] = counts.get(result, 0) + 1
        line = f"| {number} | {mutant[0]} | {mutant[3]} | {result} | {detail if result == 'killed' else ''} |"
        rows.append(line)
        print(line, f"({time.monotonic() - start:.0f} s)", flush=True)
        if result in ("build failed", "not applied"):
            print(detail, file=sys.stderr)
    if arguments.list:
        return
    # Build again what the mutants left behind, from the sources as they are.
    for target in sorted({t for _, m in chosen for t, _ in SUITES[m[0]]}):
        run(["cmake", "--build", arguments.build, "--target", target, "--parallel", "2"], 1200)
    killed = counts.get("killed", 0)
    tried = killed + counts.get("survived", 0)
    rows.append("")
    rows.append(f"killed {killed} of {tried}" + "".join(f"; {k}: {v}" for k, v in counts.items()
                                                          if k not in ("killed", "survived")))
    table = "\n".join(rows)
    print(table)
    if arguments.out:
        pathlib.Path(arguments.out).write_text(table + "\n")


main()
