#!/usr/bin/env python3
"""Kills the headless game at random moments while it buys, and checks that nothing is torn.

Every run starts from the same save (a returning player with a known balance) and plays a long
script of random purchases of every kind the house sells for coins: foods and potions in the
supermarket, catalogue items (walls, floors, furniture, hats, glasses, eyes, fur, face paint,
clothes, costumes), make-up brushes, and (in some runs, from the bath) soaps. Each run is
killed with SIGKILL at a random moment. After each kill the coins the save has spent must equal
the price of everything it owns more than at the start: a purchase is in the save whole or not
at all ("torn" counts the saves where the two differ).

The prices and store keys are learnt from the game itself first, in runs that are not killed:
each thing is bought once and the balance printed after it.

    tests/kill/purchase_kill_test.py ZUZU [--kills N] [--seed N] [--keep] [--content-dir DIR]

CI runs 50 kills; `--kills 1000` is the long run. Exit 0 when no save was torn.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from purchases import BASE, Game, learn, owned_value, read_save  # noqa: E402

# Purchases in a run: far more than a run gets through before its kill.
PURCHASES_PER_RUN = 3000
# Printed just before a run's first purchase and after its last.
START = "print store.has Coins"
END = "print store.int Coins"


def run_script(rng, sale, bath_start):
    """A run's purchases: in the house (foods, catalogue, make-up) or, one run in five, soaps
    from the bath. Catalogue items are stepped to with NextItem, each category in its order."""
    foods = [t for t in sale if t["kind"] == "food"]
    lines = BASE + ["start Main", "wait 1"]
    bath = rng.random() < 0.2
    if bath:
        lines += bath_start
    lines.append(START)
    if bath:
        soaps = [t for t in sale if t["kind"] == "soap"]
        rng.shuffle(soaps)
        for t in soaps:
            lines += t["steps"] + ["frames 1"]
    else:
        queues = {}
        for t in sale:
            if t["kind"] == "catalogue":
                queues.setdefault(t["fixed"][0], []).append(t)
            elif t["kind"] == "make-up":
                queues.setdefault(t["key"], []).append(t)
        for q in queues.values():
            q.sort(key=lambda t: t["fixed"][1] if t["fixed"] else 0)
        for _ in range(PURCHASES_PER_RUN):
            if queues and rng.random() < 0.1:
                # A category's items one after another: buying a costume puts the hats, glasses
                # and clothes back to their first item, so a category is not left half walked.
                for t in queues.pop(rng.choice(sorted(queues))):
                    lines += t["steps"]
            else:
                lines += rng.choice(foods)["steps"]
            if rng.random() < 0.3:
                lines.append("frames 1")
    lines += [END, "frames 100000000"]
    return ("bath" if bath else "house"), lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("zuzu")
    ap.add_argument("--kills", type=int, default=50)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--keep", action="store_true", help="keep the data folder")
    ap.add_argument("--content-dir")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    work = tempfile.mkdtemp(prefix="zuzu-purchase-kill-")
    scripts = os.path.join(work, "scripts")
    data = os.path.join(work, "data")
    baseline = os.path.join(work, "baseline")
    os.makedirs(scripts)
    game = Game(args.zuzu, args.content_dir, scripts)
    began = time.monotonic()
    sale, bath_start = learn(game, data)
    kinds = {}
    for t in sale:
        kinds[t["kind"]] = kinds.get(t["kind"], 0) + 1
    for needed in ("food", "catalogue", "make-up", "soap"):
        if not kinds.get(needed):
            sys.exit(f"nothing of kind {needed!r} could be bought in the learning runs: {kinds}")

    # The save every run starts from: the returning player before any purchase.
    game.play(baseline, BASE + ["start Main", "wait 1", "quit"])
    start = read_save(os.path.join(baseline, "prefs.sqlite3"))
    start_coins = start["Coins"]
    start_value, _ = owned_value(start, sale)

    failures = []
    torn = purchases = killed_buying = 0
    phase = {}  # seconds from the first purchase to the last, per kind of run, from its first run
    ended_first = 0  # runs killed after their last purchase
    at_start = 0     # runs killed before their first purchase
    for k in range(args.kills):
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(baseline, data)
        kind, lines = run_script(rng, sale, bath_start)
        script = game.write(lines)
        proc = subprocess.Popen(game.command(data, script), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                env=game.env)
        started = time.monotonic()
        # The first run of each kind goes to its last purchase; the others die at a random
        # moment: one in five while the game starts and loads, the rest while it buys.
        learning = kind not in phase
        early = not learning and rng.random() < 0.2
        out = b""
        os.set_blocking(proc.stdout.fileno(), False)
        buying_since = None
        deadline = started + (rng.uniform(0.0, 1.0) if early else 60.0)
        while time.monotonic() < deadline and proc.poll() is None:
            chunk = proc.stdout.read()
            if chunk:
                out += chunk
                if buying_since is None and b'"expr":"store.has Coins"' in out:
                    buying_since = time.monotonic()
                    if not early:
                        deadline = buying_since + (60.0 if learning else rng.uniform(0.0, phase[kind]))
                if learning and b'"expr":"store.int Coins"' in out:
                    break
            time.sleep(0.0005)
        if proc.poll() is not None:
            rest = proc.stdout.read() or b""
            failures.append(f"kill {k}: the run ended on its own ({proc.returncode}): "
                            + " | ".join((out + rest).decode(errors="replace").splitlines()[-3:]))
            break
        if learning:
            phase[kind] = time.monotonic() - (buying_since or started)
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        os.remove(script)
        out += proc.stdout.read() or b""
        ended_first += b'"expr":"store.int Coins"' in out
        at_start += b'"expr":"store.has Coins"' not in out
        save = read_save(os.path.join(data, "prefs.sqlite3"))
        value, goods = owned_value(save, sale)
        bought = goods - owned_value(start, sale)[1]
        purchases += bought
        killed_buying += bought > 0
        spent = start_coins - save.get("Coins", start_coins)
        if spent != value - start_value:
            torn += 1
            failures.append(f"kill {k}: {spent} coins spent, {value - start_value} coins of goods owned")
    print(json.dumps({"kills": args.kills, "seed": seed, "things_for_sale": kinds, "purchases_in_saves": purchases,
                      "runs_killed_after_a_purchase": killed_buying,
                      "runs_killed_before_their_first_purchase": at_start,
                      "runs_killed_after_their_last_purchase": ended_first,
                      "seconds_of_purchases": {k: round(v, 3) for k, v in phase.items()},
                      "torn": torn,
                      "seconds": round(time.monotonic() - began, 1)}))
    for f in failures:
        print("FAIL", f, file=sys.stderr)
    if args.keep or failures:
        print("work folder kept:", work, file=sys.stderr)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
