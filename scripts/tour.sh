#!/usr/bin/env bash
# The screenshot tour, remade whole by one command: every stop of docs/tour/stops.txt played in
# a game of its own (headless, on a fresh save that docs/tour/prelude.zz sets up), its picture
# written to docs/tour/NAME.png and the page docs/tour.md written from the same list.
#   scripts/tour.sh [--zuzu EXE] [--out DIR]
# Without --zuzu it builds the game (scripts/build.sh build) and uses build/zuzu. --out writes
# DIR/tour/*.png and DIR/tour.md instead of docs/ (the test does, to keep docs/ untouched).
# Exit status 0 every stop taken; 1 a stop's script failed (each failure is named, and neither
# the pictures nor the page are replaced).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zuzu="" out="$root/docs"
while [ $# -gt 0 ]; do
  case $1 in
    --zuzu) zuzu=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: scripts/tour.sh [--zuzu EXE] [--out DIR]" >&2; exit 2 ;;
  esac
done
if [ -z "$zuzu" ]; then
  "$root/scripts/build.sh" "$root/build" >/dev/null
  zuzu=$root/build/zuzu
fi
stops=$root/docs/tour/stops.txt prelude=$root/docs/tour/prelude.zz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One script per stop: the prelude, the stop's commands one a line, the screenshot.
names=()
while IFS='|' read -r name caption commands; do
  name=$(echo "$name" | xargs)
  case "$name" in '' | '#'*) continue ;; esac
  [[ "$name" =~ ^[a-z0-9-]+$ ]] || { echo "tour: $stops: the name '$name' is not a-z, 0-9 and -"; exit 2; }
  names+=("$name")
  mkdir -p "$work/$name/data"
  {
    cat "$prelude"
    sed 's/ ; /\n/g' <<<"$commands" | sed 's/^ *//; s/ *$//'
    echo "screenshot $work/$name/$name.png"
  } >"$work/$name/script.zz"
  sed "s/^ *//; s/ *$//" <<<"$caption" >"$work/$name/caption"
done <"$stops"
[ ${#names[@]} -gt 0 ] || { echo "tour: no stops in $stops"; exit 2; }

# The stops are independent games: a few at a time.
run_stop() {
  local dir=$1
  if ! "$zuzu" --headless --seed 1 --data-dir "$dir/data" --script "$dir/script.zz" >"$dir/out" 2>"$dir/err" ||
    [ ! -s "$dir/$(basename "$dir").png" ]; then
    echo "tour: the stop $(basename "$dir") failed:"; grep -v '"ok":true' "$dir/out" | tail -5; tail -5 "$dir/err"
    return 1
  fi
}
export -f run_stop
export zuzu
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
printf '%s\n' "${names[@]}" | sed "s#^#$work/#" | xargs -P "$jobs" -I{} bash -c 'run_stop {}' ||
  { echo "tour: not written (a stop failed)"; exit 1; }

mkdir -p "$out/tour"
rm -f "$out"/tour/*.png
{
  echo "# A tour of Zuzu"
  echo
  echo "Every picture here is made by \`scripts/tour.sh\` from the list in"
  echo "[tour/stops.txt](tour/stops.txt): each stop is the real game, played headless by the automation"
  echo "runner on a fresh save, so the pictures are the game as it stands. Run it again after a"
  echo "change to the screens; add a line to the list for a new area or game."
  echo
  for name in "${names[@]}"; do
    cp "$work/$name/$name.png" "$out/tour/$name.png"
    caption=$(cat "$work/$name/caption")
    echo "## $caption"
    echo
    echo "![$caption](tour/$name.png)"
    echo
  done
} >"$out/tour.md"
echo "tour: ${#names[@]} pictures in $out/tour/, the page $out/tour.md"
