#!/usr/bin/env bash
# Runs one scenario script against the real SDL window (the test script provides Xvfb).
# Without a display the test is skipped (exit 77).
set -euo pipefail
zuzu=$1; script=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
flags=$(sed -n '1s/^#! *//p' "$script")
# shellcheck disable=SC2086
exec "$zuzu" --data-dir "$data" --seed 1 $flags --script "$script"
