#!/usr/bin/env bash
# The screenshot tour still runs whole: every stop of docs/tour/stops.txt plays and takes its
# picture, and the committed docs/tour.md is the page that list makes (a stop added, renamed
# or re-captioned without running scripts/tour.sh fails here). The pictures go to a private
# folder; docs/ is not touched.
# tests/run_tour.sh ZUZU SOURCE_DIR
set -euo pipefail
zuzu=$1 src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$src/scripts/tour.sh" --zuzu "$zuzu" --out "$out"
status=0
diff -u "$src/docs/tour.md" "$out/tour.md" || { echo "docs/tour.md is stale: run scripts/tour.sh"; status=1; }
for png in "$out"/tour/*.png; do
  [ -f "$src/docs/tour/$(basename "$png")" ] || { echo "docs/tour/$(basename "$png") is missing: run scripts/tour.sh"; status=1; }
done
exit $status
