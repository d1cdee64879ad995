#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The month grid by mouse, keyboard and wheel, on 2 April 2005; the week line
# in the caption tells which day the grid stands on.
source "$(dirname "$0")/lib.sh"

# The centre of the cell of a day of April 2005 (day 1 is a Friday, so the
# month's offset is -3): column (day + 3) mod 7, row (day + 3) div 7 + 1, in
# cells of 36 × 29 with 2-pixel lines inside the 2-pixel border.
cell() {
    local day=$1
    echo $((4 + 2 + (day + 3) % 7 * 38 + 18)) $((26 + 2 + ((day + 3) / 7 + 1) * 31 + 14))
}
expect_week() { expect_name "$WIN" "Settimana Nr:.. $1 dell'anno 2005" "$2"; }

start_x
start_app "2005-04-02 10:00:00"
main_window
expect_week 13 "starts in week 13"

# shellcheck disable=SC2046
press $(cell 15)
expect_week 15 "a click on the 15th: week 15"
keys Down
expect_week 16 "arrow down: the 22nd, week 16"
keys Right Right Right Down
expect_week 16 "right stops at Sunday the 24th and down onto a blank cell is refused: week 16"
keys ctrl+End
expect_week 17 "ctrl+End: the 30th, week 17"
keys Return
expect_week 13 "Enter on the grid is the today button: week 13"

press 24 40
expect_week 13 "a click on a heading changes nothing"
# shellcheck disable=SC2046
press $(cell -1)
expect_week 13 "a click on a blank cell changes nothing"

xdotool mousemove --sync $((X + 100)) $((Y + 150)) click 5
expect_week 14 "the wheel turned down moves a week on: week 14"

painted "$WIN"
shot="$WORK/grid.png"
screenshot "$shot"
read -r sx sy < <(cell 9)
read -r ox oy < <(cell 10)
check "the selected day's cell is highlighted" test "$(pixel "$shot" $((X + sx - 15)) $((Y + sy - 11)))" != \
    "$(pixel "$shot" $((X + ox - 15)) $((Y + oy - 11)))"
