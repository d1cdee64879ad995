# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The private X server of the tests and benchmarks that need a real one:
# Xvfb, 1280 x 1024 at 24 bits, on the first free display, which the server
# picks itself (-displayfd), so that several can run side by side. Sourced by
# with-xserver.sh and tests/e2e/lib.sh; plain POSIX sh.
#
# -noreset: by default an X server resets itself when its last client leaves,
# and a program started again while that reset runs cannot connect ("could
# not connect to display"). Tests that end the program and start it again in
# the same server, the headings in four locales among them, met that when
# the machine was loaded.

# start_xserver <folder>: starts the server, its log in <folder>/xvfb.log;
# sets XSERVER_PID and exports DISPLAY. Fails, with the server's log on
# standard error, when no display is taken within 10 s.
start_xserver() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    XSERVER_PID=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        sleep 0.1
    done
    if ! [ -s "$1/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$1/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$1/display")"
    export DISPLAY
}
