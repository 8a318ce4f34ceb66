#!/usr/bin/env bash
# Every desktop shortcut and the keyboard-only path with real X key events: the game runs
# tests/xevents/desk_keys.zz in its window under the display; each time the script prints a
# step's name, this harness presses that step's keys with xdotool (or moves the X focus away
# from the window and back), and the script checks what they did. Skipped (77) without a
# display or without xdotool.
set -euo pipefail
zuzu=$1; script=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup.sh --tests): skipped"; exit 77; }
data=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT
export XDG_PICTURES_DIR="$data/Pictures"
"$zuzu" --data-dir "$data" --seed 1 --pause-without-focus yes --script "$script" >"$data/out" 2>"$data/err" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$wid" ] || { echo "the game's window did not appear"; cat "$data/err"; exit 1; }
root=$(xdotool search --maxdepth 0 "" | head -1)
keys() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; for k in "$@"; do xdotool key --window "$wid" --delay 150 "$k"; sleep 0.25; done; }
for step in rooms mute fullscreen windowed photo escape tab trap close blur refocus; do
  line=
  for _ in $(seq 300); do
    line=$(grep -F "\"expr\":\"store.string DeskStep\",\"value\":\"$step\"" "$data/out" || true)
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$line" ] || { echo "the script never reached the step $step"; cat "$data/out" "$data/err"; exit 1; }
  case $step in
    rooms) keys 4 ;;
    mute) keys m ;;
    fullscreen|windowed) keys F11 ;;
    photo) keys F12 ;;
    escape) keys Escape ;;
    tab) keys Tab Tab Tab Tab Return; sleep 0.8; keys Tab ;;
    trap) keys shift+Tab ;;
    close) keys Return ;;
    # The X focus to the root window: the game's window loses it as it would to another window.
    blur) xdotool windowfocus "$root" ;;
    refocus) xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" ;;
  esac
done
status=0
wait "$pid" || status=$?
pid=
cat "$data/out"
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$data/err"; }
exit "$status"
