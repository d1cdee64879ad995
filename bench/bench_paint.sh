#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs bench_paint twice in the private X server it is given: timed, for its
# rows, then under valgrind's callgrind, which counts the instructions of a
# full clock repaint and of a tick within the same minute, each with Qt's
# paint of what it changed (one dump apiece). The count ratio carries the
# target: a tick costs at most 0.35 of a full repaint.
#
# Only the main thread is counted, where the program draws, paints and sends
# to the server. Qt's other threads (the X event reader, the accessibility
# bus) run on their own timing, so that under valgrind, which runs one
# thread at a time, their work fell into either count at random.
#
# usage: bench_paint.sh <rows file> <bench_paint>
set -euo pipefail

rows=${1:?rows file}
bench=${2:?path of bench_paint}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" "$rows" || true   # a row it misses is marked there; the target is below

valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/callgrind.out" "$bench" \
    >"$work/valgrind.log" 2>&1 ||
    { cat "$work/valgrind.log" >&2; exit 2; }

# count <name>: the main thread's instructions between the zero and the dump
# of that name (its files end in -01).
count() {
    local file
    file=$(grep -l "^desc: Trigger: Client Request: $1\$" "$work"/callgrind.out.*-01 | head -n 1)
    [ -n "$file" ] || { echo "bench_paint.sh: no callgrind dump named $1" >&2; exit 2; }
    awk '/^totals:/ { print $2 }' "$file"
}
full=$(count full)
tick=$(count tick)
ratio=$(awk -v a="$tick" -v b="$full" 'BEGIN { printf "%.4g", a / b }')
met=$(awk -v r="$ratio" 'BEGIN { print (r <= 0.35 ? "yes" : "no") }')

echo
echo "Instructions of the main thread (callgrind), each with Qt's paint of what it changed"
printf '%-52s %14s\n' "full clock repaint" "$full"
printf '%-52s %14s\n' "clock tick within the same minute" "$tick"
printf '%s\t%s\t%s\t%s\n' \
    "Clock tick within the same minute / full clock repaint, each as it reaches the window, in main-thread instructions (callgrind)" \
    "$ratio" "<= 0.35" "$met" >>"$rows"
echo
awk -F '\t' '{ printf "%-110s %10s %10s  %s\n", $1, $2, $3, $4 }' "$rows"
if grep -q $'\tno$' "$rows"; then
    echo
    echo "TARGET NOT MET: see the rows marked no above."
    [ "${ORVENDA_BENCH_STRICT:-}" != 1 ] || exit 1
fi
