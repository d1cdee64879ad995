#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each manual page as the build installs it (gzipped) renders through man -l
# without a warning, and groff and mandoc's checker find nothing in it. Its
# command lines read as typed, and the examples of orvenda-info's page give
# what the program (ORVENDA_INFO, when set) prints.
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

    # Debian's groff shows "-" as "-"; elsewhere it is a hyphen, which a
    # reader cannot type or paste into a shell. Rendered that way, a hyphen
    # may stand only inside a word, and never in a program's name: options,
    # dates and command names must be written "\-". The first and last lines
    # are the page's header and footer (the page's date).
    hyphens=$(sed '/^\.TH /a .char - \\[hy]' "$page" | groff -Tutf8 -man -rLL=100n -P-cbu 2>/dev/null)
    check "$name: options, dates and names are typed with \\-" \
        sh -c '! sed "1d;\$d" | LC_ALL=C.UTF-8 grep -P "(?<!\\p{L})\\x{2010}|\\x{2010}(?!\\p{L})|orvenda\\x{2010}info" >&2' <<<"$hyphens"

    # Each example: a "$ " command line, then what it prints, up to a blank
    # line; blanks at the ends of lines are not shown.
    [ "$name" = orvenda-info.1 ] && [ -n "${ORVENDA_INFO:-}" ] || continue
    examples=$WORK/examples
    sed -n '/^ESEMPI$/,/^[^ ]/{/^       /s/^       //p; /^$/p}' <<<"$hyphens" >"$examples"
    count=0
    while IFS= read -r line; do
        [[ $line == '$ '* ]] || continue
        command=${line#\$ }
        expected=$(awk -v c="$line" 'found && (/^$/ || /^\$ /) { exit } found { print } $0 == c { found = 1 }' "$examples")
        # In a home of their own: no saved place changes what they print,
        # and the calendar program's import stays in the test's folder.
        seen=$(cd "$WORK" && PATH="$(dirname "$ORVENDA_INFO"):$PATH" HOME="$WORK/home" \
               env -u LC_ALL -u LC_TIME -u LANGUAGE -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
               sh -c "$command" 2>&1 | sed 's/ *$//') || true   # the last one fails on purpose
        check "$name: the example '$command' prints what the page shows" test "$seen" = "$expected"
        count=$((count + 1))
    done <"$examples"
    check "$name: has examples" test "$count" -ge 3
done
