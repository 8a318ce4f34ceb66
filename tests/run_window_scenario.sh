#!/usr/bin/env bash
# Runs one scenario script against the real SDL window (the test script provides Xvfb).
# Without a display the test is skipped (exit 77).
set -euo pipefail
zuzu=$1; script=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
flags=$(sed -n '1s/^#! *\(--\)/\1/p' "$script")
# The gallery copy goes where the desktop names the pictures folder: here, inside the run's own
# folder, never into the machine's pictures.
export XDG_PICTURES_DIR="$data/Pictures"
# shellcheck disable=SC2086
exec "$zuzu" --data-dir "$data" --seed 1 $flags --script "$script"
