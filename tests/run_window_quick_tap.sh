#!/usr/bin/env bash
# The name fields take a real X click, whose press and release arrive in one frame, and the
# typed keys after it: the game runs tests/xevents/name_fields.zz in its window under the
# display, and each time the script prints a field's rect this harness clicks the field's
# centre with xdotool and types "Kiki". Skipped (77) without a display or without xdotool.
set -euo pipefail
zuzu=$1; script=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup.sh --tests): skipped"; exit 77; }
data=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
"$zuzu" --data-dir "$data" --seed 1 --script "$script" >"$data/out" 2>"$data/err" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$wid" ] || { echo "the game's window did not appear"; cat "$data/err"; exit 1; }
done_fields=0
for field in IntroScene:Canvas/NamePanel/NameField Main:Overlay/SettingsPanel/Card/NameField; do
  line=
  for _ in $(seq 200); do
    line=$(grep -F "\"expr\":\"rect $field\"" "$data/out" || true)
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$line" ] || { echo "the script never showed $field"; cat "$data/out" "$data/err"; exit 1; }
  read -r x y w h < <(echo "$line" | sed 's/.*"value":\[\(.*\)\].*/\1/' | tr ',' ' ')
  cx=$(awk -v a="$x" -v b="$w" 'BEGIN { printf "%d", a + b / 2 }')
  cy=$(awk -v a="$y" -v b="$h" 'BEGIN { printf "%d", a + b / 2 }')
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool mousemove --window "$wid" "$cx" "$cy" click 1
  # Keys typed before the game has taken the click are not the field's: a build with the
  # sanitizers, beside other tests, can take most of a second to get there.
  sleep 1.2
  xdotool type --delay 60 Kiki
  done_fields=$((done_fields + 1))
done
status=0
wait "$pid" || status=$?
pid=
cat "$data/out"
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$data/err"; }
exit "$status"
