# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a failed end-to-end test leaves behind. CTest gives each test a
# folder of its own in the build tree, ORVENDA_EVIDENCE
# (build/Testing/evidence/<test>); it is emptied as the test starts, so that a
# clean pass leaves nothing there. Sourced by tests/e2e/lib.sh,
# tests/e2e/calendarapps.sh and with-xserver.sh; plain POSIX sh.

if [ -n "${ORVENDA_EVIDENCE:-}" ]; then
    rm -rf "$ORVENDA_EVIDENCE"
fi

# keep_evidence <folder>: after a failure, the files of the test's folder (its
# servers' and its program's logs, its screenshots and outputs, not the
# programs copied there) go to ORVENDA_EVIDENCE, and each log is named with
# its last lines, the newest picture as the last screenshot, so that the
# failure's output says where to look and CI shows the tails. Returns 1 when
# there is no ORVENDA_EVIDENCE (a test run by hand): the caller then keeps
# the folder itself.
keep_evidence() {
    if [ -z "${ORVENDA_EVIDENCE:-}" ]; then
        echo "the test's files are kept in $1" >&2
        return 1
    fi
    mkdir -p "$ORVENDA_EVIDENCE"
    (cd "$1" && find . -maxdepth 2 -type f ! -perm -u+x -exec cp -p --parents {} "$ORVENDA_EVIDENCE" \;)
    echo "--- the test's files are kept in $ORVENDA_EVIDENCE" >&2
    find "$ORVENDA_EVIDENCE" -name '*.log' | sort | while read -r log; do
        if [ -s "$log" ]; then
            echo "--- $log, its last lines:" >&2
            tail -n 20 "$log" >&2
        else
            echo "--- $log: empty" >&2
        fi
    done
    shot=$(ls -t "$ORVENDA_EVIDENCE"/*.png "$ORVENDA_EVIDENCE"/*.ppm "$ORVENDA_EVIDENCE"/*/*.png 2>/dev/null | head -n 1 || true)
    [ -z "$shot" ] || echo "--- the last screenshot: $shot" >&2
    return 0
}
