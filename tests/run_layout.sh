#!/usr/bin/env bash
# Runs a layout script once in each shipped language: tests/run_layout.sh ZUZU SCRIPT [SHOTS_DIR]
# Each run starts with the language stored and the intended overlaps of
# tests/layout/intended_overlaps.zz declared; a screenshot /tmp/layout/NAME.png of the script
# is written as SHOTS_DIR/NAME-LANG.png (a private folder when none is given), to look at.
set -euo pipefail
zuzu=$1; script=$2; shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$shots" ] || shots=$work/shots
mkdir -p "$shots"
status=0
for lang in en de fr es it; do
  mkdir -p "$work/$lang"
  {
    echo "store string Language \"local_$lang\""
    cat "$here/layout/intended_overlaps.zz"
    sed "s#/tmp/layout/\([^ ]*\)\.png#$shots/\1-$lang.png#g" "$script"
  } > "$work/$lang/script.zz"
  if ! "$zuzu" --headless --data-dir "$work/$lang" --seed 1 --script "$work/$lang/script.zz" > "$work/$lang/out" 2> "$work/$lang/err"; then
    status=1
    echo "== $lang: $(basename "$script")"
    grep '"ok":false' "$work/$lang/out" || tail -5 "$work/$lang/err"
  fi
done
exit $status
