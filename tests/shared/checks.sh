# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks of the shell tests (end-to-end, desktop): each says what it
# checked, and the first that fails ends the test with its reason. Sourced;
# bash.

# fail <reason>: ends the test. When FAIL_LOG names a file that is not empty
# (the program's own output), its last lines follow the reason.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${FAIL_LOG:-}" ] && [ -s "$FAIL_LOG" ]; then
        echo "--- the program's output:" >&2
        tail -n 20 "$FAIL_LOG" >&2
    fi
    exit 1
}

# check <description> <command...>: runs the command; says "ok" or fails.
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
