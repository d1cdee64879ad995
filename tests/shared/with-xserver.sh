#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with DISPLAY set to a private X server (xserver.sh) that
# lives as long as the command. Exits with the command's exit code, or 2 when
# the server does not start. When the command fails, the server's log and
# the screen as the command left it are kept (evidence.sh).
#
# usage: with-xserver.sh <command> [arguments...]
set -eu

. "$(dirname "$0")/xserver.sh"
. "$(dirname "$0")/evidence.sh"

work=$(mktemp -d)
XSERVER_PID=
rc=0
trap 'if [ -n "$XSERVER_PID" ]; then kill "$XSERVER_PID" 2>/dev/null || true; fi
      if [ "$rc" -eq 0 ] || keep_evidence "$work"; then rm -rf "$work"; fi' EXIT

start_xserver "$work" || { rc=2; exit 2; }

"$@" || rc=$?
[ "$rc" -eq 0 ] || timeout 10 import -window root "$work/failure.png" 2>/dev/null || true
exit "$rc"
