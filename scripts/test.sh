#!/usr/bin/env bash
# Builds Zuzu and passes every test: unit tests, scenario scripts and window tests under Xvfb,
# then the same tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak detection on),
# then each fuzz target for 30 s under the same sanitizers with leak detection on.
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

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
"$root/scripts/build.sh" "$root/build-asan" -DZUZU_SANITIZE=ON -DZUZU_BENCH=OFF
echo "== tests under the sanitizers"
# Leaks count here too; third-party libraries that keep memory to the end are named in lsan.supp.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0 ctest --output-on-failure -j "$jobs")

echo "== fuzz targets under the sanitizers, 30 s each"
"$root/scripts/fuzz.sh" 30
