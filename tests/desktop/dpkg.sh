#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# dpkg installs the package into a throwaway root with a database of its own,
# the installed orvenda-info runs, and dpkg removes every file it put there.
# usage: dpkg.sh <build dir>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/deb.sh"

make_deb "$1"
root=$WORK/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/updates" "$admin/info" "$root/usr"
: >"$admin/status"
# The root's empty database knows none of the libraries the package needs;
# the program runs on the machine's own ones. The package has no maintainer
# scripts, so nothing needs to run inside the root.
dpkg_root() {
    dpkg --root="$root" --admindir="$admin" --log=/dev/null --force-not-root \
         --force-depends --force-script-chrootless "$@"
}

check "dpkg -i installs the package" dpkg_root -i "$deb"
check "dpkg lists it as installed" \
    test "$(dpkg-query --admindir="$admin" -W -f='${Status}' orvenda)" = "install ok installed"
status=0
out=$("$root/usr/bin/orvenda-info" 2005-04-02 2>&1) || status=$?
echo "$out"
check "the installed orvenda-info ends well" test "$status" -eq 0
check "it prints the moon's phase of 2 April 2005" grep -qx 'phase=4.709448948392' <<<"$out"
check "man finds and renders the installed page" \
    test -n "$(MANPATH="$root/usr/share/man" MANWIDTH=80 man --warnings -E UTF-8 orvenda-info 2>&1 | grep -x 'SINTESI')"

check "dpkg -r removes the package" dpkg_root -r orvenda
# dpkg takes away the folders it made and left empty, /usr itself included.
left=$(find "$root/usr" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || echo "$left" >&2
check "nothing is left under /usr" test -z "$left"
check "dpkg no longer lists the package" \
    test "$(dpkg-query --admindir="$admin" -W -f='${Status}' orvenda 2>/dev/null || true)" != "install ok installed"
