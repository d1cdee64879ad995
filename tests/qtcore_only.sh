#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What is built on Qt Core alone stays so.
#
# usage: qtcore_only.sh headers <Qt include dirs, ';'-separated> <folder>...
#            no source file in the folders includes a header of Qt Gui or Qt
#            Widgets, by its class name (<QImage>) or its module (<QtGui/...>);
#            the headers are those in the include dirs whose name ends in
#            /QtGui or /QtWidgets
#        qtcore_only.sh program <program>
#            the program loads neither libQt6Gui nor libQt6Widgets
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case "${1:-}" in
headers)
    dirs=$2
    shift 2
    modules=
    old_ifs=$IFS
    IFS=';'
    for dir in $dirs; do
        case "$dir" in
        */QtGui | */QtWidgets) modules="$modules $dir" ;;
        esac
    done
    IFS=$old_ifs
    [ -n "$modules" ] || fail "no Qt Gui or Qt Widgets include folder among '$dirs'"
    found=0
    for file in $(find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
        for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p' "$file"); do
            case "$header" in
            QtGui/* | QtWidgets/*)
                echo "$file includes <$header>" >&2
                found=1
                continue
                ;;
            esac
            for module in $modules; do
                if [ -e "$module/$header" ]; then
                    echo "$file includes <$header>, from $(basename "$module")" >&2
                    found=1
                fi
            done
        done
    done
    [ "$found" -eq 0 ] || fail "Qt Gui or Qt Widgets headers included where Qt Core alone is allowed"
    echo "ok: no Qt Gui or Qt Widgets header in $*"
    ;;
program)
    [ -x "$2" ] || fail "'$2' is no program"
    libraries=$(ldd "$2") || fail "ldd $2"
    echo "$libraries" | grep -q 'libQt6Core\.so' || fail "ldd shows no libQt6Core for $2; is it the Qt program?"
    if echo "$libraries" | grep -E 'libQt6(Gui|Widgets)\.so' >&2; then
        fail "$(basename "$2") loads Qt Gui or Qt Widgets"
    fi
    echo "ok: $(basename "$2") loads Qt Core and neither Qt Gui nor Qt Widgets"
    ;;
*)
    fail "usage: qtcore_only.sh headers <dirs> <folder>... | program <program>"
    ;;
esac
