#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `orvenda-info --segui` across a local midnight, as a status bar runs it:
# started 5 s before midnight in Rome, it writes today's line at once, the
# next day's line within 2 s after midnight, then nothing for the next 10 s,
# and its process wakes only a handful of times meanwhile. It ends with
# status 0 on SIGTERM and when the bar closes the pipe.
#
# The clock is libfaketime's, started 5 s before midnight and running at the
# real pace. The program's one timer is an absolute CLOCK_REALTIME timerfd;
# libfaketime wraps timerfd_settime() too and moves an absolute deadline by
# the same offset as the clock it fakes, so the kernel's timer expires at the
# real moment the faked clock reaches midnight. The kernel's own clock is
# never set, so what the timer does when the clock is set (it is cancelled
# and the line written at once) is not tried here: that needs a machine of
# its own.
#
# The system's zone changes while it sleeps, as a change of zone makes it:
# /etc/localtime, a symbolic link, is pointed at another zone's file. As root,
# the test runs in a private mount namespace (unshare) and lays a writable
# overlay on /etc that no other process sees; the line written at the next
# midnight is in the new zone, its date and the moon's hour both.
if [ -z "${ORVENDA_MOUNT_NS:-}" ] && [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
    exec env ORVENDA_MOUNT_NS=1 unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

INFO=${ORVENDA_INFO:?path of the built orvenda-info}
FAKETIME_LIB=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}
LEAD=5
JSON_PID=
at_exit '[ -z "$JSON_PID" ] || kill "$JSON_PID"'

# follow <output file> <option> [zone [lead]]: `orvenda-info <option> --segui`
# on the faked clock, lead seconds (LEAD unless told) before midnight, in
# Italian, in the zone (Rome unless told; "-" for the system's, TZ unset).
# The output file is there before the program starts: the background job
# opens it only once it runs, after a wait for its lines may have begun.
follow() {
    local zone=(TZ="${3:-Europe/Rome}")
    [ "${3:-}" = - ] && zone=(-u TZ)
    : >"$1"
    env "${zone[@]}" LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 FAKETIME="@2026-12-15 23:59:$((60 - ${4:-$LEAD}))" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$FAKETIME_LIB" "$INFO" "$2" --segui >"$1" 2>>"$WORK/app.log" &
}

now() { date +%s.%N; }

# wait_lines <file> <count> <seconds> <from>: waits until the file holds that
# many lines; fails when it has not, the seconds after the moment <from>.
wait_lines() {
    local until
    until=$(awk -v t="$4" -v s="$3" 'BEGIN { printf "%.3f", t + s }')
    while [ "$(wc -l <"$1")" -lt "$2" ]; do
        awk -v t="$(now)" -v u="$until" 'BEGIN { exit !(t > u) }' && fail "$1 has not $2 lines $3 s after the start"
        sleep 0.05
    done
}

# Voluntary context switches of every thread of a process: each is a sleep
# that ended, a wake-up.
wakeups() {
    cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}

field() { python3 -c 'import json, sys; print(json.loads(sys.stdin.readline())[sys.argv[1]])' "$1"; }

started=$(now)
follow "$WORK/bar.txt" --barra
APP_PID=$!
follow "$WORK/json.txt" --json
JSON_PID=$!

wait_lines "$WORK/bar.txt" 1 "$LEAD" "$started"
before=$(wakeups "$APP_PID")
check "today's line at once" test "$(head -n 1 "$WORK/bar.txt" | field text)" = "mar 15 dic · sett. 51"
wait_lines "$WORK/json.txt" 1 "$LEAD" "$started"
check "today's JSON at once" test "$(head -n 1 "$WORK/json.txt" | field date)" = "2026-12-15"

# Midnight comes at least LEAD s after the start: a line seen before LEAD + 2 s
# came at most 2 s after it.
wait_lines "$WORK/bar.txt" 2 $((LEAD + 2)) "$started"
appeared=$(now)
echo "ok: the second line, $(awk -v a="$started" -v b="$appeared" 'BEGIN { printf "%.2f", b - a }') s after the start"
check "the second line is the next day's" test "$(sed -n 2p "$WORK/bar.txt" | field text)" = "mer 16 dic · sett. 51"
wait_lines "$WORK/json.txt" 2 $((LEAD + 2)) "$started"
check "the second JSON line is the next day's" test "$(sed -n 2p "$WORK/json.txt" | field date)" = "2026-12-16"

# The requirement itself is a stretch of time: nothing more for 10 s, and a
# third line fails the test as soon as it comes.
two_lines_each() { [ "$(wc -l <"$WORK/bar.txt")" = 2 ] && [ "$(wc -l <"$WORK/json.txt")" = 2 ]; }
holds_for 10 "no other line, status bar or JSON, in the 10 s after" two_lines_each
woke=$(($(wakeups "$APP_PID") - before))
echo "wake-ups from the first line to 10 s after midnight: $woke"
check "a handful of wake-ups at most (midnight's among them)" test "$woke" -le 5

kill -TERM "$APP_PID"
wait_exit
check "SIGTERM ends it with status 0" test "$EXIT_STATUS" = 0
kill -INT "$JSON_PID"
status=0
wait "$JSON_PID" || status=$?
JSON_PID=
check "SIGINT ends it with status 0" test "$status" = 0

# The bar goes away: head reads one line and closes the pipe, and the program,
# asleep until midnight, sees it and ends.
statuses=$(LANG=it_IT.UTF-8 timeout 20 "$INFO" --barra --segui 2>>"$WORK/app.log" | head -n 1 >/dev/null;
           echo "${PIPESTATUS[*]}")
check "a closed pipe ends it with status 0 (statuses: $statuses)" test "$statuses" = "0 0"

if [ -z "${ORVENDA_MOUNT_NS:-}" ]; then
    echo "skipped: a change of the system's zone file needs root, for a private mount namespace"
    exit 0
fi
zones=/usr/share/zoneinfo
mkdir "$WORK/etc" "$WORK/etc-work"
if ! mount -t overlay overlay -o lowerdir=/etc,upperdir="$WORK/etc",workdir="$WORK/etc-work" /etc; then
    echo "skipped: no overlay on /etc in a private mount namespace here, so no change of the system's zone"
    exit 0
fi
ln -sfn "$zones/Europe/Rome" /etc/localtime
# More lead than above: the zone must change before midnight however slow
# the machine.
lead=10
started=$(now)
follow "$WORK/zone.txt" --barra - "$lead"
APP_PID=$!
wait_lines "$WORK/zone.txt" 1 "$lead" "$started"
# New York is 6 h behind Rome: at Rome's midnight it is still the 15th there.
ln -sfn "$zones/America/New_York" /etc/localtime
check "the zone changed before midnight" test "$(wc -l <"$WORK/zone.txt")" = 1
check "the first line in Rome's zone" test "$(head -n 1 "$WORK/zone.txt" | field text)" = "mar 15 dic · sett. 51"
wait_lines "$WORK/zone.txt" 2 $((lead + 2)) "$started"
check "the line at Rome's midnight has New York's date" \
    test "$(sed -n 2p "$WORK/zone.txt" | field text)" = "mar 15 dic · sett. 51"
quarter() { sed -n "$1p" "$WORK/zone.txt" | field tooltip | tail -n 1; }
echo "the moon's next quarter, in Rome then in New York: '$(quarter 1)', '$(quarter 2)'"
check "the moon's hour follows the new zone" test "$(quarter 1)" != "$(quarter 2)"
# The month's notes of the quarters, in the sheet above it, follow as well.
notes() { sed -n "$1p" "$WORK/zone.txt" | field tooltip | grep ', ore ' | head -n -1; }
check "the month's quarters follow the new zone" test "$(notes 1)" != "$(notes 2)"
