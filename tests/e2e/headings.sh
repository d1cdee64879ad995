#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The month grid's headings in locales whose abbreviated day names are wide
# (Arabic, Hebrew, written right to left) or longer than Italian's (German):
# the main window on 2 April 2005 in ar_EG, he_IL, de_DE and it_IT, one
# screenshot each; headings.py measures them.
source "$(dirname "$0")/lib.sh"

# start_in <locale>: start_app's program in another locale.
start_in() {
    XDG_CONFIG_HOME=$CONFIG_HOME \
    LANG=$1.UTF-8 LC_ALL=$1.UTF-8 TZ=Europe/Rome FAKETIME="@2005-04-02 10:08:30" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1} \
        "$ORVENDA" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

start_x
shots=()
for locale in it_IT ar_EG he_IL de_DE; do
    start_in "$locale"
    main_window
    screenshot "$WORK/$locale.png"
    shots+=("$locale" "$WORK/$locale.png" "$X" "$Y")
    # Alt+C presses "&Chiudi": a click on the spot the pointer already has
    # would wait for it to move.
    keys alt+c
    wait_exit
    check "$locale: Alt+C ends the program with status 0" test "$EXIT_STATUS" = 0
done
/usr/bin/python3 "$(dirname "$0")/headings.py" "${shots[@]}" || fail "the headings"
