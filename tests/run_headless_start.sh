#!/usr/bin/env bash
# `zuzu --headless` without a script: a new save says that its first launch wants a window or a
# script and exits with status 1; a returning save prints its real meters.
set -euo pipefail
zuzu=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

set +e
out=$(timeout 20 "$zuzu" --headless --data-dir "$data" 2>&1)
status=$?
set -e
[ "$status" = 1 ] || { echo "a new save: exit status $status, expected 1"; echo "$out"; exit 1; }
grep -q "first launch" <<<"$out" || { echo "a new save: no message about the first launch"; echo "$out"; exit 1; }

# A returning player: the house once, quit, then the plain headless run.
script=$data/returning.zz
cat >"$script" <<'ZZ'
store int firstlaunchh 1
store int firsttimeenter 1
store int isBrushTeeth 1
store float happyvalue 70
store float kitchenvalue 60
store float wcvalue 50
store float sleepvalue 40
store float beautyvalue 30
start Main
wait 1
quit
ZZ
"$zuzu" --headless --data-dir "$data" --script "$script" >/dev/null 2>&1
set +e
out=$(timeout 4 "$zuzu" --headless --data-dir "$data" 2>/dev/null)
set -e
line=$(grep -m1 "happiness" <<<"$out" || true)
[ -n "$line" ] || { echo "a returning save printed no meters"; exit 1; }
# The values the save holds, each run down by at most a few tenths.
values=$(sed -E 's/.*happiness +([0-9.]+) +hunger +([0-9.]+) +toilet +([0-9.]+) +sleep +([0-9.]+) +beauty +([0-9.]+).*/\1 \2 \3 \4 \5/' <<<"$line")
awk '{ if ($1 < 69 || $1 > 70 || $2 < 59 || $2 > 60 || $3 < 49 || $3 > 50 || $4 < 39 || $4 > 40 || $5 < 29 || $5 > 30) exit 1 }' <<<"$values" ||
  { echo "a returning save printed wrong meters: $line"; exit 1; }
# A folder given as the script is a wrong command line (status 2), not an empty script that
# passes; so is a script that cannot be read.
for wrong in "$data" "$data/no-such-script.zz"; do
  set +e
  "$zuzu" --headless --data-dir "$data" --script "$wrong" >/dev/null 2>"$data/wrong.err"
  status=$?
  set -e
  [ "$status" = 2 ] || { echo "--script $wrong: status $status, expected 2"; exit 1; }
  grep -q "$wrong" "$data/wrong.err" || { echo "--script $wrong: the script was not named"; exit 1; }
done
echo "ok: $line"
