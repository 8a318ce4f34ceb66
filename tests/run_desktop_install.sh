#!/usr/bin/env bash
# `cmake --install` into a private prefix: the desktop entry and the AppStream metadata pass
# their validators, every hicolor icon is a PNG of its folder's size (and the scalable one an
# SVG document), the manual page renders without a warning, and the installed game names its
# own share folder as its content and plays from it headless.
# tests/run_desktop_install.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh --tests"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
fail() { echo "FAIL: $*"; status=1; }

echo "== desktop-file-validate"
desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ -n "$desktop" ] || fail "no desktop entry in share/applications"
for d in $desktop; do
  out=$(desktop-file-validate "$d" 2>&1) || fail "desktop-file-validate rejects $(basename "$d")"
  echo "${out:-$(basename "$d"): no error, no warning}"
done

echo "== appstreamcli validate"
meta=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
[ -n "$meta" ] || fail "no metainfo in share/metainfo"
for m in $meta; do
  appstreamcli validate --no-net --pedantic "$m" || fail "appstreamcli rejects $(basename "$m")"
  # The component names the desktop entry that is installed beside it.
  launch=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$m")
  [ -f "$prefix/share/applications/$launch" ] || fail "$(basename "$m") launches $launch, which is not installed"
done

echo "== icons"
icon=$(sed -n 's/^Icon=//p' $desktop | head -1)
python3 - "$prefix/share/icons/hicolor" "$icon" <<'PY' || status=1
import struct, sys, xml.etree.ElementTree as ET, pathlib
root, name = pathlib.Path(sys.argv[1]), sys.argv[2]
bad = 0
sizes = []
for png in sorted(root.glob(f"*x*/apps/{name}.png"), key=lambda p: int(p.parts[-3].split("x")[0])):
    want = tuple(int(v) for v in png.parts[-3].split("x"))
    head = png.read_bytes()[:32]
    got = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
    # Colour type 6: RGBA, so the round badge stands on the desktop's own ground.
    if got != want or head[25] != 6:
        print(f"FAIL: {png.relative_to(root)} is {got}, colour type {head[25]}; wanted {want} RGBA"); bad = 1
    sizes.append(want[0])
for need in (16, 32, 48, 64, 128, 256, 512):
    if need not in sizes: print(f"FAIL: no {need}x{need} icon"); bad = 1
svg = root / "scalable/apps" / f"{name}.svg"
try:
    tag = ET.parse(svg).getroot().tag
    if tag != "{http://www.w3.org/2000/svg}svg": print(f"FAIL: {svg.name} is a {tag}"); bad = 1
except Exception as e:
    print(f"FAIL: {svg}: {e}"); bad = 1
print("icons:", " ".join(f"{s}x{s}" for s in sizes), "and scalable/apps/" + svg.name)
sys.exit(bad)
PY

echo "== manual page"
page=$prefix/share/man/man6/zuzu.6.gz
[ -f "$page" ] || fail "no manual page in share/man/man6"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "the manual page warns: $warnings"
  MANWIDTH=80 man -l "$page" 2>/dev/null | head -3
fi

echo "== the installed game"
help=$("$prefix/bin/zuzu" --help)
# The manual page names every option the game's --help lists.
page_text=$(gzip -dc "$page" | sed 's/\\-/-/g')
for option in $(grep -oE '^  --[a-z0-9-]+' <<<"$help" | sort -u); do
  grep -q -- "$option" <<<"$page_text" || fail "the manual page does not name $option (zuzu --help does)"
done
content=$(sed -n 's/^Content folder: //p' <<<"$help")
[ "$content" = "$prefix/share/zuzu/content" ] || fail "the installed game reads its content from '$content'"
data=$prefix/data
mkdir -p "$data"
cat >"$prefix/play.zz" <<ZZ
store int firstlaunchh 1
store int firsttimeenter 1
start Main
wait 1
expect scene.active == "Main"
screenshot $prefix/home.png
ZZ
"$prefix/bin/zuzu" --headless --data-dir "$data" --script "$prefix/play.zz" >"$prefix/play.out" 2>"$prefix/play.err" ||
  { cat "$prefix/play.out" "$prefix/play.err"; fail "the installed game did not play headless"; }
# The home screen drawn from the installed art: a whole picture, not an empty canvas.
[ "$(stat -c %s "$prefix/home.png" 2>/dev/null || echo 0)" -gt 50000 ] || fail "the installed game drew no home screen"
[ "$(find "$prefix/share/zuzu/content" -name '*.py' | wc -l)" = 0 ] || fail "generator scripts installed as content"
[ $status = 0 ] && echo "installed under the prefix and validated"
exit $status
