#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gathers the rows that the benchmarks wrote (one file each: what, ratio,
# target and met, kept apart by tabs) into one markdown table, writes it to
# the report file and prints it. A target not met, or a benchmark that left
# no rows, is marked "no"; with ORVENDA_BENCH_STRICT=1 it fails the run.
#
# usage: report.sh <report.md> <rows file>...
set -eu

report=${1:?report file}
shift

{
    echo "# Benchmarks"
    echo
    echo "Every figure is a ratio against a reference measured in the same run, so"
    echo "that it holds on any machine and load. Each benchmark and its reference are"
    echo "described at the top of its source (\`bench/bench_*.cpp\`, \`bench/bench_*.sh\`)."
    echo "A target is a guard with room to spare: a row marked no fails only a run"
    echo "with \`ORVENDA_BENCH_STRICT=1\`. Run them with \`ctest --test-dir build -L bench\`."
    echo
    echo "| benchmark | measured ratio | target | met |"
    echo "|---|---|---|---|"
    for rows in "$@"; do
        if [ -s "$rows" ]; then
            awk -F '\t' '{
                what = $1
                gsub(/</, "\\&lt;", what)   # a name such as <chrono> is no tag
                gsub(/>/, "\\&gt;", what)
                target = $3 == "-" ? "none" : $3
                sub(/^<=/, "≤", target)
                sub(/^>=/, "≥", target)
                printf "| %s | %s | %s | %s |\n", what, $2, target, $4
            }' "$rows"
        else
            echo "| $(basename "$rows" .tsv) left no result | - | - | no |"
        fi
    done
    echo
    echo "Measured on $(uname -sm), $(nproc) processors, $(date -u '+%Y-%m-%d %H:%M UTC'), with a load"
    echo "average of $(cut -d ' ' -f 1 /proc/loadavg) at the end."
} >"$report"

cat "$report"
if grep -q '| no |$' "$report"; then
    echo
    echo "TARGET NOT MET: see the rows marked no above."
    [ "${ORVENDA_BENCH_STRICT:-}" != 1 ] || exit 1
fi
