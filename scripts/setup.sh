#!/usr/bin/env bash
# Installs the Debian packages Zuzu builds and tests with, only those that are missing.
# Runs apt-get as root, or through sudo for a normal user. Safe to run again.
set -euo pipefail

BUILD_PKGS=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libbox2d-dev libsoundtouch-dev libkissfft-dev
  libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev libbenchmark-dev libnotify-dev)
# The install tests: the desktop entry's and AppStream's validators, the package's
# dependencies (dpkg-shlibdeps), the manual page rendered.
TEST_PKGS=(xvfb xauth espeak-ng sox gettext xdotool desktop-file-utils appstream dpkg-dev man-db)

want=("${BUILD_PKGS[@]}")
[ "${1:-}" = "--tests" ] && want+=("${TEST_PKGS[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#want[@]} packages are installed"
  exit 0
fi

echo "setup: installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
