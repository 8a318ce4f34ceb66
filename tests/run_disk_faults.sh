#!/usr/bin/env bash
# The game and `zuzu --remind` on saves that go wrong:
#  - a due time past any real date (2^63 - 1) or unreadable text is dropped with a line on
#    standard error, and the mode exits instead of waiting for ever;
#  - on a full disk (a small tmpfs, filled) a reminder shown is not shown again at the next
#    look, although the store cannot forget it;
#  - on a read-only data folder the lock goes to the runtime folder and the reminders are
#    shown, each once;
#  - a game started on a full disk says the disk is full (SQLite only says "disk I/O error")
#    and leaves no empty -wal or -shm beside the save.
# The two disk cases need a mount namespace of their own (root, or user namespaces); without
# one they are skipped (status 77) after the first case passed.
set -euo pipefail
zuzu=$1
if [ "${ZUZU_IN_NAMESPACE:-}" != 1 ]; then
  for how in "-m" "-r -m"; do
    # shellcheck disable=SC2086
    if unshare $how true 2>/dev/null; then
      exec unshare $how --propagation private env ZUZU_IN_NAMESPACE=1 "$0" "$@"
    fi
  done
  namespace=none
else
  namespace=yes
fi
work=$(mktemp -d)
cleanup() {
  if [ "$namespace" = yes ]; then umount "$work/disk" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/bin" "$work/run"
chmod 700 "$work/run"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/notify-send"
chmod +x "$work/bin/notify-send"
export DBUS_SESSION_BUS_ADDRESS=disabled: PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/run"

# A save with reminders: `kitchen` due already, `living` due `$2` seconds from now.
make_save() {
  local now=$(( $(date +%s) * 10000000 + 621355968000000000 ))
  cat >"$work/save.zz" <<ZZ
store int firstlaunchh 1
store string Name "Momo"
store string remindDuekitchen "$(( now - 600 * 10000000 ))"
store string remindDueliving "$(( now + $2 * 10000000 ))"
ZZ
  "$zuzu" --headless --data-dir "$1" --script "$work/save.zz" >/dev/null 2>&1
}

# 1. Due times that are no real date.
cat >"$work/bad.zz" <<'ZZ'
store int firstlaunchh 1
store string remindDuekitchen "9223372036854775807"
store string remindDueliving "soon"
ZZ
"$zuzu" --headless --data-dir "$work/bad" --script "$work/bad.zz" >/dev/null 2>&1
set +e
timeout 10 "$zuzu" --remind --data-dir "$work/bad" >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" = 0 ] || { echo "due times past any date: status $status (124: it waited)"; cat "$work/err"; exit 1; }
grep -q "kitchen reminder's due time \"9223372036854775807\" is no real date; dropped" "$work/err" ||
  { echo "the date past any date was not named:"; cat "$work/err"; exit 1; }
grep -q "living reminder's due time \"soon\" is no real date; dropped" "$work/err" ||
  { echo "the unreadable due time was not named:"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] || { echo "a reminder was shown for a bad due time:"; cat "$work/out"; exit 1; }
printf 'expect store.has remindDuekitchen == false\nexpect store.has remindDueliving == false\n' >"$work/gone.zz"
"$zuzu" --headless --data-dir "$work/bad" --script "$work/gone.zz" >/dev/null 2>&1 ||
  { echo "the bad due times are still in the save"; exit 1; }

if [ "$namespace" != yes ]; then
  echo "no mount namespace here: the full disk and the read-only folder are not tried"
  exit 77
fi

# 2. A full disk: the shown reminder cannot be deleted from the save, yet comes once.
mkdir "$work/disk"
mount -t tmpfs -o size=512k tmpfs "$work/disk"
make_save "$work/disk/save" 3
dd if=/dev/zero of="$work/disk/fill" bs=4k 2>/dev/null || true
timeout 20 "$zuzu" --remind --data-dir "$work/disk/save" >"$work/out" 2>"$work/err" ||
  { echo "a full disk: status $?"; cat "$work/err"; exit 1; }
[ "$(grep -c '^reminder: Momo: ' "$work/out")" = 2 ] ||
  { echo "a full disk: expected two reminders, each once:"; cat "$work/out"; cat "$work/err"; exit 1; }
[ "$(sort "$work/out" | uniq -d | wc -l)" = 0 ] || { echo "a full disk: a reminder came twice:"; cat "$work/out"; exit 1; }
# The game on the same full disk (the reminder service left nothing beside the save either).
before=$(sha256sum <"$work/disk/save/prefs.sqlite3")
printf 'start Main\nwait 1\nquit\n' >"$work/play.zz"
"$zuzu" --headless --data-dir "$work/disk/save" --script "$work/play.zz" >/dev/null 2>"$work/err" || true
grep -q "the disk is full" "$work/err" || { echo "a start on a full disk did not name the cause:"; cat "$work/err"; exit 1; }
for j in -wal -shm; do
  [ ! -e "$work/disk/save/prefs.sqlite3$j" ] || { echo "a start on a full disk left prefs.sqlite3$j behind"; exit 1; }
done
[ "$(sha256sum <"$work/disk/save/prefs.sqlite3")" = "$before" ] || { echo "the save changed on a full disk"; exit 1; }
umount "$work/disk"

# 3. A read-only data folder: the lock goes to the runtime folder, the reminders come.
mount -t tmpfs -o size=4m tmpfs "$work/disk"
make_save "$work/disk/save" 2
rm -f "$work/disk/save/remind.lock"
mount -o remount,ro "$work/disk"
timeout 20 "$zuzu" --remind --data-dir "$work/disk/save" >"$work/out" 2>"$work/err" ||
  { echo "a read-only save: status $?"; cat "$work/err"; exit 1; }
[ "$(grep -c '^reminder: Momo: ' "$work/out")" = 2 ] ||
  { echo "a read-only save: expected two reminders, each once:"; cat "$work/out"; cat "$work/err"; exit 1; }
[ "$(sort "$work/out" | uniq -d | wc -l)" = 0 ] || { echo "a read-only save: a reminder came twice:"; cat "$work/out"; exit 1; }
ls "$work/run" | grep -q -- "-remind.lock$" || { echo "no lock in the runtime folder:"; ls -la "$work/run"; exit 1; }
echo "ok"
