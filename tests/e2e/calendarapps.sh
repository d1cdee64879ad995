#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The export read by real calendar software: orvenda-info --ics parsed by
# python3-icalendar and imported into calcurse, each giving back the
# holidays, Easter and the moon's quarters that orvenda-info --mese prints,
# the quarters' UTC instants at the local minutes of the sheet (in Rome).
set -euo pipefail
source "$(dirname "$0")/../shared/checks.sh"

ORVENDA_INFO=${ORVENDA_INFO:?path of the built orvenda-info}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export TZ=Europe/Rome
unset NO_COLOR
info() { LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 "$ORVENDA_INFO" "$@"; }

# 2026: an ordinary year with San Francesco; 2011: two feasts on 25 April
# and 17 March; 1977: L. 54 cuts in on 8 March and the first Sundays.
for year in 2026 2011 1977; do
    info --ics "$year" > "$WORK/$year.ics" || fail "orvenda-info --ics $year"
    for month in 01 02 03 04 05 06 07 08 09 10 11 12; do
        info --mese "$year-$month"
    done > "$WORK/$year.sheets" || fail "orvenda-info --mese for $year"

    mkdir "$WORK/calcurse-$year"
    # calcurse wants a terminal for nothing here; its report goes to a file.
    calcurse -D "$WORK/calcurse-$year" -i "$WORK/$year.ics" > "$WORK/$year.import" 2>&1 \
        || { cat "$WORK/$year.import" >&2; fail "calcurse imports $year"; }
    echo "ok: calcurse imports $year: $(tr '\n' ' ' < "$WORK/$year.import")"

    /usr/bin/python3 "$(dirname "$0")/calendarapps.py" "$year" "$WORK/$year.ics" "$WORK/$year.sheets" \
        "$WORK/$year.import" "$WORK/calcurse-$year" || fail "the calendar programs' reading of $year"
done
