#!/usr/bin/env bash
# Builds Zuzu and passes every test: unit tests, scenario scripts and window tests under Xvfb,
# then the same tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak detection on), then each fuzz target for 30 s from that same build (it carries the fuzz
# targets: the tree is compiled twice, not three times). Last, the C++ lines the change touched
# are held to .clang-format (where clang-format is installed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --tests

# Window tests need a display; start a private Xvfb when there is none.
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || { disp=":$n"; break; }; done
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=$disp
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${disp#:}" ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)

echo "== build (RelWithDebInfo)"
"$root/scripts/build.sh" "$root/build"
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer, with the fuzz targets)"
# With clang the fuzz targets are libFuzzer's and the whole tree carries its coverage; the tests
# run from the same build. Another compiler gives each target a mutation loop of its own.
compiler=()
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
"$root/scripts/build.sh" "$root/build-asan" -DZUZU_SANITIZE=ON -DZUZU_FUZZ=ON -DZUZU_BENCH=OFF "${compiler[@]}"
echo "== tests under the sanitizers"
# Leaks count here too; third-party libraries that keep memory to the end are named in lsan.supp.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0 ctest --output-on-failure -j "$jobs")

echo "== fuzz targets under the sanitizers, 30 s each"
ZUZU_FUZZ_BUILD="$root/build-asan" "$root/scripts/fuzz.sh" 30

echo "== the changed lines in the house style"
"$root/scripts/check_format.sh"
