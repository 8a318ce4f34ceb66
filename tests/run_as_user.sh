#!/usr/bin/env bash
# Runs a test binary's cases as an ordinary user, for cases that need permission bits to hold
# (a read-only save folder or file): as root they would skip, and CI runs as root. The binary
# is copied to a folder of its own that the user can reach (the build tree may lie under a
# private home) and run with the user "nobody"'s ids. A case that still skips fails here, so
# the cases cannot pass without running.
#
#   tests/run_as_user.sh BINARY GTEST_FILTER
#
# As an ordinary user already, the cases run as they are. Exit 77 (skipped) where root cannot
# change to another user (no setpriv, or a sandbox that forbids it).
set -euo pipefail
binary=$1
filter=$2
run=("$binary")
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is not installed"; exit 77; }
  here=$(mktemp -d)
  trap 'rm -rf "$here"' EXIT
  chmod 755 "$here"
  cp "$binary" "$here/"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "$here/$(basename "$binary")")
  "${run[@]:0:4}" true 2>/dev/null || { echo "this sandbox does not let root change its user"; exit 77; }
fi
out=$(cd /tmp && HOME=/tmp "${run[@]}" --gtest_filter="$filter" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
if grep -q '^\[  SKIPPED \]' <<<"$out"; then echo "a case skipped although it runs as an ordinary user"; exit 1; fi
grep -q '^\[  PASSED  \] [1-9]' <<<"$out" || { echo "no case ran"; exit 1; }
