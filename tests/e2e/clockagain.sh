#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The clock window shown, hidden by a click and shown again, as a user does:
# at two ticks, one after the other, the screen shows, pixel for pixel, the
# face that a full repaint draws at that tick, and the second hand has moved. The
# program writes that face at every tick to the file named by
# ORVENDA_CLOCK_FACE.
source "$(dirname "$0")/lib.sh"

export ORVENDA_CLOCK_FACE="$WORK/face.png"

start_x
# The clock runs on from 10:08:05, so that every tick checked falls within
# the same minute and moves the second hand alone.
start_app "2005-04-02 10:08:05"
main_window

keys alt+o
clock=$(wait_window "^Orologio$")
painted "$clock" "$CLOCK_PAINTED"
read -r cx cy _ _ < <(window_geometry "$clock")
click_at $((cx + 60)) $((cy + 129))
wait_gone "^Orologio$"
echo "ok: a click hides the clock"

# The button now reads "Calendario", without an access key: a click on it
# shows the clock again.
xdotool windowfocus --sync "$WIN"
button Form2Btn
clock=$(wait_window "^Orologio$")
read -r cx cy cw ch < <(window_geometry "$clock")
check "the clock is shown again, 267 × 258" test "$cw" -eq 267 -a "$ch" -eq 258
# The pointer out of the way, so that no hint covers the face.
xdotool mousemove --sync 1279 1023

# Empty until the first tick after the showing has written the face: the
# clock may be hidden again before it ticks.
face_sum() { md5sum "$ORVENDA_CLOCK_FACE" 2>/dev/null | cut -d ' ' -f 1 || true; }

# screen_at_tick <name>: waits for a tick that changes the face, then for its
# repaint to reach the screen, and keeps the clock's part of the screen as
# $WORK/<name>-screen.png and that tick's face as $WORK/<name>-face.png. The
# screen is read until it shows that face or the next tick comes; a tick that
# came first starts the wait again.
screen_at_tick() {
    local before now
    for _ in $(seq 10); do
        before=$(face_sum)
        for _ in $(seq 60); do
            now=$(face_sum)
            [ -n "$now" ] && [ "$now" != "$before" ] && break
            sleep 0.05
        done
        [ -n "$now" ] && [ "$now" != "$before" ] || fail "no tick wrote the face for 3 s"
        cp "$ORVENDA_CLOCK_FACE" "$WORK/$1-face.png"
        while [ "$(face_sum)" = "$now" ]; do
            screenshot "$WORK/$1-shot.png"
            [ "$(face_sum)" = "$now" ] || break
            convert "$WORK/$1-shot.png" -crop "${cw}x${ch}+${cx}+${cy}" +repage -alpha off "$WORK/$1-screen.png"
            [ "$(differing "$WORK/$1-screen.png" "$WORK/$1-face.png")" = 0 ] && return 0
        done
    done
    fail "the screen did not show the face of any of 10 ticks before the next tick"
}

# differing <a> <b>: how many pixels of two images differ.
differing() { compare -alpha off -metric AE "$1" "$2" null: 2>&1 || true; }

screen_at_tick first
check "first tick: the screen shows the face a full repaint draws" \
    test "$(differing "$WORK/first-screen.png" "$WORK/first-face.png")" = 0
screen_at_tick second
check "second tick: the screen shows the face a full repaint draws" \
    test "$(differing "$WORK/second-screen.png" "$WORK/second-face.png")" = 0
check "the second hand has moved on the screen" \
    test "$(differing "$WORK/first-screen.png" "$WORK/second-screen.png")" -gt 0
