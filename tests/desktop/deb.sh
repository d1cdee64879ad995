# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make_deb <build dir>: makes the Debian package with CPack from the build
# tree into the work folder and sets deb to its path. Sourced after lib.sh.
make_deb() {
    (cd "$WORK" && cpack -G DEB --config "$1/CPackConfig.cmake" -B "$WORK/out") >"$WORK/cpack.log" 2>&1 ||
        { cat "$WORK/cpack.log" >&2; fail "cpack -G DEB"; }
    local debs=("$WORK"/out/*.deb)
    check "cpack made one package" test "${#debs[@]}" -eq 1 -a -f "${debs[0]}"
    deb=${debs[0]}
}
