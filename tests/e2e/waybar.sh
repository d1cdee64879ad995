#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvenda developers
# SPDX-License-Identifier: GPL-3.0-or-later

# orvenda-info in a real status bar: Debian's waybar under a headless sway
# (pixman renderer, no input devices), its custom module running
# `orvenda-info --barra --segui` with "return-type": "json" on Christmas Day
# 2026, a holiday, whose class the style sheet paints red. A second bar at
# the bottom of the same screen shows, through the same kind of module and
# the same style, the text that the line must show, given here by hand:
# a screenshot (grim) in which the top bar's pixels equal the bottom bar's
# shows that waybar read the module's text and its class from the program.
# The bottom bar alone is no proof of anything, so the test also asks that it
# shows red text at all. When waybar goes away, the program ends by itself.
#
# sway will not run as root ("Unable to drop root"): as root, the compositor,
# the bar and grim run as nobody, with a runtime folder of their own.
source "$(dirname "$0")/lib.sh"

INFO=${ORVENDA_INFO:?path of the built orvenda-info}
FAKETIME_LIB=${FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1}
for tool in sway waybar grim compare; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages sway, waybar, grim, imagemagick)"
done

WAYBAR_PID=
at_exit '[ -z "$WAYBAR_PID" ] || kill "$WAYBAR_PID"'

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 755 "$WORK"
mkdir -m 700 "$WORK/run" "$WORK/home"
[ "$(id -u)" -eq 0 ] && chown 65534:65534 "$WORK/run" "$WORK/home"
# The build tree may lie where nobody cannot read; the program links only
# system libraries besides its own static ones.
install -m 755 "$INFO" "$WORK/orvenda-info"

# A clean environment; a sanitizer build's options (lib.sh) pass through to
# the program that waybar starts.
user_env=(env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS})

cat >"$WORK/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 mode 800x600 position 0 0 bg #202020 solid_color
CONF
"${as_user[@]}" "${user_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
at_exit "kill $!"
socket=
sway_socket() {
    socket=$(cd "$WORK/run" 2>/dev/null && ls wayland-? 2>/dev/null | head -n 1 || true)
    [ -n "$socket" ]
}
wait_until 10 "sway did not start" sway_socket
echo "ok: sway runs on $socket"

# The module as the README gives it, on a faked clock; the reference module
# prints the expected line once and ends.
cat >"$WORK/waybar.json" <<JSON
[
  {
    "name": "orvenda", "layer": "top", "position": "top", "height": 30,
    "modules-left": ["custom/orvenda"],
    "custom/orvenda": {
      "exec": "env LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 TZ=Europe/Rome FAKETIME='@2026-12-25 12:00:00' LD_PRELOAD=$FAKETIME_LIB $WORK/orvenda-info --barra --segui",
      "return-type": "json"
    }
  },
  {
    "name": "reference", "layer": "top", "position": "bottom", "height": 30,
    "modules-left": ["custom/reference"],
    "custom/reference": {
      "exec": "echo '{\"text\": \"ven 25 dic · sett. 52\", \"class\": \"festa\"}'",
      "return-type": "json"
    }
  }
]
JSON
cat >"$WORK/waybar.css" <<'CSS'
* { font-family: "DejaVu Sans"; font-size: 16px; border: none; border-radius: 0; min-height: 0; }
window#waybar { background: #000000; color: #ffffff; }
#custom-orvenda.festa, #custom-reference.festa { color: #ff0000; }
CSS
"${as_user[@]}" "${user_env[@]}" WAYLAND_DISPLAY="$socket" \
    waybar -c "$WORK/waybar.json" -s "$WORK/waybar.css" >"$WORK/app.log" 2>&1 &
WAYBAR_PID=$!

mkdir -m 777 "$WORK/shots"
# shot: the screen now, and its two bars as top.png and bottom.png.
shot() {
    "${as_user[@]}" "${user_env[@]}" WAYLAND_DISPLAY="$socket" grim "$WORK/shots/screen.png" ||
        fail "grim took no screenshot"
    convert "$WORK/shots/screen.png" -crop 800x30+0+0 +repage "$WORK/top.png"
    convert "$WORK/shots/screen.png" -crop 800x30+0+570 +repage "$WORK/bottom.png"
}
# Pixels of a picture that are clearly red: the holiday's text, its
# smoothed edges included.
red_pixels() {
    convert "$1" -fx 'r > 0.5 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%[fx:int(mean * w * h + 0.5)]' info:
}

# Waits up to 30 s for the two bars to match, with the reference's red text
# shown.
matched=
until=$((SECONDS + 30))
while [ "$SECONDS" -lt "$until" ]; do
    kill -0 "$WAYBAR_PID" 2>/dev/null || fail "waybar ended"
    shot
    if [ "$(red_pixels "$WORK/bottom.png")" -gt 100 ] &&
        [ "$(compare -metric AE "$WORK/top.png" "$WORK/bottom.png" null: 2>&1)" = 0 ]; then
        matched=yes
        break
    fi
    sleep 0.1
done
[ -n "$matched" ] || fail "the bar never showed 'ven 25 dic · sett. 52' in red"
echo "ok: the bar shows the line's text, in the holiday's colour ($(red_pixels "$WORK/top.png") red pixels)"

# The module's process, waybar's descendant, ends with the bar. Parents are
# read from /proc (the parent is the second field after the command's name,
# which may hold blanks).
descendants() {
    local stat pid
    for stat in /proc/[0-9]*/stat; do
        pid=${stat#/proc/}
        pid=${pid%/stat}
        [ "$(sed 's/^.*) //' "$stat" 2>/dev/null | cut -d ' ' -f 2)" = "$1" ] || continue
        echo "$pid"
        descendants "$pid"
    done
}
follower=
for pid in $(descendants "$WAYBAR_PID"); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$WORK/orvenda-info" ] && follower=$pid
done
[ -n "$follower" ] || fail "no orvenda-info runs under waybar"
kill "$WAYBAR_PID"
wait "$WAYBAR_PID" 2>/dev/null || true
WAYBAR_PID=
wait_until 10 "orvenda-info ends when the bar goes away" test ! -e "/proc/$follower"
echo "ok: orvenda-info ends when the bar goes away"
