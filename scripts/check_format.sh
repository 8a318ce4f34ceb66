#!/usr/bin/env bash
# Checks the C++ lines a change touches against .clang-format: the lines changed since the
# branch left main (or, with an argument, since that commit), not the whole tree, so a change
# is held to the style without reformatting what it did not touch.
#
#   scripts/check_format.sh [BASE]     exit 1 with the diff that would format the lines
#
# Passes, saying why, where clang-format is not installed or no C++ file changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v git-clang-format >/dev/null || ! command -v clang-format >/dev/null; then
  echo "format: clang-format is not installed; not checked"
  exit 0
fi
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "format: not a git checkout; not checked"
  exit 0
fi
base=${1:-}
if [ -z "$base" ]; then
  for ref in main origin/main; do
    if git rev-parse --verify -q "$ref" >/dev/null; then base=$(git merge-base HEAD "$ref"); break; fi
  done
fi
[ -n "$base" ] || base=HEAD
files=$(git diff --name-only --diff-filter=ACMR "$base" -- '*.h' '*.cpp' | grep -E '^(engine|game|app|tests|bench)/' || true)
if [ -z "$files" ]; then
  echo "format: no C++ file changed since ${base:0:12}"
  exit 0
fi
# shellcheck disable=SC2086
out=$(git clang-format --binary clang-format --diff "$base" -- $files 2>&1 || true)
case "$out" in
  *"no modified files to format"*|*"clang-format did not modify any files"*|"")
    echo "format: the changed lines of $(echo "$files" | wc -l) file(s) are in the house style"
    exit 0 ;;
esac
echo "$out"
echo "format: the lines above are not in the house style (git clang-format $base formats them)"
exit 1
