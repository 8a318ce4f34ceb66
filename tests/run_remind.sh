#!/usr/bin/env bash
# `zuzu --remind`: after a quit with the reminders on, the reminders already due are shown at
# once (a desktop notification, or a line of output where the machine has no notification
# service) with the pet's name, in the player's language, each once, and the mode exits; one due later keeps it waiting,
# and it leaves that one pending; a second one for the same save leaves at once. A data folder
# where no game was played exits at once.
set -euo pipefail
zuzu=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# No session bus, and a notify-send that finds no notification service: the reminders come
# as lines of output, which this can read. (The notifier's other two ways need a desktop.)
mkdir "$data/bin"
printf '#!/bin/sh\nexit 1\n' >"$data/bin/notify-send"
chmod +x "$data/bin/notify-send"
export DBUS_SESSION_BUS_ADDRESS=disabled: PATH="$data/bin:$PATH"

timeout 10 "$zuzu" --remind --data-dir "$data/none" || { echo "an empty data folder: status $?"; exit 1; }

# The clock of a script is settable: a quit on 5 March 2026 left due times long past.
cat >"$data/quit.zz" <<'ZZ'
clock 2026-03-05T10:00:00 +01:00
store int firstlaunchh 1
store int firsttimeenter 1
store string Name "Momo"
store string Language "local_de"
store float kitchenvalue 25
start Main
wait 0.5
quit
ZZ
/usr/bin/env "$zuzu" --headless --data-dir "$data" --script "$data/quit.zz" >/dev/null 2>&1
out=$(timeout 10 "$zuzu" --remind --data-dir "$data" 2>/dev/null) || { echo "past reminders: status $?"; exit 1; }
n=$(grep -c "^reminder: Momo: " <<<"$out" || true)
[ "$n" = 4 ] || { echo "past reminders: $n lines, expected 4:"; echo "$out"; exit 1; }
grep -q "^reminder: Momo: Mein Bauch knurrt" <<<"$out" || { echo "not in the player's language:"; echo "$out"; exit 1; }
out=$(timeout 10 "$zuzu" --remind --data-dir "$data" 2>/dev/null)
[ -z "$out" ] || { echo "a reminder was shown twice:"; echo "$out"; exit 1; }

# One due in a year: the mode waits for it (stopped here by the timeout) and keeps it pending.
future=$(( $(date +%s) * 10000000 + 621355968000000000 + 365 * 86400 * 10000000 ))
cat >"$data/future.zz" <<ZZ
store string remindDuekitchen "$future"
print store.string remindDuekitchen
ZZ
/usr/bin/env "$zuzu" --headless --data-dir "$data" --script "$data/future.zz" >/dev/null 2>&1
set +e
out=$(timeout 2 "$zuzu" --remind --data-dir "$data" 2>/dev/null)
status=$?
set -e
[ "$status" = 124 ] || { echo "a future reminder: status $status, expected to be still waiting"; exit 1; }
[ -z "$out" ] || { echo "a future reminder was shown early: $out"; exit 1; }
# While one waits, a second one for the same save leaves at once: no reminder comes twice.
"$zuzu" --remind --data-dir "$data" >/dev/null 2>&1 &
first=$!
sleep 0.5
timeout 5 "$zuzu" --remind --data-dir "$data" >/dev/null 2>&1 || { echo "a second reminder service: status $?"; kill "$first"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first reminder service did not wait"; exit 1; }
kill "$first"
wait "$first" 2>/dev/null || true

cat >"$data/check.zz" <<'ZZ'
expect store.has remindDuekitchen == true
ZZ
/usr/bin/env "$zuzu" --headless --data-dir "$data" --script "$data/check.zz" >/dev/null 2>&1 ||
  { echo "the future reminder is no longer pending"; exit 1; }
echo "ok"
