#!/usr/bin/env bash
# Renders a screenshot script and compares each of its screenshots with the reference of the
# same name: tests/run_screenshot_compare.sh ZUZU IMAGE_DIFF SCRIPT MODE REF_DIR [PREFIX [SKIP...]]
# MODE is headless or window (window needs DISPLAY; without it the test is skipped, exit 77).
# The script's screenshots go to /tmp/...; they are written into a private folder instead,
# and a screenshot NAME.png is compared with REF_DIR/PREFIXNAME.png where that exists, unless
# NAME.png is among the SKIP names. PREFIX "-" means none.
set -euo pipefail
zuzu=$1; diff=$2; script=$3; mode=$4; refs=$5; prefix=${6:--}
[ "$prefix" = - ] && prefix=
skip=" ${*:7} "
flags=(--headless)
if [ "$mode" = window ]; then
  [ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
  flags=()
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
sed "s#/tmp/#$work/shots/#g" "$script" > "$work/script.zz"
grep -o "$work/shots/[^ ]*\.png" "$work/script.zz" | xargs -n1 dirname | sort -u | xargs mkdir -p
"$zuzu" "${flags[@]}" --data-dir "$work/data" --seed 1 --script "$work/script.zz" > "$work/out.txt"
status=0 compared=0
while read -r shot; do
  ref="$refs/$prefix$(basename "$shot")"
  [ -f "$ref" ] || continue
  case "$skip" in *" $(basename "$shot") "*) echo "$(basename "$shot"): not compared"; continue ;; esac
  compared=$((compared + 1))
  "$diff" "$shot" "$ref" || status=1
done < <(grep -o "$work/shots/[^ ]*\.png" "$work/script.zz" | awk '!seen[$0]++')
[ "$compared" -gt 0 ] || { echo "no screenshot of $script has a reference in $refs"; exit 1; }
exit $status
