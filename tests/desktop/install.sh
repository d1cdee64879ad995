#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake --install into a throwaway root under a prefix other than the default:
# every file lands in its place and the desktop's validators accept them.
# usage: install.sh <build dir> <program>...
source "$(dirname "$0")/lib.sh"

build=$1; shift
prefix=/opt/orvenda-check

DESTDIR=$WORK/root cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log" >&2; fail "cmake --install"; }
check_tree "$WORK/root" "$prefix" "$@"
