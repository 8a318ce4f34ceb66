#!/usr/bin/env bash
# Runs one scenario script through the automation runner in a fresh data folder.
# A script may name the runner's flags on a first line "#! --flag value ...".
set -euo pipefail
zuzu=$1; script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
flags=$(sed -n '1s/^#! *\(--\)/\1/p' "$script")
# shellcheck disable=SC2086
exec "$zuzu" --headless --data-dir "$data" --seed 1 $flags --script "$script"
