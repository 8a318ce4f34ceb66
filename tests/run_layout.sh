#!/usr/bin/env bash
# Runs a layout script once in each shipped language at each of the player's text sizes:
# tests/run_layout.sh ZUZU SCRIPT [SHOTS_DIR] [SIZES]
# Each run starts with the language and the text size (0 as drawn, 1 large, 2 largest; SIZES
# defaults to all three) stored and the intended overlaps of tests/layout/intended_overlaps.zz
# declared; a screenshot /tmp/layout/NAME.png of the script is written as
# SHOTS_DIR/NAME-LANG.png at size 0 and NAME-LANG-textN.png at size N (a private folder when
# no SHOTS_DIR is given), to look at.
set -euo pipefail
zuzu=$1; script=$2; shots=${3:-}; sizes=${4:-0 1 2}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$shots" ] || shots=$work/shots
mkdir -p "$shots"
status=0
for size in $sizes; do
  suffix=; [ "$size" = 0 ] || suffix=-text$size
  for lang in en de fr es it; do
    run=$work/$lang$suffix
    mkdir -p "$run"
    {
      echo "store string Language \"local_$lang\""
      echo "store int TextSize $size"
      cat "$here/layout/intended_overlaps.zz"
      sed "s#/tmp/layout/\([^ ]*\)\.png#$shots/\1-$lang$suffix.png#g" "$script"
    } > "$run/script.zz"
    if ! "$zuzu" --headless --data-dir "$run" --seed 1 --script "$run/script.zz" > "$run/out" 2> "$run/err"; then
      status=1
      echo "== $lang, text size $size: $(basename "$script")"
      grep '"ok":false' "$run/out" || tail -5 "$run/err"
    fi
  done
done
exit $status
