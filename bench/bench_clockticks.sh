#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a second of the clock costs: Orvenda with its clock window shown,
# against xclock with its second hand (xclock -analog -update 1) and against
# a Qt program whose one-second timer does nothing, all side by side in one
# private X server, started as the end-to-end tests start theirs
# (tests/e2e/lib.sh). Orvenda runs in real time, as a user starts it; its
# clock window is shown by a click on the clock button.
#
# The target is in instructions, counted by valgrind's callgrind over the
# same stretch of seconds for the three programs: a count does not move
# with the machine's load, where processor time does, and a wake-up's cost in
# the kernel, which every program pays alike, outweighs a tick's own work in
# time. Processor time of the three, run again without valgrind, is shown
# beside it with no target: the run times of all threads from
# /proc/<pid>/task/*/schedstat (nanoseconds), or utime + stime from
# /proc/<pid>/stat (clock ticks) where the kernel keeps no schedstat.
#
# Each stretch starts early in a minute, so that every tick counted moves the
# second hand alone.
#
# usage: bench_clockticks.sh <rows file> <orvenda> <idle timer program> [seconds]
set -euo pipefail

rows=${1:?rows file}
ORVENDA=${2:?path of the built orvenda}
idle=${3:?path of the idle timer program}
seconds=${4:-20}

# The private X server, fail, and the clean-up of the server and of the
# program (APP_PID) at the end.
source "$(dirname "$0")/../tests/e2e/lib.sh"
XCLOCK_PID=
IDLE_PID=
trap 'kill $XCLOCK_PID $IDLE_PID 2>/dev/null || true; cleanup' EXIT

command -v xclock >/dev/null || fail "xclock is missing (Debian package x11-apps)"
command -v xdotool >/dev/null || fail "xdotool is missing"
command -v callgrind_control >/dev/null || fail "valgrind is missing"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4g", a / b }'; }
now() { date +%s.%N; }

# wait_shown <name pattern>: as wait_window, with room for a program that
# starts slowly under valgrind.
wait_shown() { wait_window "$1" 600; }

# start_three [wrapper...]: Orvenda, xclock and the idle timer program, each
# run through the wrapper; Orvenda's clock window shown, the pointer out of
# every window so that no hint comes and goes meanwhile.
start_three() {
    LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$ORVENDA" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    "$@" xclock -analog -update 1 >"$WORK/xclock.log" 2>&1 &
    XCLOCK_PID=$!
    QT_QPA_PLATFORM=xcb "$@" "$idle" >"$WORK/idle.log" 2>&1 &
    IDLE_PID=$!

    local main
    main=$(wait_shown '^Settimana Nr:')
    wait_shown '^xclock$' >/dev/null
    wait_shown '^Idle Qt timer$' >/dev/null
    # The clock button, Form2Btn, stands at (4, 304), 100 x 35, in the main window.
    xdotool mousemove --sync --window "$main" 54 321 click 1
    wait_shown '^Orologio$' >/dev/null
    xdotool mousemove --sync 1279 1023
    sleep 2
}

stop_three() {
    for pid in "$APP_PID" "$XCLOCK_PID" "$IDLE_PID"; do
        kill -0 "$pid" 2>/dev/null || fail "process $pid ended during the measurement"
    done
    xdotool search --onlyvisible --name '^Orologio$' >/dev/null || fail "the clock window was hidden during the measurement"
    kill "$APP_PID" "$XCLOCK_PID" "$IDLE_PID"
    wait "$APP_PID" "$XCLOCK_PID" "$IDLE_PID" 2>/dev/null || true
    APP_PID= XCLOCK_PID= IDLE_PID=
}

# Waits for a second of the minute from which the stretch, and the commands
# around it, end before the next minute.
early_in_minute() {
    local limit=$((55 - seconds - 8))
    [ "$limit" -ge 1 ] || fail "a stretch of $seconds s does not fit in a minute"
    while true; do
        local s=$((10#$(date +%S)))
        [ "$s" -ge 1 ] && [ "$s" -le "$limit" ] && return 0
        sleep 0.5
    done
}

# --- Instructions, through callgrind.
start_x
start_three valgrind --tool=callgrind --callgrind-out-file="$WORK/callgrind.%p"
declare -A started ended
early_in_minute
for pid in "$APP_PID" "$XCLOCK_PID" "$IDLE_PID"; do
    started[$pid]=$(now)
    callgrind_control --zero "$pid" >/dev/null
done
sleep "$seconds"
for pid in "$APP_PID" "$XCLOCK_PID" "$IDLE_PID"; do
    callgrind_control --dump "$pid" >/dev/null
    ended[$pid]=$(now)
done

# Instructions per second of one program: the totals of its dump over the
# time between its zero and its dump, one tick a second.
per_tick() {
    local pid=$1 dump="$WORK/callgrind.$1.1" total
    for _ in $(seq 100); do
        [ -s "$dump" ] && grep -q '^totals:' "$dump" && break
        sleep 0.1
    done
    total=$(awk '/^totals:/ { print $2 }' "$dump")
    [ -n "$total" ] || fail "no instruction count from process $pid"
    awk -v n="$total" -v a="${started[$pid]}" -v b="${ended[$pid]}" 'BEGIN { printf "%.0f", n / (b - a) }'
}
orvenda_ir=$(per_tick "$APP_PID")
xclock_ir=$(per_tick "$XCLOCK_PID")
idle_ir=$(per_tick "$IDLE_PID")
stop_three

# --- Processor time, the same three without valgrind.

# Processor time of a process so far, in nanoseconds.
cpu_ns() {
    local pid=$1
    if [ -r "/proc/$pid/schedstat" ]; then
        cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
    else
        # utime and stime are the 14th and 15th fields; the command name
        # before them may hold blanks.
        sed 's/^.*) //' "/proc/$pid/stat" |
            awk -v hz="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($12 + $13) * 1e9 / hz }'
    fi
}

start_three
early_in_minute
orvenda_start=$(cpu_ns "$APP_PID")
xclock_start=$(cpu_ns "$XCLOCK_PID")
idle_start=$(cpu_ns "$IDLE_PID")
sleep "$seconds"
orvenda_used=$(($(cpu_ns "$APP_PID") - orvenda_start))
xclock_used=$(($(cpu_ns "$XCLOCK_PID") - xclock_start))
idle_used=$(($(cpu_ns "$IDLE_PID") - idle_start))
stop_three
[ "$xclock_used" -gt 0 ] || fail "xclock used no measurable processor time"

shown=$(ratio "$orvenda_ir" "$xclock_ir")
met=$(awk -v r="$shown" 'BEGIN { print (r < 0.5 ? "yes" : "no") }')

echo "Over $seconds s side by side in one X server, one tick a second"
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
printf '%-44s %20s %16s\n' "program" "instructions/tick" "time (ms)"
printf '%-44s %20s %16s\n' "orvenda, clock window shown" "$orvenda_ir" "$(ms "$orvenda_used")"
printf '%-44s %20s %16s\n' "xclock -analog -update 1" "$xclock_ir" "$(ms "$xclock_used")"
printf '%-44s %20s %16s\n' "Qt program, idle one-second timer" "$idle_ir" "$(ms "$idle_used")"

{
    printf '%s\t%s\t%s\t%s\n' "Instructions per tick (callgrind, $seconds s), clock shown / xclock -analog -update 1" \
        "$shown" "< 0.5" "$met"
    printf '%s\t%s\t%s\t%s\n' "Instructions per tick (callgrind, $seconds s), clock shown / Qt program with an idle one-second timer" \
        "$(ratio "$orvenda_ir" "$idle_ir")" "-" "-"
    printf '%s\t%s\t%s\t%s\n' "Instructions per tick (callgrind, $seconds s), Qt program with an idle one-second timer / xclock -analog -update 1" \
        "$(ratio "$idle_ir" "$xclock_ir")" "-" "-"
    printf '%s\t%s\t%s\t%s\n' "Processor time over $seconds s, clock shown / xclock -analog -update 1" \
        "$(ratio "$orvenda_used" "$xclock_used")" "-" "-"
    printf '%s\t%s\t%s\t%s\n' "Processor time over $seconds s, Qt program with an idle one-second timer / xclock -analog -update 1" \
        "$(ratio "$idle_used" "$xclock_used")" "-" "-"
} >"$rows"

echo
printf '%-100s %10s %10s  %s\n' "ratio" "measured" "target" "met"
awk -F '\t' '{ printf "%-100s %10s %10s  %s\n", $1, $2, $3, $4 }' "$rows"
if [ "$met" != yes ]; then
    echo
    echo "TARGET NOT MET: see the row marked no above."
    [ "${ORVENDA_BENCH_STRICT:-}" != 1 ] || exit 1
fi
