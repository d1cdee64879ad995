#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end tests on a loaded machine: each runs up to RUNS times in a
# row (20 unless told), two tests at a time as CI runs them, while a CPU hog
# (stress-ng, a worker on every core) runs beside them, in each build tree
# given, or in build and build-asan. A test that holds only on an idle
# machine fails here; its files are kept under <tree>/Testing/evidence/.
# In a sanitizer build the offscreen suites, the slowest of all, run then
# too, up to OFFSCREEN_RUNS times (3 unless told), and margins.py prints the
# slowest tests and functions of that run and fails one that used more than
# half of its deadline.
# Run it after ./dev test, which builds both trees and installs stress-ng.
#
# usage: tests/e2e/soak.sh [build tree...]     RUNS=5 tests/e2e/soak.sh build
set -euo pipefail
cd "$(dirname "$0")/../.."

trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=(build build-asan)
for tree in "${trees[@]}"; do
    [ -f "$tree/CTestTestfile.cmake" ] || { echo "soak.sh: $tree is no build tree; run ./dev test first" >&2; exit 2; }
done
command -v stress-ng >/dev/null || { echo "soak.sh: stress-ng is missing; ./dev test installs it" >&2; exit 2; }

stress-ng --cpu "$(nproc)" --quiet &
hog=$!
trap 'kill "$hog" 2>/dev/null || true' EXIT

status=0
for tree in "${trees[@]}"; do
    echo "== $tree: the e2e tests, up to ${RUNS:-20} times each, beside stress-ng --cpu $(nproc)"
    start=$SECONDS
    ctest --test-dir "$tree" -L e2e --repeat "until-fail:${RUNS:-20}" --parallel 2 --output-on-failure || status=1
    echo "== $tree: $((SECONDS - start)) s"
    if grep -q '^ORVENDA_SANITIZE:BOOL=ON' "$tree/CMakeCache.txt"; then
        echo "== $tree: the offscreen suites, up to ${OFFSCREEN_RUNS:-3} times each, beside stress-ng --cpu $(nproc)"
        start=$SECONDS
        ctest --test-dir "$tree" -L offscreen --repeat "until-fail:${OFFSCREEN_RUNS:-3}" --parallel 2 \
            --output-on-failure || status=1
        python3 tests/margins.py "$tree" || status=1
        echo "== $tree: $((SECONDS - start)) s"
    fi
done
exit "$status"
