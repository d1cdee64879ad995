#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's package checker finds no error and no warning in the package;
# its informational notes are printed for the reader.
# usage: lintian.sh <build dir>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/deb.sh"

make_deb "$1"
status=0
out=$(lintian --info --display-info --tag-display-limit 0 "$deb" 2>&1) || status=$?
echo "$out"
check "lintian reports no error and no warning" test -z "$(grep -E '^[EW]: ' <<<"$out" || true)"
check "lintian ran to its end" test "$status" -eq 0
