#!/bin/sh
# Runs a command with DISPLAY set to a private X server (Xvfb, 1280 x 1024 at
# 24 bits) that lives as long as the command. The server takes the first free
# display itself (-displayfd), so several of these and the end-to-end tests
# can run side by side. Exits with the command's exit code.
#
# usage: xserver.sh <command> [arguments...]
set -eu

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if ! [ -s "$work/display" ]; then
    echo "xserver.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 2
fi

rc=0
DISPLAY=":$(head -n 1 "$work/display")" "$@" || rc=$?
exit "$rc"
