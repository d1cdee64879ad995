#!/usr/bin/env bash
# Processor time of Orvenda with its clock window shown, against xclock with
# its second hand (xclock -update 1), all running side by side for the same
# 60 seconds in one private X server, started as the end-to-end tests start
# theirs (tests/e2e/lib.sh). Orvenda runs in real time, as a user starts it;
# its clock window is shown by a click on the clock button. A third program,
# the minimal Qt window repainted whole every second, shows what any Qt
# window redrawn every second costs on the machine at hand.
#
# A program's time is what the kernel counts for all its threads: their run
# times from /proc/<pid>/task/*/schedstat (nanoseconds), or utime + stime
# from /proc/<pid>/stat (clock ticks) where the kernel keeps no schedstat.
#
# usage: bench_clockcpu.sh <rows file> <orvenda> <minimal window program> [seconds]
set -euo pipefail

rows=${1:?rows file}
ORVENDA=${2:?path of the built orvenda}
minimal=${3:?path of the minimal window program}
seconds=${4:-60}

# The private X server, wait_window, fail, and the clean-up of the server and
# of the program (APP_PID) at the end.
source "$(dirname "$0")/../tests/e2e/lib.sh"
xclock_pid=
minimal_pid=
trap 'kill $xclock_pid $minimal_pid 2>/dev/null || true; cleanup' EXIT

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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4g", a / b }'; }

command -v xclock >/dev/null || fail "xclock is missing (Debian package x11-apps)"
command -v xdotool >/dev/null || fail "xdotool is missing"

start_x
LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=xcb "$ORVENDA" >/dev/null 2>&1 &
APP_PID=$!
xclock -update 1 >/dev/null 2>&1 &
xclock_pid=$!
QT_QPA_PLATFORM=xcb "$minimal" 1000 >/dev/null 2>&1 &
minimal_pid=$!

main=$(wait_window '^Settimana Nr:')
wait_window '^xclock$' >/dev/null
wait_window '^Minimal Qt window$' >/dev/null
# The clock button, Form2Btn, stands at (4, 304), 100 x 35, in the main window.
xdotool mousemove --sync --window "$main" 54 321 click 1
wait_window '^Orologio$' >/dev/null
# The pointer out of every window, so that no hint comes and goes meanwhile.
xdotool mousemove --sync 1279 1023
sleep 1

orvenda_start=$(cpu_ns "$APP_PID")
xclock_start=$(cpu_ns "$xclock_pid")
minimal_start=$(cpu_ns "$minimal_pid")
sleep "$seconds"
orvenda_used=$(($(cpu_ns "$APP_PID") - orvenda_start))
xclock_used=$(($(cpu_ns "$xclock_pid") - xclock_start))
minimal_used=$(($(cpu_ns "$minimal_pid") - minimal_start))

for pid in "$APP_PID" "$xclock_pid" "$minimal_pid"; do
    kill -0 "$pid" 2>/dev/null || fail "process $pid ended during the measurement"
done
xdotool search --onlyvisible --name '^Orologio$' >/dev/null || fail "the clock window was hidden during the measurement"
[ "$xclock_used" -gt 0 ] && [ "$minimal_used" -gt 0 ] || fail "a reference used no measurable processor time"

shown=$(ratio "$orvenda_used" "$xclock_used")
met=$(awk -v r="$shown" 'BEGIN { print (r <= 1 ? "yes" : "no") }')

echo "Processor time over $seconds s, side by side in one X server"
ms() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
printf '%-48s %12s\n' "program" "time (ms)"
printf '%-48s %12s\n' "orvenda, clock window shown" "$(ms "$orvenda_used")"
printf '%-48s %12s\n' "xclock -update 1" "$(ms "$xclock_used")"
printf '%-48s %12s\n' "minimal Qt window, repainted every second" "$(ms "$minimal_used")"

{
    printf '%s\t%s\t%s\t%s\n' "Processor time over $seconds s, clock shown / xclock -update 1" "$shown" "<= 1" "$met"
    printf '%s\t%s\t%s\t%s\n' "Processor time over $seconds s, clock shown / minimal Qt window repainted each second" \
        "$(ratio "$orvenda_used" "$minimal_used")" "-" "-"
    printf '%s\t%s\t%s\t%s\n' "Minimal Qt window repainted each second / xclock -update 1, over $seconds s" \
        "$(ratio "$minimal_used" "$xclock_used")" "-" "-"
} >"$rows"

echo
printf '%-80s %10s %10s  %s\n' "ratio" "measured" "target" "met"
awk -F '\t' '{ printf "%-80s %10s %10s  %s\n", $1, $2, $3, $4 }' "$rows"
if [ "$met" != yes ]; then
    echo
    echo "TARGET NOT MET: see the row marked no above."
    [ -z "${ORVENDA_BENCH_STRICT:-}" ] || exit 1
fi
