#!/usr/bin/env python3
"""Kills the headless game at random moments while it keeps writing, and checks the save.

Starts `zuzu --headless` again and again on one data folder with a script that plays the
house and keeps writing and flushing the store (a counter, a float and a growing string),
printing each value once its flush has returned. Each run is killed with SIGKILL at a random
moment (while it starts, loads or writes). After each kill the save must pass
PRAGMA integrity_check, hold every write the game reported as flushed, and nothing may have
been moved aside as damaged.

    tests/kill/kill_test.py ZUZU [--kills N] [--seed N] [--keep] [--content-dir DIR]

CI runs 50 kills; `--kills 1000` is the long run. Exit 0 when every check held.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

COUNTER = "KillTestCounter"
FLOAT = "KillTestFloat"
TEXT = "KillTestText"
# Enough that no run reaches the end of its script before the kill: a run that ends on its
# own is a run not killed while it writes.
WRITES_PER_RUN = 60000


def text_of(v):
    """The string written with counter value v: of a length that changes, ending in v."""
    return f"{'x' * (v % 97)}{v}"


def script_from(start, writes):
    # A returning player in the kitchen, so the house runs its meters (which write and flush
    # on their own) while the script's own writes go on.
    lines = ["store int firstlaunchh 1", "store int firsttimeenter 1", "store int RoomCount 1", "start Main",
             "frames 2"]
    if start > 1:
        # The run before may have been killed between the counter's write and its string's,
        # leaving the string a value behind. Its float and string are written again first, so
        # that after this run's first counter write the string is at most one value behind
        # again, as the check after each kill expects.
        lines += [f"store float {FLOAT} {start - 1}.5", f'store string {TEXT} "{text_of(start - 1)}"']
    for v in range(start, start + writes):
        lines += [f"store int {COUNTER} {v}", f"store float {FLOAT} {v}.5",
                  f'store string {TEXT} "{text_of(v)}"', f"print store.int {COUNTER}", "frames 1"]
    return "\n".join(lines) + "\n"


def flushed_values(out, script):
    """The counter values a run reported as flushed, and the script lines whose flush failed.

    A print follows the last of its value's three writes. The runner goes on after a flush that
    did not reach the disk (it names the line on standard error and the run fails), and the
    print then shows a value that is only in memory: it counts as flushed only when the write
    just before it was flushed. A later write that flushes takes every waiting value to disk,
    so the values printed after it count again.
    """
    failed = set()
    values = []
    prefix = script + ":"
    for line in out.splitlines():
        if line.startswith(prefix) and "could not be flushed" in line:
            failed.add(int(line[len(prefix):].split(":", 1)[0]))
        elif line.startswith("{"):
            printed = json.loads(line)
            if printed["line"] - 1 not in failed:
                values.append(printed["value"])
    return values, failed


def read_save(path):
    """(integrity_check answer, {key: (type, value)}) of the store file."""
    db = sqlite3.connect(path)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = {k: (t, v) for k, t, v in db.execute("SELECT key, type, value FROM prefs")}
        return check, rows
    finally:
        db.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("zuzu")
    ap.add_argument("--kills", type=int, default=50)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--keep", action="store_true", help="keep the data folder")
    ap.add_argument("--content-dir", help="the content to play (a long run from a copy stays on one version)")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data = tempfile.mkdtemp(prefix="zuzu-kill-")
    scripts = tempfile.mkdtemp(prefix="zuzu-kill-scripts-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    flushed = 0        # the highest counter value the game reported as flushed
    failures = []
    killed_while = {"before any write": 0, "while writing": 0}
    finished = 0       # runs that ended on their own before the kill (should stay 0)
    reported_total = 0
    flush_failures = 0  # flushes the runner said did not reach the disk (their values do not count)
    # How long a run takes to its first reported write, learnt from the first runs, so the
    # kills spread over the start-up and the writing alike.
    first_write_s = 1.0
    began = time.monotonic()
    for k in range(args.kills):
        script = os.path.join(scripts, f"run{k}.zz")
        with open(script, "w") as f:
            f.write(script_from(flushed + 1, WRITES_PER_RUN))
        # Standard error joins standard output, so a failed flush is seen in its place among the
        # printed values (the runner writes both at once, line by line).
        command = [args.zuzu, "--headless", "--data-dir", data, "--seed", str(k), "--script", script]
        if args.content_dir:
            command += ["--content-dir", args.content_dir]
        proc = subprocess.Popen(command,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        os.set_blocking(proc.stdout.fileno(), False)
        # Never later than 4 s: a run's writes take far longer (about 8,000 go by a second in
        # a release build), so every run is killed before its script ends.
        deadline = time.monotonic() + rng.uniform(0.0, min(2.0 * first_write_s, 4.0))
        started = time.monotonic()
        out = b""
        seen_first = None
        while time.monotonic() < deadline and proc.poll() is None:
            chunk = proc.stdout.read()
            if chunk:
                out += chunk
                if seen_first is None:
                    seen_first = time.monotonic() - started
            time.sleep(0.002)
        ended_on_its_own = proc.poll() is not None
        if ended_on_its_own:
            finished += 1
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        os.remove(script)  # each is a megabyte or more; a long run would keep gigabytes
        rest = proc.stdout.read()
        if rest:
            out += rest
        if ended_on_its_own and proc.returncode != 0:
            # The game did not play the script (a scene that does not load, a wrong script), so
            # what the kills would test is not the game writing.
            tail = " | ".join(out.decode(errors="replace").splitlines()[-3:])
            failures.append(f"kill {k}: the run ended on its own with status {proc.returncode}: {tail}")
            break
        if seen_first is not None and k < 5:
            first_write_s = max(first_write_s, seen_first)
        reported, failed_lines = flushed_values(out.decode(errors="replace"), script)
        flush_failures += len(failed_lines)
        reported_total += len(reported)
        killed_while["while writing" if reported else "before any write"] += 1
        if reported:
            flushed = max(flushed, reported[-1])

        path = os.path.join(data, "prefs.sqlite3")
        aside = [n for n in os.listdir(data) if ".corrupt-" in n]
        if aside:
            failures.append(f"kill {k}: a file was moved aside: {aside}")
            break
        if not os.path.exists(path):
            if flushed:
                failures.append(f"kill {k}: the save is gone after {flushed} flushed writes")
            continue
        check, rows = read_save(path)
        if check != "ok":
            failures.append(f"kill {k}: integrity_check says {check!r}")
            break
        got = rows.get(COUNTER, ("int", 0))[1]
        if got < flushed:
            failures.append(f"kill {k}: {COUNTER} is {got}, but {flushed} was reported flushed")
        if got:
            # The three writes of one value go in three flushes; the float and string of the
            # counter's value (or of the next, if the kill came between them) must be there.
            fval = rows.get(FLOAT, ("float", None))[1]
            tval = rows.get(TEXT, ("string", ""))[1]
            if fval is None or not tval.endswith(str(got)) and not tval.endswith(str(got - 1)):
                failures.append(f"kill {k}: the float or string of write {got} is missing ({fval!r}, {tval!r})")
        flushed = max(flushed, got)
    took = time.monotonic() - began
    print(json.dumps({"kills": args.kills, "seed": seed, "flushed_writes_reported": reported_total,
                      "last_counter": flushed, "killed_before_any_write": killed_while["before any write"],
                      "killed_while_writing": killed_while["while writing"], "ended_before_the_kill": finished, "torn_saves": sum("integrity" in f for f in failures),
                      "lost_flushed_writes": sum("reported flushed" in f for f in failures), "failed_flushes": flush_failures, "seconds": round(took, 1)}))
    for f in failures:
        print("FAIL", f, file=sys.stderr)
    if args.keep or failures:
        print("data folder kept:", data, file=sys.stderr)
    else:
        shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(scripts, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
