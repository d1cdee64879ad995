#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree states its licence and copyright, as REUSE
# asks: reuse lint passes. In a git checkout reuse skips what .gitignore
# names, the build folders among them; a tree outside git is checked as a
# copy without its build folders.
# usage: reuse.sh <source dir>
source "$(dirname "$0")/lib.sh"

src=$1
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mkdir "$WORK/src"
    tar -C "$src" --exclude='./build*' -cf - . | tar -C "$WORK/src" -xf -
    src=$WORK/src
fi
check "reuse lint passes" reuse --root "$src" lint
