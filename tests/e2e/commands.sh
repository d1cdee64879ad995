#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window's commands as a user gives them, on 2 April 2005: year on,
# the clock window by its access key (and its pixels), the information box,
# the e-mail button, and the close button ending the program.
source "$(dirname "$0")/lib.sh"

# A stand-in for the desktop's opener that records what it was handed.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$WORK/opened"
SCRIPT
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

start_x
start_app "2005-04-02 10:08:30" frozen
main_window
check "week line of 2 April 2005" test "$(window_name "$WIN")" = "Settimana Nr:.. 13 dell'anno 2005"

button NewYearBtn
expect_name "$WIN" "Settimana Nr:.. 13 dell'anno 2006" "year on: 2 April 2006"

# Alt+O presses the clock button while its caption is "&Orologio".
keys alt+o
clock=$(wait_window "Orologio")
painted "$clock" "$CLOCK_PAINTED"
read -r cx cy cw ch < <(window_geometry "$clock")
check "clock window 267 × 258" test "$cw" -eq 267 -a "$ch" -eq 258
check "clock window centred" test "$cx" -eq $(((1280 - cw) / 2)) -a "$cy" -eq $(((1024 - ch) / 2))
shot="$WORK/clock.png"
screenshot "$shot"
face() { pixel "$shot" $((cx + $1)) $((cy + $2)); }
for dot in "14 129" "30 69" "74 26" "133 10" "193 26" "236 70" "252 129" "236 189" "192 232" "133 248" "73 232" "30 188"; do
    # shellcheck disable=SC2086
    check "yellow dot at $dot" test "$(face $dot)" = ffff00
done
check "blue face" test "$(face 60 129)" = 0000ff
check "minute hand at 8 minutes" test "$(face 168 97)" = ffff00
check "second hand at 30 s, magenta over blue" test "$(face 133 200)" = ff00ff

# A click on the clock hides it.
click_at $((cx + 60)) $((cy + 129))
wait_gone "Orologio"
echo "ok: a click hides the clock"

xdotool windowfocus --sync "$WIN"
button InfoBtn
info=$(wait_window "^Information$")
xdotool windowfocus --sync "$info"
keys Escape
wait_gone "^Information$"
echo "ok: the information box opens and Escape closes it"

button BitBtn1
for _ in $(seq 50); do [ -s "$WORK/opened" ] && break; sleep 0.1; done
check "e-mail: the opener got exactly mailto:${ORVENDA_CONTACT:?the configured address}" \
    test "$(cat "$WORK/opened")" = "$(printf '1\nmailto:%s' "$ORVENDA_CONTACT")"

button CloseBtn
wait_exit
check "the close button ends the program with status 0" test "$EXIT_STATUS" = 0
