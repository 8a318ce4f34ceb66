#!/usr/bin/env bash
# The window opens where the player left it: a game moved and sized with xdotool, then killed
# (no quit to save anything at), opens again at that place and size; a remembered place that
# is on no display now (a monitor unplugged) opens centred instead, at the remembered size.
# Skipped (77) without a display or without xdotool.
set -euo pipefail
zuzu=$1; script=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup.sh --tests): skipped"; exit 77; }
data=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$data"' EXIT
start() {
  "$zuzu" --data-dir "$data" --seed 1 --script "$script" >"$data/out" 2>"$data/err" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  [ -n "$wid" ] || { echo "the game's window did not appear"; cat "$data/err"; exit 1; }
  sleep 1
}
geometry() { xdotool getwindowgeometry --shell "$wid" | tr '\n' ' '; }
stop() { kill -9 "$pid"; wait "$pid" 2>/dev/null || true; pid=; }
status=0

start
xdotool windowsize "$wid" 480 800
xdotool windowmove "$wid" 200 100
sleep 1.5
stop
echo "window.txt after a kill: $(tr '\n' ' ' < "$data/window.txt")"
grep -qx "x 200" "$data/window.txt" && grep -qx "y 100" "$data/window.txt" &&
  grep -qx "width 480" "$data/window.txt" && grep -qx "height 800" "$data/window.txt" ||
  { echo "FAIL: the place was not written before the kill"; status=1; }

start
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "opened again at: $(geometry)"
[ "$X" = 200 ] && [ "$Y" = 100 ] && [ "$WIDTH" = 480 ] && [ "$HEIGHT" = 800 ] ||
  { echo "FAIL: the window did not open where it was left"; status=1; }
stop

# Off every display: centred at the remembered size.
printf 'x 9000\ny -4000\nwidth 480\nheight 800\nfullscreen 0\n' > "$data/window.txt"
start
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "a place off the displays opened at: $(geometry)"
screen=$(xdotool getdisplaygeometry)
sw=${screen% *}; sh=${screen#* }
cx=$(( (sw - 480) / 2 )); cy=$(( (sh - 800) / 2 ))
[ "$WIDTH" = 480 ] && [ "$HEIGHT" = 800 ] && [ $(( X - cx )) -le 2 ] && [ $(( cx - X )) -le 2 ] &&
  [ $(( Y - cy )) -le 2 ] && [ $(( cy - Y )) -le 2 ] ||
  { echo "FAIL: expected the window centred at $cx,$cy"; status=1; }
stop
exit $status
