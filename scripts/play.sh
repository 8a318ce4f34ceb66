#!/usr/bin/env bash
# Builds Zuzu and starts it: a window, or with --headless the game without one.
# Every argument goes to the game (see `build/zuzu --help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DZUZU_TESTS=OFF -DZUZU_BENCH=OFF
exec "$root/build/zuzu" "$@"
