#!/usr/bin/env python3
"""Plays the headless game for hours of game time with seeded random input and checks it stays sound.

The game runs with `--script -`: the driver sends one step at a time (a tap or a drag on a
control that is live now, the back key, a wait, time in the background, a quit, a kill or a
process killed with SIGKILL, each followed by a relaunch, a screenshot) and chooses the next
from what the game printed. After every step it checks:

  meter-range     each meter ("happyvalue", "kitchenvalue", "wcvalue", "sleepvalue",
                  "beautyvalue") within 0-100
  coins-negative  the balance never below 0
  coins-unlogged  the balance changed by exactly the changes the game logged ("Coins: earned
                  N" / "Coins: spent N"), across kills and relaunches too
  goods-unpaid    things bought (not foods: those are won too) that appeared in the save cost
                  at least their price in coins spent in that step (unless a video was watched
                  to its end or a prize was won in it: those are free)
  goods-lost      a thing bought (not a food: those are eaten) never leaves the save
  key-type        every stored key keeps its type (and the meters are floats, "Coins" an int)
  pet-state       each layer of the pet's animators is in a state its controller has
  no-way-back     a scene other than the house can be left (the back key or one of its
                  controls leads out of it)
  missing-name    no warning or error naming a missing object, operation, state...
  crash           the game process never dies on its own

On a failure the seed and the step list go to FOLDER/replay.json (`--replay FILE` plays it
again), and the list is shrunk by delta debugging to a short reproducer (FOLDER/shrunk.json).

    tests/soak/soak.py ZUZU [--hours H] [--seed N] [--out FOLDER] [--content-dir DIR]
                            [--no-process-kills] [--shrink-seconds S]
    tests/soak/soak.py ZUZU --replay FOLDER/replay.json [--shrink]

Prints one JSON line of figures (steps, scenes visited, checks passed, resident memory by
game hour). Exit 0 when every check held.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "kill"))
from purchases import BASE, Game, learn  # noqa: E402

METERS = ["happyvalue", "kitchenvalue", "wcvalue", "sleepvalue", "beautyvalue"]
KEY_TYPES = {"Coins": "int", **{m: "float" for m in METERS}}
HOME = "Main"
START_COINS = 3000
# Steps in one scene other than the house before the driver looks for its way out itself.
STUCK_STEPS = 120
# (weight, kind): what a player does, roughly as often as a player does it.
ACTIONS = [(52, "tap"), (9, "drag"), (9, "back"), (16, "wait"), (3, "background"), (2, "quit"), (3, "kill"),
           (1, "process-kill"), (3, "screenshot")]
REWARD_LINE = re.compile(r"\": watched to its end; given|LevelCardManager: a prize given")
COIN_LINE = re.compile(r"Coins: (earned|spent) (\d+), balance (-?\d+) \(was (-?\d+)\)")


class Fault(Exception):
    def __init__(self, kind, detail):
        super().__init__(f"{kind}: {detail}")
        self.kind = kind
        self.detail = detail


def strip_comments(text):
    return "\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//"))


def controller_states(content, name, cache={}):
    """[set of state names] per layer of content/anim/NAME.controller.json."""
    if name not in cache:
        path = os.path.join(content, "anim", f"{name}.controller.json")
        try:
            with open(path) as f:
                c = json.loads(strip_comments(f.read()))
            cache[name] = [{s["name"] for s in layer.get("states", [])} for layer in c.get("layers", [])]
        except (OSError, ValueError):
            cache[name] = None
    return cache[name]


def game_scenes(content):
    """The scenes the game ships (content/scenes), without the engine's test scenes."""
    names = []
    for f in sorted(os.listdir(os.path.join(content, "scenes"))):
        if f.endswith(".scene.json") and not f.startswith("Test") and f != "Empty.scene.json":
            names.append(f[:-len(".scene.json")])
    return names


def memory_by_mapping(pid):
    """Resident kB per kind of mapping (the heap, anonymous maps, each file): what grows."""
    kinds, name = {}, None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                head = line.split()
                if not head:
                    continue
                if "-" in head[0] and not head[0].endswith(":"):
                    name = head[5] if len(head) > 5 else "[anon]"
                elif head[0] == "Rss:":
                    kinds[name] = kinds.get(name, 0) + int(head[1])
    except OSError:
        pass
    return kinds


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


class Session:
    """One game process reading its script from a pipe."""

    def __init__(self, zuzu, data, seed, content_dir, log_path, wrap=None):
        command = (wrap.split() if wrap else []) + [zuzu, "--headless", "--video-seconds", "1", "--data-dir", data, "--seed", str(seed),
                   "--script", "-"]
        if content_dir:
            command += ["--content-dir", content_dir]
        self.log = open(log_path, "ab")
        self.log_read = open(log_path, "rb")
        self.log_read.seek(0, os.SEEK_END)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=env)
        self.line = 0

    def send(self, commands):
        """Runs the commands; (their JSON outputs, the log written meanwhile). The last command
        must print, so its output says the step is over."""
        text = "".join(c + "\n" for c in commands)
        try:
            self.proc.stdin.write(text.encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Fault("crash", f"the game is gone (status {self.proc.poll()})")
        self.line += len(commands)
        outputs = []
        while True:
            raw = self.proc.stdout.readline()
            if not raw:
                self.proc.wait()
                raise Fault("crash", f"the game ended on its own (status {self.proc.returncode}) "
                            f"during: {' / '.join(c for c in commands if not c.startswith('print '))}")
            if not raw.startswith(b"{"):
                continue
            j = json.loads(raw)
            outputs.append(j)
            if j.get("line") == self.line and ("expr" in j or "wrong" in j or "where" in j):
                break
        return outputs, self.log_read.read().decode(errors="replace")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.close()

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        if self.proc.poll() is None:
            try:
                self.proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stdout.close()
        self.log.close()
        self.log_read.close()


class Soak:
    def __init__(self, args, sale, work, seed):
        self.args = args
        self.sale = sale
        self.work = work
        self.seed = seed
        self.rng = random.Random(seed)
        self.content = args.content_dir or os.path.join(os.path.dirname(os.path.abspath(args.zuzu)), "content")
        if not os.path.isdir(os.path.join(self.content, "scenes")):
            self.content = os.path.join(HERE, "..", "..", "content")
        self.data = os.path.join(work, "data")
        self.save = os.path.join(self.data, "prefs.sqlite3")
        self.log_path = os.path.join(work, "game.log")
        self.steps = []          # every step's commands, as replay.json keeps them
        self.checks = 0          # invariant checks that held
        self.game_seconds = 0.0
        self.visited = {}        # scene on top -> steps spent in it
        self.scene_names = game_scenes(self.content)
        self.loaded_ever = set()  # scenes loaded at some step, on top or under another
        self.tapped = {}         # control path -> taps, so the walk prefers what it has not tried
        self.leads = {}          # control path -> the scene a tap on it put on top
        self.last_tap = None
        self.scene = None
        self.steps_in_scene = 0
        self.pets = []           # [(path, [states per layer])] in the scenes loaded now
        self.controls = []
        self.coins = None
        self.owned = None
        self.types = {}
        self.rss = []            # [(game hour, pid, kB)]
        self.next_hour = 1
        self.restarts = 0
        self.session = None

    # -- the game ---------------------------------------------------------------------------
    def launch(self, first):
        self.session = Session(self.args.zuzu, self.data, self.seed, self.args.content_dir, self.log_path,
                               self.args.wrap)
        lines = []
        if first:
            lines += [line for line in BASE if not line.startswith("store int Coins")]
            lines.append(f"store int Coins {START_COINS}")
        return lines + ["start", "wait 2"]

    def run_step(self, commands, record=True):
        """Plays one step, then checks every invariant."""
        if record:
            self.steps.append(commands)
        if commands == ["!process-kill"]:
            before = self.snapshot_disk()
            self.session.kill()
            self.restarts += 1
            sent = self.launch(first=False)
            self.check_after(sent, before_kill=before)
            return
        self.check_after(commands)

    def checks_lines(self):
        lines = ["print controls", "print store.int Coins"] + [f"print store.float {m}" for m in METERS]
        for path, layers in self.pets:
            for i in range(len(layers)):
                lines.append(f"print anim {quote(path)} Animator {i}")
        return lines + [f"print scene.loaded {name}" for name in self.scene_names] + ["print scene.active"]

    def check_after(self, commands, before_kill=None):
        check = self.checks_lines()
        outputs, log = self.session.send(commands + check)
        self.game_seconds += seconds_of(commands)
        if any("needs a running game" in j.get("wrong", "") for j in outputs):
            # The player left through the game's own exit (its menu's "Yes"): start it again,
            # as a player would, within the same step.
            more, log_more = self.session.send(["relaunch", "wait 2"] + check)
            outputs, log = outputs + more, log + log_more
        printed = {}
        base = self.session.line - len(check)
        for j in outputs:
            if "missing" in j:
                raise Fault("missing-name", j["missing"])
            if "expr" in j and j["line"] > base:
                printed[j["line"] - base - 1] = j["value"]
        if len(printed) < len(check):
            wrong = [j["wrong"] for j in outputs if "wrong" in j and j["line"] > base]
            raise Fault("crash", f"the checks could not be read: {wrong}")
        self.controls = printed[0] or []
        coins = printed[1]
        for i, m in enumerate(METERS):
            v = printed[2 + i]
            if not isinstance(v, (int, float)) or not 0 <= v <= 100:
                raise Fault("meter-range", f"{m} = {v}")
            self.checks += 1
        n = 2 + len(METERS)
        for path, layers in self.pets:
            for i, states in enumerate(layers):
                state = printed[n]
                n += 1
                if state is not None and state not in states:
                    raise Fault("pet-state", f"{path} layer {i} is in \"{state}\", which its controller lacks")
                self.checks += 1
        for name in self.scene_names:
            if printed[n]:
                self.loaded_ever.add(name)
            n += 1
        scene = printed[n]
        self.loaded_ever.add(scene)
        self.check_coins(coins, log, before_kill)
        self.check_save(before_kill)
        if scene != self.scene:
            if self.last_tap and any(c.startswith("tap ") or c.startswith("drag ") for c in commands):
                self.leads[self.last_tap] = scene
            self.scene = scene
            self.steps_in_scene = 0
            self.find_pets()
        self.steps_in_scene += 1
        self.visited[scene] = self.visited.get(scene, 0) + 1
        self.sample_memory()

    def check_coins(self, coins, log, before_kill):
        if not isinstance(coins, int) or coins < 0:
            raise Fault("coins-negative", f"the balance is {coins}")
        self.checks += 1
        logged = 0
        for m in COIN_LINE.finditer(log):
            change = int(m.group(2)) * (1 if m.group(1) == "earned" else -1)
            if int(m.group(3)) - int(m.group(4)) != change:
                raise Fault("coins-unlogged", f"a log line that does not add up: {m.group(0)}")
            logged += change
        self.rewarded = REWARD_LINE.search(log) is not None
        self.spent_in_step = -sum(min(0, int(m.group(3)) - int(m.group(4))) for m in COIN_LINE.finditer(log))
        # Against the balance last seen live, across a kill too: every change is flushed at once.
        if self.coins is not None:
            if coins - self.coins != logged:
                raise Fault("coins-unlogged", f"the balance went from {self.coins} to {coins}; the log accounts for "
                            f"{logged:+d}")
            self.checks += 1
        self.coins = coins

    def snapshot_disk(self):
        rows = self.read_save()
        return {"coins": rows.get("Coins", (None, None))[1], "rows": rows}

    def read_save(self):
        if not os.path.exists(self.save):
            return {}
        db = sqlite3.connect(f"file:{self.save}?mode=ro", uri=True, timeout=10)
        try:
            return {k: (t, v) for k, t, v in db.execute("SELECT key, type, value FROM prefs")}
        finally:
            db.close()

    def check_save(self, before_kill):
        rows = self.read_save()
        for key, (kind, _) in rows.items():
            want = KEY_TYPES.get(key) or self.types.get(key)
            name = {0: "int", 1: "float", 2: "string"}.get(kind, kind) if isinstance(kind, int) else str(kind)
            if want is not None and want != name:
                raise Fault("key-type", f"\"{key}\" is stored as {name}, was {want}")
            self.types.setdefault(key, name)
            self.checks += 1
        owned = {}
        for t in self.sale:
            v = rows.get(t["key"], (None, 0))[1]
            if isinstance(v, int) and v > 0:
                owned[t["key"]] = (v if t["kind"] == "food" else 1, t)
        if self.owned is not None:
            # Foods are won too (the gift wheel, a video's random food), so only the things
            # that are only ever bought or given for a video count here.
            gained = 0
            new = []
            for key, (n, t) in owned.items():
                if t["kind"] != "food" and n > self.owned.get(key, (0, t))[0]:
                    gained += (n - self.owned.get(key, (0, t))[0]) * t["price"]
                    new.append(key)
            for key, (n, t) in self.owned.items():
                if t["kind"] != "food" and key not in owned:
                    raise Fault("goods-lost", f"\"{key}\" (bought for {t['price']}) is no longer owned")
            # A video watched to its end and a prize of the gift wheel or a level's cards give
            # goods for no price; an offer of the
            # promotions may cost more than its goods alone, a game costs coins to play.
            if gained > self.spent_in_step and not self.rewarded:
                raise Fault("goods-unpaid", f"goods worth {gained} ({', '.join(sorted(new))}) appeared while "
                            f"{self.spent_in_step} coins were spent")
            self.checks += 2
        self.owned = owned

    def find_pets(self):
        """The pet's animators in the scenes loaded now, with the states their controllers have."""
        out, _ = self.session.send(["where Animator"])
        paths = [p for p in out[-1].get("value", []) if ":Pet/" in p]
        self.pets = []
        if not paths:
            return
        out, _ = self.session.send([f"print field {quote(p)} Animator.controller" for p in paths])
        names = {j["line"]: j.get("value") for j in out if "expr" in j}
        first = self.session.line - len(paths) + 1
        for i, p in enumerate(paths):
            name = names.get(first + i)
            layers = controller_states(self.content, name) if isinstance(name, str) and name else None
            if layers:
                self.pets.append((p, layers))

    def sample_memory(self):
        # Taken in the house, the first step past each game hour there: the scene on top
        # decides much of what is resident, so samples compare like with like.
        if self.game_seconds >= self.next_hour * 3600 and self.scene == HOME:
            self.rss.append((self.next_hour, self.session.proc.pid, rss_kb(self.session.proc.pid)))
            if self.args.memory_detail:
                with open(self.args.memory_detail, "a") as f:
                    kinds = memory_by_mapping(self.session.proc.pid)
                    f.write(json.dumps({"hour": self.next_hour, "pid": self.session.proc.pid,
                                        "rss_kb": self.rss[-1][2], "by_mapping": kinds}) + "\n")
            while self.game_seconds >= self.next_hour * 3600:
                self.next_hour += 1

    def way_out(self):
        """In a scene other than the house for long: the back key, then each control, must lead out."""
        scene = self.scene
        for _ in range(3):
            self.run_step(["key back", "wait 2"])
            if self.scene != scene:
                return
        for path in list(self.controls)[:40]:
            self.run_step([f"tap {quote(path)}", "wait 1"])
            if self.scene != scene:
                return
            self.run_step(["key back", "wait 1"])
            if self.scene != scene:
                return
        raise Fault("no-way-back", f"nothing leads out of {scene}: the back key and each of its controls "
                    f"({len(self.controls)}) leave it on top")

    # -- the walk ---------------------------------------------------------------------------
    def pick_control(self):
        """A control tapped seldom so far, or one that led to a scene seen seldom."""
        weights = []
        for p in self.controls:
            w = 1.0 / (1 + self.tapped.get(p, 0)) ** 2
            if p in self.leads:
                w += 2.0 / (1 + self.visited.get(self.leads[p], 0)) ** 0.5
            weights.append(w)
        path = self.rng.choices(self.controls, weights)[0]
        self.tapped[path] = self.tapped.get(path, 0) + 1
        self.last_tap = path
        return path

    def next_step(self):
        kinds = [k for _, k in ACTIONS]
        weights = [w for w, k in ACTIONS]
        while True:
            kind = self.rng.choices(kinds, weights)[0]
            if kind in ("tap", "drag") and not self.controls:
                continue
            if kind == "process-kill" and self.args.no_process_kills:
                continue
            break
        r = self.rng
        if kind == "tap":
            return [f"tap {quote(self.pick_control())}", "wait 0.5"]
        if kind == "drag":
            a = self.pick_control()
            b = r.choice(self.controls)
            return [f"drag {quote(a)} {quote(b)} {r.randint(2, 40)}", "wait 0.5"]
        if kind == "back":
            return ["key back", "wait 0.5"]
        if kind == "wait":
            return [f"wait {round(r.uniform(0.5, 30), 1)}"]
        if kind == "background":
            # Mostly minutes, now and then a long absence (the meters fall meanwhile).
            s = r.uniform(10, 120) if r.random() < 0.9 else r.uniform(600, 3600)
            return [f"background {round(s)}", "wait 1"]
        if kind == "quit":
            return ["quit", "relaunch", "wait 2"]
        if kind == "kill":
            return ["kill", "relaunch", "wait 2"]
        if kind == "screenshot":
            return [f"screenshot {os.path.join(self.work, 'shot.png')}"]
        return ["!process-kill"]

    def play(self, hours):
        self.run_step(self.launch(first=True))
        while self.game_seconds < hours * 3600:
            if self.scene != HOME and self.steps_in_scene >= STUCK_STEPS:
                self.way_out()
                continue
            self.run_step(self.next_step())

    def replay(self, steps):
        """Plays recorded steps (a first step that launches comes first in every list)."""
        self.session = None
        for i, s in enumerate(steps):
            if i == 0:
                self.session = Session(self.args.zuzu, self.data, self.seed, self.args.content_dir, self.log_path,
                               self.args.wrap)
            self.run_step(s)

    def close(self):
        if self.session:
            self.session.close()

    def figures(self):
        last = self.rss[-1] if self.rss else None
        first = next((r for r in self.rss if last and r[1] == last[1]), None)
        return {"seed": self.seed, "steps": len(self.steps), "game_hours": round(self.game_seconds / 3600, 2),
                "scenes_visited": sorted(self.loaded_ever), "scenes_not_visited":
                    [s for s in self.scene_names if s not in self.loaded_ever],
                "steps_on_top": dict(sorted(self.visited.items())),
                "checks_passed": self.checks, "controls_tapped": len(self.tapped),
                "process_restarts": self.restarts,
                "rss_kb_by_hour": [[h, kb] for h, _, kb in self.rss],
                "rss_growth_percent": round(100.0 * (last[2] - first[2]) / first[2], 1)
                if first and last and first is not last and first[2] else None}


def quote(path):
    """An object path as one word of a script line (paths may hold spaces)."""
    return '"' + path.replace("\\", "\\\\").replace('"', '\\"') + '"'


def seconds_of(commands):
    s = 0.0
    for c in commands:
        w = c.split()
        if w[0] in ("wait", "background"):
            s += float(w[1])
        elif w[0] == "frames":
            s += int(w[1]) / 60
        elif w[0] in ("tap", "drag"):
            s += (int(w[-1]) if w[0] == "drag" else 2) / 60
    return s


def learn_sale(args, work):
    game = Game(args.zuzu, args.content_dir, os.path.join(work, "learn"))
    os.makedirs(game.scripts, exist_ok=True)
    sale, _ = learn(game, os.path.join(work, "learn-data"))
    shutil.rmtree(os.path.join(work, "learn-data"), ignore_errors=True)
    return sale


def attempt(args, sale, seed, steps, kind):
    """Whether replaying `steps` fails the same check (the test of the shrinking)."""
    work = tempfile.mkdtemp(prefix="zuzu-soak-shrink-")
    soak = Soak(args, sale, work, seed)
    try:
        soak.replay(steps)
        return False
    except Fault as f:
        return f.kind == kind
    finally:
        soak.close()
        shutil.rmtree(work, ignore_errors=True)


def shrink(args, sale, seed, steps, kind, budget):
    """Delta debugging (ddmin) over the steps after the first (the launch), within `budget` s."""
    began = time.monotonic()
    first, rest = steps[:1], steps[1:]
    n = 2
    while len(rest) >= 2 and time.monotonic() - began < budget:
        chunk = max(1, len(rest) // n)
        parts = [rest[i:i + chunk] for i in range(0, len(rest), chunk)]
        reduced = False
        for i in range(len(parts)):
            if time.monotonic() - began >= budget:
                break
            complement = [s for j, p in enumerate(parts) if j != i for s in p]
            if attempt(args, sale, seed, first + parts[i], kind):
                rest, n, reduced = parts[i], 2, True
                break
            if attempt(args, sale, seed, first + complement, kind):
                rest, n, reduced = complement, max(n - 1, 2), True
                break
        if not reduced:
            if n >= len(rest):
                break
            n = min(len(rest), n * 2)
    return first + rest


def report_fault(args, sale, soak, fault, out):
    os.makedirs(out, exist_ok=True)
    record = {"seed": soak.seed, "failure": {"kind": fault.kind, "detail": fault.detail, "step": len(soak.steps)},
              "steps": soak.steps}
    path = os.path.join(out, "replay.json")
    with open(path, "w") as f:
        json.dump(record, f, indent=1)
    print(f"FAIL {fault.kind}: {fault.detail}", file=sys.stderr)
    print(f"  after {len(soak.steps)} steps; replay: {sys.argv[0]} {args.zuzu} --replay {path}", file=sys.stderr)
    if args.shrink_seconds > 0:
        small = shrink(args, sale, soak.seed, soak.steps, fault.kind, args.shrink_seconds)
        record = dict(record, steps=small)
        small_path = os.path.join(out, "shrunk.json")
        with open(small_path, "w") as f:
            json.dump(record, f, indent=1)
        print(f"  shrunk to {len(small)} steps: {sys.argv[0]} {args.zuzu} --replay {small_path}", file=sys.stderr)
        for s in small:
            print("    " + " / ".join(s), file=sys.stderr)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("zuzu")
    ap.add_argument("--hours", type=float, default=24.0, help="game hours to play (default a day)")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--out", help="where a failure's replay.json and shrunk.json go (default: a new folder)")
    ap.add_argument("--content-dir")
    ap.add_argument("--no-process-kills", action="store_true",
                    help="no SIGKILL of the process (one process all along, for the memory figures)")
    ap.add_argument("--replay", help="play the steps of a replay.json again")
    ap.add_argument("--shrink", action="store_true", help="with --replay: shrink a failing list")
    ap.add_argument("--shrink-seconds", type=float, default=600.0, help="time for shrinking a failure (0: none)")
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    ap.add_argument("--memory-detail", metavar="FILE",
                    help="append each memory sample's resident kB per mapping (smaps) to FILE as JSON lines")
    ap.add_argument("--wrap", help="a command the game runs under, e.g. \"heaptrack -o FILE\" (memory, debugging)")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="zuzu-soak-")
    began = time.monotonic()
    sale = learn_sale(args, work)
    status = 0
    if args.replay:
        with open(args.replay) as f:
            record = json.load(f)
        seed = record["seed"]
        soak = Soak(args, sale, work, seed)
        try:
            soak.replay(record["steps"])
            print("the replay held every check", file=sys.stderr)
        except Fault as fault:
            status = 1
            print(f"FAIL {fault.kind}: {fault.detail} (step {len(soak.steps)} of {len(record['steps'])})",
                  file=sys.stderr)
            if args.shrink:
                soak.close()
                small = shrink(args, sale, seed, record["steps"], fault.kind, args.shrink_seconds)
                out = os.path.splitext(args.replay)[0] + ".shrunk.json"
                with open(out, "w") as f:
                    json.dump(dict(record, steps=small), f, indent=1)
                print(f"shrunk to {len(small)} steps: {out}", file=sys.stderr)
        soak.close()
    else:
        seed = args.seed if args.seed is not None else random.randrange(1 << 30)
        soak = Soak(args, sale, work, seed)
        fault = None
        try:
            soak.play(args.hours)
        except Fault as f:
            fault = f
        soak.close()
        figures = soak.figures()
        figures["faults"] = [f"{fault.kind}: {fault.detail}"] if fault else []
        figures["wall_seconds"] = round(time.monotonic() - began, 1)
        print(json.dumps(figures))
        if fault:
            status = 1
            report_fault(args, sale, soak, fault, args.out or os.path.join(work, "failure"))
            args.keep = True
    if args.keep:
        print("work folder kept:", work, file=sys.stderr)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
