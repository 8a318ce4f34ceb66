#!/usr/bin/env bash
# One game per save. While one copy of the game runs on a data folder, a second copy on the
# same folder (headless, scripted) says so on standard error and leaves with status 3 without
# running a line of its script or touching the save; a copy on another folder runs as usual.
# A copy killed with SIGKILL leaves no stale lock: the next one starts. `zuzu --remind` runs
# beside a game in both orders, and a second reminder service still leaves at once.
set -euo pipefail
zuzu=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
data=$work/save
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/notify-send"
chmod +x "$work/bin/notify-send"
export DBUS_SESSION_BUS_ADDRESS=disabled: PATH="$work/bin:$PATH"

cat >"$work/setup.zz" <<'ZZ'
store int firstlaunchh 1
store int firsttimeenter 1
store int Coins 500
ZZ
"$zuzu" --headless --data-dir "$data" --script "$work/setup.zz" >/dev/null 2>&1

# The second copy would spend the same 500 coins on food a second time.
cat >"$work/buy.zz" <<'ZZ'
store int Coins 0
store int food_count_0 7
print store.int Coins
ZZ

# A playing game: headless without a script runs in real time until it is killed.
"$zuzu" --headless --data-dir "$data" >"$work/first.out" 2>"$work/first.err" &
first=$!
pids+=("$first")
for _ in $(seq 50); do grep -q "store: using" "$work/first.err" && break; sleep 0.1; done

set +e
out=$("$zuzu" --headless --data-dir "$data" --script "$work/buy.zz" 2>"$work/second.err")
status=$?
set -e
[ "$status" = 3 ] || { echo "a second copy on the same save: status $status, expected 3"; cat "$work/second.err"; exit 1; }
[ -z "$out" ] || { echo "the second copy ran its script: $out"; exit 1; }
grep -q "another copy of the game is running with the save in $data" "$work/second.err" ||
  { echo "the second copy did not say why it left:"; cat "$work/second.err"; exit 1; }
grep -q "store:" "$work/second.err" && { echo "the second copy opened the save:"; cat "$work/second.err"; exit 1; }
# The plain headless mode too.
set +e
"$zuzu" --headless --data-dir "$data" >/dev/null 2>&1
status=$?
set -e
[ "$status" = 3 ] || { echo "a second headless copy: status $status, expected 3"; exit 1; }
# Another save is another game.
"$zuzu" --headless --data-dir "$work/other" --script "$work/setup.zz" >/dev/null 2>&1 ||
  { echo "a copy on another save did not run: status $?"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first copy stopped"; cat "$work/first.err"; exit 1; }

# The reminder service beside the running game: it is a service of its own.
future=$(( $(date +%s) * 10000000 + 621355968000000000 + 365 * 86400 * 10000000 ))
kill -9 "$first"
wait "$first" 2>/dev/null || true
cat >"$work/check.zz" <<ZZ
expect store.int Coins == 500
expect store.has food_count_0 == false
store string remindDuekitchen "$future"
ZZ
"$zuzu" --headless --data-dir "$data" --script "$work/check.zz" >/dev/null 2>"$work/check.err" ||
  { echo "after a SIGKILL the save was changed by the second copy, or a stale lock stopped this one:"; cat "$work/check.err"; exit 1; }
"$zuzu" --remind --data-dir "$data" >/dev/null 2>&1 &
remind=$!
pids+=("$remind")
sleep 0.5
kill -0 "$remind" 2>/dev/null || { echo "the reminder service did not wait for its reminder"; exit 1; }
# A game started while the reminders wait: it runs (and drops what is pending, as it should).
cat >"$work/game.zz" <<'ZZ'
start
frames 2
expect store.has remindDuekitchen == false
ZZ
"$zuzu" --headless --data-dir "$data" --script "$work/game.zz" >/dev/null 2>"$work/game.err" ||
  { echo "a game beside the reminder service: status $?"; cat "$work/game.err"; exit 1; }
# And a reminder service started beside a running game is not refused as a second game.
"$zuzu" --headless --data-dir "$data" >/dev/null 2>&1 &
game=$!
pids+=("$game")
sleep 1
set +e
timeout 5 "$zuzu" --remind --data-dir "$data" >/dev/null 2>&1
status=$?
set -e
[ "$status" = 0 ] || { echo "the reminder service beside a running game: status $status"; exit 1; }
echo "ok"
