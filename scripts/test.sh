#!/usr/bin/env bash
# Builds Zuzu and passes every test: unit tests, scenario scripts and window tests under Xvfb,
# then the same tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak detection on), then each fuzz target for 30 s from that same build (it carries the fuzz
# targets: the tree is compiled twice, not three times; the second time in unity batches). Last,
# the C++ lines the change touched are held to .clang-format (where clang-format is installed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --tests
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT

# Window tests need a display; start a private Xvfb when there is none.
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || { disp=":$n"; break; }; done
  Xvfb "$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$disp
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${disp#:}" ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)
# ctest runs the tests that compute one per core; window tests, which mostly wait for their
# frames, two to a core in the plain build: -j counts two processors a core, and each test says
# how many it takes (PROCESSORS, tests/CMakeLists.txt).
ctest_jobs=$((jobs * 2))
# Each phase says when it starts, in seconds since the script did.
phase() { echo "== $1 (at ${SECONDS} s)"; }
run_ctest() { ctest --output-on-failure -j "$ctest_jobs" "$@"; }

phase "build (RelWithDebInfo)"
"$root/scripts/build.sh" "$root/build"

phase "tests"
(cd "$root/build" && run_ctest)

phase "build (AddressSanitizer + UndefinedBehaviorSanitizer, with the fuzz targets)"
# With clang the fuzz targets are libFuzzer's and the whole tree carries its coverage; the tests
# run from the same build. Another compiler gives each target a mutation loop of its own. It is a
# unity build (batches of files in one unit): the release build above compiles each file on its
# own, so a file that would not build alone still fails there.
compiler=()
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
"$root/scripts/build.sh" "$root/build-asan" -DZUZU_SANITIZE=ON -DZUZU_FUZZ=ON -DZUZU_BENCH=OFF -DZUZU_UNITY=ON "${compiler[@]}"
phase "tests under the sanitizers"
# Leaks count here too; third-party libraries that keep memory to the end are named in lsan.supp.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0 run_ctest)

phase "fuzz targets under the sanitizers, 30 s each"
ZUZU_FUZZ_BUILD="$root/build-asan" "$root/scripts/fuzz.sh" 30

phase "the changed lines in the house style"
"$root/scripts/check_format.sh"
echo "== done in ${SECONDS} s"
