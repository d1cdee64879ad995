#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland: a headless weston (pixman renderer, no panel, so
# that only the program changes on the screen), the program with Qt's
# wayland platform on 2 April 2005 from 10:08:30, and a client on the
# accessibility bus that presses its buttons (no X server to send keys
# through). It starts and shows its main window; the clock button shows the
# clock, whose second hand moves between two screenshots taken with
# weston-screenshooter; pressed again it hides the clock; the close button
# ends the program with status 0. Weston, not the program, places windows.
source "$(dirname "$0")/lib.sh"

start_bus
cat >"$WORK/weston.ini" <<INI
[shell]
panel-position=none
background-color=0xff404040
INI
# --debug lets weston-screenshooter take the screen.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=orvenda \
    --idle-time=0 --debug --config="$WORK/weston.ini" >"$WORK/weston.log" 2>&1 &
at_exit "kill $!"
wait_until 10 "weston did not start" test -S "$XDG_RUNTIME_DIR/orvenda"
export WAYLAND_DISPLAY=orvenda QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DISPLAY

# shot <name>: the screen as $WORK/<name>.png.
shot() {
    mkdir -p "$WORK/shots" && rm -f "$WORK/shots"/*.png
    (cd "$WORK/shots" && weston-screenshooter) || fail "weston-screenshooter"
    mv "$WORK/shots"/*.png "$WORK/$1.png"
}
failure_shot() { timeout 10 bash -c "shot failure"; }
export -f shot fail
export WORK

start_app "2005-04-02 10:08:30"
/usr/bin/python3 "$(dirname "$0")/wayland.py" "$APP_PID" "$(dirname "$0")" || fail "the checks on Wayland"
wait_exit
check "the close button ends the program with status 0" test "$EXIT_STATUS" = 0
