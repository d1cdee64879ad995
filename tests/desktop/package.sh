#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package CPack makes from the build tree: named orvenda, with its
# library dependencies, every file in its place under /usr once unpacked into
# a throwaway root, and the unpacked programs working there.
# usage: package.sh <build dir> <version> <program>...
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/deb.sh"

build=$1 version=$2; shift 2

make_deb "$build"
check "the package is orvenda" test "$(dpkg-deb -f "$deb" Package)" = orvenda
check "its version is the project's" test "$(dpkg-deb -f "$deb" Version)" = "$version"
check "it is built for this machine" test "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "it depends on the Qt widgets library" grep -Eq '(^|, )libqt6widgets6( |,|$)' <<<"$depends"
check "it depends on the C++ library" grep -Eq '(^|, )libstdc\+\+6( |,|$)' <<<"$depends"

dpkg-deb -x "$deb" "$WORK/root"
check_tree "$WORK/root" /usr "$@"
bin=$WORK/root/usr/bin
check "the program carries no library search path of its own" \
    test -z "$(readelf -d "$bin/orvenda" | grep -E 'R(UN)?PATH' || true)"

# The unpacked program starts on the offscreen platform, stays up and says
# nothing; there is no other sign of a good start to wait for.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$bin/orvenda" >"$WORK/orvenda.log" 2>&1 &
PIDS+=($!)
sleep 1
check "the unpacked orvenda is still running after a second" kill -0 "${PIDS[0]}"
kill "${PIDS[0]}"
wait "${PIDS[0]}" || true
cat "$WORK/orvenda.log"
check "it printed nothing" test ! -s "$WORK/orvenda.log"

if [ -e "$bin/orvenda-info" ]; then
    status=0
    out=$("$bin/orvenda-info" 2005-04-02 2>&1) || status=$?
    echo "$out"
    check "the unpacked orvenda-info ends well" test "$status" -eq 0
    check "it prints the moon's phase of 2 April 2005" grep -qx 'phase=4.709448948392' <<<"$out"
fi
