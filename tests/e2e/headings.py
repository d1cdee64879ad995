# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the month grid on the screenshots headings.sh took.

usage: headings.py (<locale> <png> <x> <y>)...  with it_IT first; x and y
are the main window's client origin on the screen.

The grid stands at (4, 26) in the window, 269 x 223 with a 2-pixel border and
2-pixel lines between cells of 36 x 29. Each heading cell has a one-pixel
bevel; its name must leave a pixel of the heading's colour between itself
and the bevel on either side, and the bevel must be whole. The body rows must
be the same pixels as in Italian.
"""
import sys

from pictures import read_rgb

LEFT, TOP = 4 + 2, 26 + 2        # the grid's client area in the window
CELL_W, CELL_H, LINE = 36, 29, 2
GRID_W, GRID_H = 265, 219


def load(path):
    width, _, raw = read_rgb(path)
    return lambda x, y: raw[3 * (y * width + x):3 * (y * width + x) + 3]


def main(args):
    failures = []
    shots = [(args[i], load(args[i + 1]), int(args[i + 2]), int(args[i + 3])) for i in range(0, len(args), 4)]
    italian = shots[0]
    for locale, pixel, x0, y0 in shots:
        for column in range(7):
            left = x0 + LEFT + column * (CELL_W + LINE)
            top = y0 + TOP
            right, bottom = left + CELL_W - 1, top + CELL_H - 1
            face = pixel(left + CELL_W // 2, top + 2)   # above any glyph
            ink = [(x, y) for x in range(left + 1, right) for y in range(top + 1, bottom)
                   if pixel(x, y) != face]
            where = f"{locale}, column {column}"
            if not ink:
                failures.append(f"{where}: no name drawn")
            touching = [(x - left, y - top) for x, y in ink if x in (left + 1, right - 1)]
            if touching:
                failures.append(f"{where}: the name touches the cell's edge at {touching[:3]}")
            _, ipixel, ix0, iy0 = italian
            ileft = ix0 + LEFT + column * (CELL_W + LINE)
            ring = [(x, top) for x in range(left, right + 1)] + [(x, bottom) for x in range(left, right + 1)] \
                + [(left, y) for y in range(top, bottom + 1)] + [(right, y) for y in range(top, bottom + 1)]
            if any(pixel(x, y) != ipixel(x - left + ileft, y - top + iy0 + TOP) for x, y in ring):
                failures.append(f"{where}: the bevel is not whole")
            print(f"{'FAIL' if failures and failures[-1].startswith(where) else 'ok'}: {where}: "
                  f"the name's ink spans x {min(x for x, _ in ink) - left if ink else '-'}"
                  f"..{max(x for x, _ in ink) - left if ink else '-'} of 0..{CELL_W - 1}")
        # The body: rows 1 to 6, pixel for pixel as in Italian.
        _, ipixel, ix0, iy0 = italian
        body_top = TOP + CELL_H + LINE
        moved = sum(1 for dx in range(GRID_W) for dy in range(body_top - TOP, GRID_H)
                    if pixel(x0 + LEFT + dx, y0 + TOP + dy) != ipixel(ix0 + LEFT + dx, iy0 + TOP + dy))
        if moved:
            failures.append(f"{locale}: {moved} pixels of the grid's body differ from Italian")
        else:
            print(f"ok: {locale}: the dates stand where they stand in Italian")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main(sys.argv[1:]))
