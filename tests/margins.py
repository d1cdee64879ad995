#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that the last CTest run in a build tree kept its margins.

A test that needs most of its deadline fails as soon as the machine is a
little slower or busier, for its speed and not for a fault. So after a run,
every CTest test must have used at most half of its CTest timeout, and every
QtTest function, each data row on its own, at most half of QtTest's
watchdog (QTEST_FUNCTION_TIMEOUT, five minutes unless set).

It reads what the run recorded: each test's time in CTest's
Testing/Temporary/LastTest.log, its timeout from `ctest --show-only`, and
the QtTest suites' JUnit reports in Testing/qtest/ (tests/CMakeLists.txt).
It prints the five slowest tests and functions, names each one over its
margin and exits 1 if there is one.

    python3 tests/margins.py build
"""
import json
import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SHARE = 0.5                     # of a deadline, the most a test may use
WATCHDOG_MS = 300_000           # QtTest's default for each function


def ctest_tests(build):
    """Each test's CTest timeout in seconds and its environment, by name."""
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    default = 1500.0            # CTest's own, unless DartConfiguration.tcl says
    dart = build / "DartConfiguration.tcl"
    if dart.exists():
        found = re.search(r"^TimeOut:\s*([0-9.]+)", dart.read_text(), re.M)
        if found:
            default = float(found.group(1))
    tests = {}
    for test in json.loads(listing)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(entry.split("=", 1) for entry in properties.get("ENVIRONMENT", []) if "=" in entry)
        tests[test["name"]] = (float(properties.get("TIMEOUT", default)), environment)
    return tests


def last_run(build):
    """The tests of the last run and the most seconds each took (a run with
    --repeat holds a test more than once), from LastTest.log."""
    log = build / "Testing" / "Temporary" / "LastTest.log"
    times = {}
    name = None
    for line in log.read_text(errors="replace").splitlines():
        started = re.match(r'^"(.+)" start time:', line)
        if started:
            name = started.group(1)
        took = re.match(r"^Test time =\s*([0-9.]+) sec", line)
        if took and name:
            times[name] = max(times.get(name, 0.0), float(took.group(1)))
            name = None
    return times


def functions(build, test):
    """(function or data row, seconds) from the test's JUnit report, if any."""
    report = build / "Testing" / "qtest" / f"{test}.xml"
    if not report.exists():
        return []
    cases = ElementTree.parse(report).getroot().iter("testcase")
    return [(case.get("name"), float(case.get("time", "0"))) for case in cases]


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    ran = last_run(build)           # first: any ctest call, --show-only too, writes the log anew
    deadlines = ctest_tests(build)
    rows = []                   # (seconds, deadline, what)
    for test, seconds in ran.items():
        timeout, environment = deadlines.get(test, (1500.0, {}))
        rows.append((seconds, timeout, test))
        watchdog = float(environment.get("QTEST_FUNCTION_TIMEOUT",
                                         os.environ.get("QTEST_FUNCTION_TIMEOUT", WATCHDOG_MS))) / 1000
        for function, took in functions(build, test):
            rows.append((took, watchdog, f"{test}::{function}"))

    def slowest(kind):
        chosen = [r for r in rows if ("::" in r[2]) == kind]
        return sorted(chosen, reverse=True)[:5]

    print(f"== margins of the last run in {build.name}: {len(ran)} tests")
    for title, kind in (("tests", False), ("QtTest functions", True)):
        print(f"the five slowest {title}:")
        for seconds, deadline, what in slowest(kind):
            print(f"  {seconds:8.2f} s of {deadline:g} s  {what}")
    over = [r for r in rows if r[0] > SHARE * r[1]]
    for seconds, deadline, what in over:
        print(f"FAIL: {what} took {seconds:.2f} s, more than half of its {deadline:g} s deadline")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
