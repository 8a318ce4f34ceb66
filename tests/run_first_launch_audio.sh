#!/usr/bin/env bash
# A first launch recorded with --audio-out is heard where the player taps: the age picker's
# buttons click, the introduction plays its music. Prints the loudness of every second of the
# recording (RMS in dB, one JSON line) and fails when a second the script names is silent.
#   run_first_launch_audio.sh ZUZU SCRIPT headless|window "S0 S1 ..." [SECONDS]
# S are the seconds (from the launch) that must be heard; SECONDS is how much to measure (60).
# A window run without a display is skipped (exit 77).
set -euo pipefail
zuzu=$1; script=$2; mode=$3; heard=$4; seconds=${5:-60}
command -v sox >/dev/null || { echo "sox is missing: scripts/setup.sh --tests installs it"; exit 1; }
flags=(--headless)
if [ "$mode" = window ]; then
  [ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
  flags=()
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$zuzu" "${flags[@]}" --data-dir "$data" --seed 1 --audio-out "$data/out.wav" --script "$script" >"$data/log" 2>&1 ||
  { cat "$data/log"; echo "the script failed"; exit 1; }
length=$(sox --i -D "$data/out.wav")
# Silence is -inf; a click or a quiet pad is far above -60 dB.
floor=-60
levels=()
for ((s = 0; s < seconds; s++)); do
  if awk -v s="$s" -v l="$length" 'BEGIN { exit !(s + 1 <= l + 0.001) }'; then
    rms=$(sox "$data/out.wav" -n trim "$s" 1 stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
    levels+=("$(awk -v r="$rms" 'BEGIN { if (r <= 0) print "-inf"; else printf "%.1f", 20 * log(r) / log(10) }')")
  else
    levels+=("null")
  fi
done
json=$(printf '%s,' "${levels[@]}" | sed 's/-inf/"-inf"/g; s/,$//')
echo "{\"recording_s\":$length,\"rms_db_per_second\":[$json]}"
status=0
for s in $heard; do
  level=${levels[$s]}
  if [ "$level" = null ] || [ "$level" = -inf ] || awk -v l="$level" -v f="$floor" 'BEGIN { exit !(l < f) }'; then
    echo "second $s of the first launch is silent ($level dB, below $floor dB)"
    status=1
  fi
done
exit $status
