#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with DISPLAY set to a private X server (xserver.sh) that
# lives as long as the command. Exits with the command's exit code, or 2 when
# the server does not start.
#
# usage: with-xserver.sh <command> [arguments...]
set -eu

. "$(dirname "$0")/xserver.sh"

work=$(mktemp -d)
XSERVER_PID=
trap 'if [ -n "$XSERVER_PID" ]; then kill "$XSERVER_PID" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

start_xserver "$work" || exit 2

rc=0
"$@" || rc=$?
exit "$rc"
