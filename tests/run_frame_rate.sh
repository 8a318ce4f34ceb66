#!/usr/bin/env bash
# The game's time does not depend on the frame rate: tests/desk/frame_rate.zz runs headless at
# --max-fps 30 and at 60, and every value it prints (the five meters, the timers) must agree
# within a hundredth; the cap itself must be the one asked for.
set -euo pipefail
zuzu=$1; script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for fps in 30 60; do
  mkdir -p "$work/$fps"
  "$zuzu" --headless --data-dir "$work/$fps" --seed 1 --max-fps "$fps" --script "$script" > "$work/out$fps" 2> "$work/err$fps" ||
    { echo "the run at $fps frames a second failed"; cat "$work/out$fps" "$work/err$fps"; exit 1; }
done
python3 - "$work/out30" "$work/out60" <<'PY'
import json, sys
a = [json.loads(l) for l in open(sys.argv[1]) if '"expr"' in l]
b = [json.loads(l) for l in open(sys.argv[2]) if '"expr"' in l]
assert len(a) == len(b) and a, "the two runs printed different lines"
bad = 0
for x, y in zip(a, b):
    e, va, vb = x["expr"], x["value"], y["value"]
    if e == "window.maxfps":
        ok = (va, vb) == (30, 60)
    elif isinstance(va, (int, float)) and isinstance(vb, (int, float)):
        ok = abs(va - vb) <= 0.01
    else:
        ok = va == vb
    print(("ok  " if ok else "BAD ") + f"{e}: {va} at 30 fps, {vb} at 60 fps")
    bad += not ok
sys.exit(1 if bad else 0)
PY
