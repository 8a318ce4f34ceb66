#!/usr/bin/env bash
# Sounds that cannot be made are silent, not fatal. A content copy with one bad sound recipe (a
# length of 10^12 seconds) and one with a truncated recipe file: every scene loads and the
# house plays (a tap plays the bad sound), the log names each lost sound once, and the sounds
# that could be made still play.
set -euo pipefail
zuzu=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.zz" <<'ZZ'
store int firstlaunchh 1
store int firsttimeenter 1
store int RoomCount 2
store float happyvalue 70
store float kitchenvalue 70
store float wcvalue 70
store float sleepvalue 70
start
wait 1
start Main
wait 0.5
expect scene.active == "Main"
tap Main:Overlay/ScreenshotButton
wait 0.5
expect active Main:Overlay/PreviewPicture == true
key back
frames 2
tap Main:Rooms/Toilet/Bath
frames 3
expect scene.loaded BathRoom == true
start Main
wait 1
call RoomManager.OpenSinkx
frames 3
expect scene.loaded SinkRoom == true
start Toilet
frames 5
expect scene.loaded Toilet == true
start Shop
frames 5
expect scene.loaded Shop == true
start Level
frames 5
expect scene.loaded Level == true
start Promotion
frames 5
expect scene.loaded Promotion == true
start PlayRoom
frames 5
expect scene.loaded PlayRoom == true
start MiniGames
frames 5
expect scene.loaded MiniGames == true
start Main
wait 0.5
tap Main:Overlay/ScreenshotButton
wait 0.5
expect scene.active == "Main"
ZZ

run() {  # name, content folder
  set +e
  "$zuzu" --headless --data-dir "$work/data-$1" --content-dir "$2" --script "$work/play.zz" \
    --audio-out "$work/$1.wav" >"$work/$1.out" 2>"$work/$1.err"
  local status=$?
  set -e
  [ "$status" = 0 ] || { echo "$1: status $status"; grep -v "^zuzu info" "$work/$1.err" | head -20; cat "$work/$1.out"; exit 1; }
}

# One bad recipe: the camera's shutter sound.
cp -r "$content" "$work/bad"
python3 - "$work/bad/audio/sounds.json" <<'PY'
import sys
p = sys.argv[1]
s = open(p, encoding="utf-8").read()
at = s.index('"ui_07_camera"')
brace = s.index("{", at)
s = s[:brace + 1] + ' "length": 1e12,' + s[brace + 1:]
open(p, "w", encoding="utf-8").write(s)
PY
run bad "$work/bad"
n=$(grep -c "sound 'ui_07_camera' has a recipe that cannot be made; it stays silent" "$work/bad.err" || true)
[ "$n" = 1 ] || { echo "the bad recipe was named $n times, expected once:"; grep -v "^zuzu info" "$work/bad.err"; exit 1; }
grep -q "stays silent" <(grep -v "ui_07_camera" "$work/bad.err") &&
  { echo "a good sound was silenced:"; grep "stays silent" "$work/bad.err"; exit 1; }
# The other sounds still play: the recording is not silence.
python3 - "$work/bad.wav" <<'PY'
import sys, wave, array
w = wave.open(sys.argv[1])
a = array.array("h", w.readframes(w.getnframes()))
assert a and max(abs(x) for x in a) > 100, "the house played no sound at all"
PY

# A truncated recipe file: nothing is known, every sound is silent, every scene still loads.
cp -r "$content" "$work/cut"
head -c 4000 "$content/audio/sounds.json" >"$work/cut/audio/sounds.json"
run cut "$work/cut"
grep -q "every sound stays silent" "$work/cut.err" || { echo "the truncated file was not reported"; exit 1; }
dups=$(grep "stays silent" "$work/cut.err" | grep "^zuzu warning: audio: sound" | sort | uniq -d | wc -l)
[ "$dups" = 0 ] || { echo "a silent sound was named twice"; exit 1; }
grep -q "sound 'ui_07_camera' is not known (the sound recipes could not be read); it stays silent" "$work/cut.err" ||
  { echo "the camera's sound was not named"; exit 1; }
echo "ok"
