#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a day of a status bar's date costs, in instructions counted by
# valgrind's callgrind (a count does not move with the machine's load):
# one `orvenda-info --barra --segui` process over a simulated day, that is
# its start, its one wake-up at midnight and its end, against
# `orvenda-info --json` started once a minute, one run's whole count (the
# dynamic loader's work included) times 1,440.
#
# The day is simulated with libfaketime: the process starts on a clock set
# shortly before midnight, writes its first line, sleeps, writes the next
# day's line at midnight and ends on SIGTERM, after which callgrind writes
# its totals. A day holds no other wake-up (the end-to-end test
# e2e_midnight counts them), so these three steps are the day's whole work.
#
# usage: bench_statusbar.sh <rows file> <orvenda-info>
set -euo pipefail

rows=${1:?rows file}
info=${2:?path of the built orvenda-info}
faketime_lib=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}
lead=20   # seconds from the start to midnight: room for a start under valgrind

work=$(mktemp -d)
follower=
trap '[ -n "$follower" ] && kill "$follower" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "bench_statusbar.sh: $*" >&2; exit 1; }
command -v valgrind >/dev/null || fail "valgrind is missing"

# Italian, in Rome, as the program's users run it (set for the programs
# alone: the shell need not know the locale).
italian=(env LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 TZ=Europe/Rome)

totals() { awk '/^totals:/ { print $2 }' "$1"; }

# One run of the minute's command.
"${italian[@]}" valgrind --tool=callgrind --callgrind-out-file="$work/json.out" "$info" --json >/dev/null 2>"$work/json.log" ||
    fail "orvenda-info --json failed under valgrind"
once=$(totals "$work/json.out")
[ -n "$once" ] || fail "no count for orvenda-info --json"

# waits_for <count>: until the follower has written that many lines, or
# fails after lead + 30 s. The follower's output file is made before it
# starts: a background job opens it only once it runs, and a wait on a
# file not yet there would end at once.
waits_for() {
    local until=$((SECONDS + lead + 30))
    while [ "$(wc -l <"$work/follow.txt")" -lt "$1" ]; do
        [ "$SECONDS" -lt "$until" ] || fail "orvenda-info --barra --segui wrote fewer than $1 lines"
        kill -0 "$follower" 2>/dev/null || fail "orvenda-info --barra --segui ended early"
        sleep 0.2
    done
}

: >"$work/follow.txt"
"${italian[@]}" FAKETIME="@2026-12-15 23:59:$((60 - lead))" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime_lib" \
    valgrind --tool=callgrind --callgrind-out-file="$work/follow.out" "$info" --barra --segui \
    >"$work/follow.txt" 2>"$work/follow.log" &
follower=$!
waits_for 1
grep -q '"text":"mar 15 dic' "$work/follow.txt" || fail "the first line came after midnight: give the start more lead"
waits_for 2
kill -TERM "$follower"
wait "$follower" || fail "orvenda-info --barra --segui did not end with status 0"
follower=
day=$(totals "$work/follow.out")
[ -n "$day" ] || fail "no count for orvenda-info --barra --segui"

per_minute=$((once * 1440))
ratio=$(awk -v a="$day" -v b="$per_minute" 'BEGIN { printf "%.4g", a / b }')
echo "Instructions over a day (callgrind)"
printf '%-64s %16s\n' "orvenda-info --barra --segui: start, midnight, end" "$day"
printf '%-64s %16s\n' "orvenda-info --json, one run" "$once"
printf '%-64s %16s\n' "orvenda-info --json once a minute (x 1,440)" "$per_minute"
printf '%s\t%s\t%s\t%s\n' \
    "Instructions over a day (callgrind), orvenda-info --barra --segui / orvenda-info --json started once a minute" \
    "$ratio" "-" "-" >"$rows"
echo
awk -F '\t' '{ printf "%-100s %10s\n", $1, $2 }' "$rows"
