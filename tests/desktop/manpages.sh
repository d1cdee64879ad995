#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each manual page as the build installs it (gzipped) renders through man -l
# without a warning, and groff and mandoc's checker find nothing in it.
# usage: manpages.sh <page.gz>...
source "$(dirname "$0")/lib.sh"

# quiet <command...>: true when the command succeeds and prints nothing at all.
quiet() {
    local out
    out=$("$@" 2>&1) || { echo "$out" >&2; return 1; }
    [ -z "$out" ] || { echo "$out" >&2; return 1; }
}

for gz in "$@"; do
    page=$WORK/$(basename "$gz" .gz)
    gzip -dc "$gz" >"$page"
    name=$(basename "$page")
    check "$name: man -l renders it without a warning" \
        quiet sh -c 'MANWIDTH=80 man --warnings=w -E UTF-8 -l "$1" >/dev/null' sh "$gz"
    check "$name: groff -ww finds nothing" quiet groff -ww -z -man -K utf8 "$page"
    check "$name: mandoc -T lint finds nothing" quiet mandoc -T lint -W warning "$page"
    text=$(MANWIDTH=80 man -E UTF-8 -l "$gz" 2>/dev/null)
    for section in NOME SINTESI DESCRIZIONE "VEDERE ANCHE"; do
        check "$name: has the section $section" grep -qx "$section" <<<"$text"
    done
done
