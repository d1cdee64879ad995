# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks of the shell tests (end-to-end, desktop): each says what it
# checked, and the first that fails ends the test with its reason. Sourced;
# bash.

# fail <reason>: ends the test.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check <description> <command...>: runs the command; says "ok" or fails.
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# wait_until <seconds> <reason> <command...>: runs the command every tenth of
# a second until it succeeds; fails with the reason when it has not within
# the seconds given.
wait_until() {
    local until=$((SECONDS + $1)) reason=$2
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$until" ] || fail "$reason"
        sleep 0.1
    done
}

# holds_for <seconds> <what> <command...>: a state that must last: the
# command runs every tenth of a second for at least the seconds given, and
# the test fails as soon as it does not hold.
holds_for() {
    local tenths=$(($1 * 10)) what=$2 i
    shift 2
    for ((i = 0; i < tenths; i++)); do
        "$@" || fail "$what"
        sleep 0.1
    done
    echo "ok: $what"
}
