#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# At the ends of the years 1 to 9999 the grid's steps end in the error box,
# titled with the application's name; the date stays and the program goes on.
source "$(dirname "$0")/lib.sh"

# dismiss_error: the error box is shown; Enter takes its one button.
dismiss_error() {
    local box
    box=$(wait_window "^Orvenda$")
    xdotool windowfocus --sync "$box"
    keys Return
    wait_gone "^Orvenda$"
    xdotool windowfocus --sync "$WIN"
}

start_x
start_app "9999-12-15 10:00:00"
main_window
before=$(window_name "$WIN")
check "week line of 15 December 9999" test "$before" = "Settimana Nr:.. 50 dell'anno 9999"

button NewYearBtn
dismiss_error
check "year on from 9999: the date stays" test "$(window_name "$WIN")" = "$before"
button NmonthBtn
dismiss_error
check "month on from December 9999: the date stays" test "$(window_name "$WIN")" = "$before"
button LmonthBtn
expect_name "$WIN" "Settimana Nr:.. 46 dell'anno 9999" "the program goes on: month back to November 9999"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true

start_app "0001-01-10 10:00:00"
main_window
before=$(window_name "$WIN")
check "week line of 10 January of the year 1" test "$before" = "Settimana Nr:.. 2 dell'anno 1"
button LmonthBtn
dismiss_error
check "month back from January of the year 1: the date stays" test "$(window_name "$WIN")" = "$before"
button LyearBtn
check "year back from the year 1 does nothing at all" test "$(window_name "$WIN")" = "$before"
# The month button next: the program takes the clicks in turn, and a box the
# year's click had opened would keep the month's from the window. So the
# month on from 10 January to 10 February of the year 1 shows that the year's
# click has been handled, and left the date and no box.
button NmonthBtn
expect_name "$WIN" "Settimana Nr:.. 6 dell'anno 1" "after the year's click the month on is taken: 10 February of the year 1"
if xdotool search --onlyvisible --name "^Orvenda$" >/dev/null 2>&1; then fail "year back from the year 1 showed a box"; fi
