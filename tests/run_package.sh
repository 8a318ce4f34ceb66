#!/usr/bin/env bash
# The Debian package: built with CPack from this build, installed into a fresh root (dpkg --root
# on an empty package database as root, else unpacked with dpkg -x), started there headless.
# Checks its file list against the freedesktop layout, that the game reads its content from the
# root and not from the source tree it was built from, and that its declared dependencies cover
# every library the installed executable loads (each library's Debian package is among them).
# As root, it is also installed into a root that holds only its declared dependencies and
# theirs, and played there in a chroot (in a mount namespace of its own, for /proc).
# tests/run_package.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh --tests"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends

echo "== the fresh root"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
if [ "$(id -u)" = 0 ]; then
  # The root's package database is empty, so its dependencies are reported, not installed.
  dpkg --root="$root" --force-depends --force-not-root -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg --root could not install the package"; }
  dpkg --root="$root" -L zuzu | sort >"$work/files"
  echo "installed with dpkg --root; $(dpkg --root="$root" -s zuzu | sed -n 's/^Status: //p')"
else
  dpkg -x "$deb" "$root"
  dpkg-deb -c "$deb" | awk '{print $6}' | sed 's:^\./:/:; s:/$::' | sort >"$work/files"
  echo "unpacked with dpkg -x (not root)"
fi

echo "== its files"
grep -v '^/usr/share/zuzu/content/' "$work/files" | grep -v '^/\.\?$'
echo "... and $(grep -c '^/usr/share/zuzu/content/.*\.' "$work/files") content files under /usr/share/zuzu/content"
for f in /usr/bin/zuzu /usr/share/applications/example.zuzu.Zuzu.desktop /usr/share/metainfo/example.zuzu.Zuzu.metainfo.xml \
  /usr/share/icons/hicolor/16x16/apps/zuzu.png /usr/share/icons/hicolor/48x48/apps/zuzu.png \
  /usr/share/icons/hicolor/256x256/apps/zuzu.png /usr/share/icons/hicolor/512x512/apps/zuzu.png \
  /usr/share/icons/hicolor/scalable/apps/zuzu.svg /usr/share/man/man6/zuzu.6.gz \
  /usr/share/doc/zuzu/copyright /usr/share/doc/zuzu/changelog.gz \
  /usr/share/zuzu/content/scenes/Main.scene.json /usr/share/zuzu/content/Languages/local_en.txt; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
# Nothing but the game: no tests, benchmarks or tools, nothing outside /usr.
grep -v '^/usr\(/\|$\)' "$work/files" | grep -v '^/\.\?$' | sed 's/^/FAIL: outside \/usr: /' | grep . && status=1
grep -E '/(test_|bench_|zuzu_art_icon|zuzu_image_diff)' "$work/files" | sed 's/^/FAIL: not the game: /' | grep . && status=1

echo "== its dependencies"
depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/[(|].*//; s/ //g' | grep .)
for need in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsqlite3-0 libbox2d2 libsoundtouch1 libstdc++6 libc6; do
  grep -qx "$need" <<<"$names" || fail "Depends lacks $need"
done
# Every shared library the installed game loads comes from a package it declares.
while read -r lib; do
  # Debian's packages name their files under /usr (the merged /lib), by the link or its target.
  pkg=""
  for path in "$lib" "/usr${lib#/usr}" "$(readlink -f "$lib")" "/usr$(readlink -f "$lib" | sed 's:^/usr::')"; do
    pkg=$(dpkg -S "$path" 2>/dev/null | head -1 | cut -d: -f1 || true)
    [ -n "$pkg" ] && break
  done
  [ -n "$pkg" ] || { fail "$lib belongs to no package"; continue; }
  grep -qx "$pkg" <<<"$names" || fail "$(basename "$lib") (from $pkg) is loaded but $pkg is not declared"
done < <(objdump -p "$root/usr/bin/zuzu" | awk '/NEEDED/ {print $2}' | while read -r n; do
  ldconfig -p | awk -v n="$n" '$1 == n && /x86-64|x86_64|64bit/ {print $NF; exit}'; done)
echo "every library the executable needs is declared ($(objdump -p "$root/usr/bin/zuzu" | grep -c NEEDED) NEEDED entries)"

echo "== started in the root, headless"
help=$("$root/usr/bin/zuzu" --help)
content=$(sed -n 's/^Content folder: //p' <<<"$help")
[ "$content" = "$root/usr/share/zuzu/content" ] || fail "the packaged game reads its content from '$content'"
echo "content folder: $content"
mkdir -p "$work/data"
cat >"$work/play.zz" <<ZZ
clock 2026-03-05T10:00:00 +01:00
store string RewardDate "3/5/2026"
store int firstlaunchh 1
store int firsttimeenter 1
start Main
wait 2
expect scene.active == "Main"
screenshot $work/home.png
quit
ZZ
if "$root/usr/bin/zuzu" --headless --data-dir "$work/data" --script "$work/play.zz" >"$work/play.out" 2>"$work/play.err"; then
  echo "played: $(grep -c '"ok":true' "$work/play.out" || true) expectations held, save $(du -h "$work/data/prefs.sqlite3" | cut -f1)"
else
  cat "$work/play.out" "$work/play.err"; fail "the packaged game did not play headless"
fi
# The root of its dependencies: only the files of the packages it declares and of theirs (this
# machine's installed copies), the package installed there, the game started in a chroot with
# nothing of the machine's beside them. A dependency that is missing and is not a library the
# linker names (the fonts, which the texts open by path) shows as an error in its log there.
echo "== a root of its declared dependencies only, the game in a chroot"
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null && command -v chroot >/dev/null &&
  unshare -mpf --mount-proc=/proc true 2>/dev/null; then
  deproot=$work/deproot
  mkdir -p "$deproot"/usr/{bin,sbin,lib,lib64} "$deproot"/{proc,tmp,dev,etc}
  # The merged /usr of a Debian system: the packages name /lib/... and /bin/... paths.
  for d in bin sbin lib lib64; do ln -s "usr/$d" "$deproot/$d"; done
  # shellcheck disable=SC2086
  closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances $names 2>/dev/null | grep -v '^[ <]' | sort -u)
  for p in $closure; do dpkg -L "$p" 2>/dev/null || true; done | sort -u | while read -r f; do
    case "$f" in /bin | /sbin | /lib | /lib64 | /lib32 | /libx32) continue ;; esac
    if [ -L "$f" ] || [ -f "$f" ]; then echo "${f#/}"; fi
  done >"$work/closure.files"
  # A file tar cannot read is left out, and shows in the run below if the game needed it.
  { tar -C / --no-recursion -cf - -T "$work/closure.files" 2>/dev/null || true; } |
    tar -C "$deproot" --keep-directory-symlink -xf -
  dpkg --root="$deproot" --force-depends -i "$deb" >"$work/dpkg-deproot.log" 2>&1 ||
    { cat "$work/dpkg-deproot.log"; fail "dpkg --root could not install the package beside its dependencies"; }
  ldconfig -r "$deproot"
  mkdir -p "$deproot/tmp/data"
  sed "s#$work/home.png#/tmp/home.png#" "$work/play.zz" >"$deproot/tmp/play.zz"
  if unshare -mpf --mount-proc="$deproot/proc" chroot "$deproot" /usr/bin/zuzu --headless --data-dir /tmp/data \
    --script /tmp/play.zz >"$work/chroot.out" 2>"$work/chroot.err"; then
    echo "$(echo "$closure" | wc -w) packages ($(du -sh "$deproot" | cut -f1)); played in the chroot:" \
      "$(grep -c '"ok":true' "$work/chroot.out" || true) expectations held"
  else
    cat "$work/chroot.out" "$work/chroot.err"; fail "the game did not play in the root of its dependencies"
  fi
  grep 'zuzu error' "$work/chroot.err" | sed 's/^/FAIL: in the chroot: /' | grep . && status=1
  [ -s "$deproot/tmp/home.png" ] || fail "the game in the chroot drew no home screen"
else
  echo "skipped: a chroot of its own needs root and a mount namespace (unshare), which this run has not"
fi

# The save stays in the folder it was given, never in the root's share folder.
[ -z "$(find "$root/usr" -name 'prefs.sqlite3*')" ] || fail "the game wrote its save into the installed tree"
[ $status = 0 ] && echo "the package installs into a fresh root and plays there"
exit $status
