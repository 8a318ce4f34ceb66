#!/usr/bin/env bash
# Builds the fuzz targets under AddressSanitizer + UndefinedBehaviorSanitizer (libFuzzer with
# clang, a mutation loop with another compiler) and runs each for a given time, with leak
# detection on. Seed corpora come from the shipped content and the scenario scripts.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      SECONDS per target (default 30); targets:
#                                              scene part controller clip art sounds script
#                                              native language levels save
#   ZUZU_JOBS=N    build jobs (default: all cores)
#   ZUZU_FUZZ_BUILD=DIR   use that build folder, configured with -DZUZU_FUZZ=ON and the
#                  sanitizers (scripts/test.sh's sanitizer build, which the tests ran from),
#                  instead of a folder of its own: the tree is compiled once for both
#
# A crash, a sanitizer report or a leak stops that target, keeps the input that caused it
# under build-fuzz/crashes/TARGET/, and makes the script exit 1 after the other targets ran.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene part controller clip art sounds script native language levels save)
dir=${ZUZU_FUZZ_BUILD:-"$root/build-fuzz"}
jobs=${ZUZU_JOBS:-$(nproc)}

compiler=()
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ -z "${ZUZU_FUZZ_BUILD:-}" ]; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUZU_SANITIZE=ON -DZUZU_FUZZ=ON -DZUZU_TESTS=OFF \
    -DZUZU_BENCH=OFF "${compiler[@]}" "${launcher[@]}" >/dev/null
fi
cmake --build "$dir" -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Seeds: each target's kind of file from content/ (copied: libFuzzer adds what it finds).
seeds_of() {
  case $1 in
    scene) find "$root/content/scenes" -name '*.scene.json' ;;
    part) find "$root/content/scenes" -name '*.part.json' ;;
    controller) find "$root/content/anim" -name '*.controller.json' ;;
    clip) find "$root/content/anim" -name '*.clips.json' ;;
    art) find "$root/content/art" -name '*.json' ;;
    sounds) find "$root/content/audio" -name '*.json' ;;
    script) find "$root/tests/scenarios" "$root/tests/window" -name '*.zz' ;;
    native) find "$root/tests/fuzz/seeds/native" -type f ;;
    language) find "$root/content/Languages" -name '*.txt' ;;
    levels) find "$root/content/drawlines" -name '*.json' ;;
    save) find "$root/tests/fuzz/seeds/save" -type f ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
status=0
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  crashes="$dir/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  seeds_of "$t" | while read -r f; do cp -f "$f" "$corpus/$(echo "$f" | md5sum | cut -c1-16)"; done
  echo "== fuzz $t for ${seconds}s"
  log="$dir/fuzz-$t.log"
  if "$dir/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1; then
    grep -a -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 2 "$log"
  else
    status=1
    echo "fuzz $t FAILED (log: $log; inputs kept in $crashes)"
    grep -a -E 'ERROR|SUMMARY|leak|runtime error' "$log" | head -n 20 || tail -n 30 "$log"
  fi
done
exit $status
