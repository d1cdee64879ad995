#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metadata passes appstreamcli's pedantic check, as the build
# writes it without a screenshot address and as it would with one: no error,
# warning or note, and of the pedantic remarks only the one about the
# upper-case letters of the fixed id org.orvenda.Orvenda.
# usage: appstream.sh <built metainfo> <metainfo template>
source "$(dirname "$0")/lib.sh"

# pedantic_clean <file>: validates the file; true when it passes and says
# nothing beyond the allowed remark.
pedantic_clean() {
    local out status=0
    out=$(appstreamcli validate --pedantic --no-net --no-color "$1" 2>&1) || status=$?
    echo "$out"
    [ "$status" -eq 0 ] || return 1
    ! grep -E '^[A-Z]: ' <<<"$out" | grep -Ev '^P: [^ ]+ cid-contains-uppercase-letter ' | grep -q .
}

check "the built metadata passes the pedantic check" pedantic_clean "$1"
check "it has no screenshot without an address" test -z "$(grep -F '<screenshot' "$1" || true)"

# The address is one that can never be a real host (.invalid, RFC 2606); the
# check makes no network request.
sed 's|@ORVENDA_SCREENSHOT_URL@|https://screenshots.invalid/main-window.png|' "$2" >"$WORK/with-screenshot.xml"
check "with a screenshot address it passes the pedantic check too" pedantic_clean "$WORK/with-screenshot.xml"
check "and names the screenshot" grep -q '<image type="source" width="423" height="345">https://' "$WORK/with-screenshot.xml"
check "the screenshot's stated size is that of docs/main-window.png" \
    test "$(png_size "$(dirname "$0")/../../docs/main-window.png")" = "423 345"
