#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a user starts it on 2 April 2005: its window, where it stands,
# and what it shows.
source "$(dirname "$0")/lib.sh"

start_x
start_app "2005-04-02 10:00:00"
win=$(wait_window "Settimana Nr:")
painted "$win" "$MAIN_PAINTED"

check "caption is the week line of 2 April 2005" \
    test "$(window_name "$win")" = "Settimana Nr:.. 13 dell'anno 2005"

read -r x y w h < <(window_geometry "$win")
echo "main window at $x,$y size ${w}x$h"
check "client area holds every control (423 × 345)" test "$w" -eq 423 -a "$h" -eq 345
check "centred on the 1280 × 1024 screen" test "$x" -eq $(((1280 - w) / 2)) -a "$y" -eq $(((1024 - h) / 2))

shot="$WORK/start.png"
screenshot "$shot"
at() { pixel "$shot" $((x + $1)) $((y + $2)); }

# Moon1 stands in Panel2 at 288 + 16, 8 + 8: black background at its corner,
# and at midnight of 2 April 2005 (the last quarter) the left half of the disc
# lit, the right half dark.
check "moon background" test "$(at 305 17)" = 000000
check "lit left half of the moon" test "$(at 324 52)" = ffffff
check "dark right half of the moon" test "$(at 364 52)" = 000000

# Day 2 of April 2005 stands in column 5 of row 1; its cell is highlighted.
cell_x=$((4 + 2 + 5 * 38 + 3)); cell_y=$((26 + 2 + 31 + 3))
check "today's cell is highlighted" test "$(at $cell_x $cell_y)" != "$(at $((cell_x + 38)) $cell_y)"

if [ -n "${ORVENDA_SCREENSHOT:-}" ]; then
    import -window "$win" "$ORVENDA_SCREENSHOT"
    echo "screenshot written to $ORVENDA_SCREENSHOT"
fi
