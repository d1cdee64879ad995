# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of the desktop tests: a throwaway work folder, checks that stop
# at the first failure and say which, and the check of an installed tree.
# Sourced by each test script.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../shared/checks.sh"

WORK=$(mktemp -d)
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

APP_ID=org.orvenda.Orvenda

# png_size <file>: "width height" from the PNG header, or nothing for a file
# that is no PNG.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -v -tu1 -N24 "$1" | tr -s ' \n' '  ')
    [ "${#bytes[@]}" -eq 24 ] || return 0
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 0
    echo "$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))" \
         "$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))"
}

# desktop_key <file> <key>: the value of a key of the [Desktop Entry] group.
desktop_key() {
    awk -F= -v key="$2" '/^\[/ { group = $0 } group == "[Desktop Entry]" && $1 == key { print substr($0, length(key) + 2); exit }' "$1"
}

# no_findings <command...>: runs the command; true when it succeeds and
# reports no error or warning (a hint or a pedantic note is no finding).
no_findings() {
    local out
    out=$("$@" 2>&1) || { echo "$out" >&2; return 1; }
    if grep -Eqi '(^|[[:space:]])(error|warning)s?:|^[[:space:]]*[EW]:' <<<"$out"; then
        echo "$out" >&2
        return 1
    fi
}

# check_tree <root> <prefix> <program>...: the files installed into root under
# prefix are exactly the programs, the menu entry, the icons and the metadata,
# each in its freedesktop place; the entry and the metadata are valid and name
# a program and an icon that are there.
check_tree() {
    local root=$1 prefix=$2; shift 2
    local top=$root$prefix share=$root$prefix/share
    local expected=() program
    for program in "$@"; do
        expected+=("$prefix/bin/$program")
    done
    expected+=(
        "$prefix/share/applications/$APP_ID.desktop"
        "$prefix/share/icons/hicolor/16x16/apps/orvenda.png"
        "$prefix/share/icons/hicolor/32x32/apps/orvenda.png"
        "$prefix/share/icons/hicolor/scalable/apps/orvenda.svg"
        "$prefix/share/metainfo/$APP_ID.metainfo.xml"
        "$prefix/share/man/man1/orvenda.1.gz"
        "$prefix/share/man/man1/orvenda-info.1.gz"
        "$prefix/share/doc/orvenda/copyright"
        "$prefix/share/doc/orvenda/changelog.gz"
    )
    local want got
    want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
    got=$(cd "$root" && find . ! -type d | sed 's/^\.//' | LC_ALL=C sort)
    if [ "$want" != "$got" ]; then
        diff <(echo "$want") <(echo "$got") >&2 || true
        fail "the installed files are not the expected ones (< expected, > installed)"
    fi
    echo "ok: every file in its place under $prefix"

    for program in "$@"; do
        check "$program is an executable file" test -f "$top/bin/$program" -a -x "$top/bin/$program"
    done
    check "16 x 16 icon is a PNG of that size" test "$(png_size "$share/icons/hicolor/16x16/apps/orvenda.png")" = "16 16"
    check "32 x 32 icon is a PNG of that size" test "$(png_size "$share/icons/hicolor/32x32/apps/orvenda.png")" = "32 32"

    local entry=$share/applications/$APP_ID.desktop
    check "desktop-file-validate finds nothing wrong with the menu entry" no_findings desktop-file-validate "$entry"
    check "appstreamcli validates the metadata" \
        no_findings appstreamcli validate --no-net "$share/metainfo/$APP_ID.metainfo.xml"
    check "appstreamcli validates the installed tree (metadata and its menu entry together)" \
        no_findings appstreamcli validate-tree --no-net "$top"
    check "the entry starts a program that is installed" test -x "$top/bin/$(desktop_key "$entry" Exec)"
    check "the entry's icon is in the theme" test "$(desktop_key "$entry" Icon)" = orvenda
}
