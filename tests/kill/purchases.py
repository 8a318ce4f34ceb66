"""What the house sells for coins and what a save owns, learnt from the game itself.

Shared by the purchase kill test and the soak driver: both check that the coins a save spent
equal the price of what it owns. `learn` buys each thing once in runs of the headless game
(foods and potions, every catalogue category, make-up brushes, soaps in the bath) and takes its
price from the balance printed after it; `owned_value` prices a save's goods with that list.
"""
import json
import os
import shutil
import sqlite3
import subprocess
import sys

COINS = 100000000
BASE = ["clock 2026-03-05T10:00:00 +01:00", 'store string RewardDate "3/5/2026"', "store int firstlaunchh 1",
        "store int firsttimeenter 1", "store int RoomCount 2", "store float happyvalue 70", "store float kitchenvalue 70",
        "store float wcvalue 70", "store float sleepvalue 70", f"store int Coins {COINS}"]


class Game:
    def __init__(self, zuzu, content_dir, scripts):
        self.zuzu = zuzu
        self.content_dir = content_dir
        self.scripts = scripts
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        self.runs = 0

    def command(self, data, script):
        c = [self.zuzu, "--headless", "--video-ready", "no", "--data-dir", data, "--seed", str(self.runs),
             "--script", script]
        self.runs += 1
        if self.content_dir:
            c += ["--content-dir", self.content_dir]
        return c

    def write(self, lines):
        path = os.path.join(self.scripts, f"run{self.runs}.zz")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def play(self, data, lines):
        """Runs a script to its end; {line number: printed value}."""
        script = self.write(lines)
        p = subprocess.run(self.command(data, script), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           env=self.env, timeout=600)
        out = p.stdout.decode(errors="replace")
        if p.returncode != 0:
            sys.exit(f"a learning run failed ({p.returncode}): " + " | ".join(out.splitlines()[-5:]))
        printed = {}
        for line in out.splitlines():
            if line.startswith("{"):
                j = json.loads(line)
                printed[j["line"]] = j["value"]
        return printed


def read_save(path):
    db = sqlite3.connect(path)
    try:
        return {k: v for k, t, v in db.execute("SELECT key, type, value FROM prefs")}
    finally:
        db.close()


def learn(game, data):
    """The things for sale: [{kind, key, price, lines}] where `lines` buys it in a run."""
    house = BASE + ["start Main", "wait 1", "where InstatiateArrangItems", "print field FoodManager.FoodList"]
    got = game.play(data, house + ["quit"])
    catalogue = got[len(house) - 1]
    foods = got[len(house)]
    probe = house[:]
    for path in catalogue:
        for f in ("Room", "NameSwitch", "arrangmentObjects"):
            probe.append(f"print field {path} InstatiateArrangItems.{f}")
    got = game.play(data, probe + ["quit"])
    fields = {}
    n = len(house) + 1
    for path in catalogue:
        fields[path] = (got[n], got[n + 1], len(got[n + 2]))
        n += 3

    # Every thing bought once, the balance printed after each.
    shutil.rmtree(data)
    lines = BASE + ["start Main", "wait 1"]
    things = []

    def buy(kind, key, steps, fixed=None):
        lines.extend(steps)
        lines.append("print store.int Coins")
        things.append({"kind": kind, "key": key, "steps": steps, "at": len(lines), "fixed": fixed})

    for i, name in enumerate(foods):
        buy("food", "Food" + name, [f"call FoodManager.BuyItem {i}"])
    for path, (room, switch, count) in fields.items():
        for j in range(1, count):
            buy("catalogue", f"{room}{switch}{j}", [f"call {path} InstatiateArrangItems.NextItem",
                                                  f"call {path} InstatiateArrangItems.BuyObject"],
                fixed=(path, j))
    for c in range(6):
        for s in range(1, 8):
            buy("make-up", f"{c}  BUYED{s + 1}", [f"call MakeUpManager.EnterClass {c}", f"call MakeUpManager.BuyWatch {s}"])
    lines.append("quit")
    got = game.play(data, lines)
    bath_start = ["call RoomManager.GoToBathRoom", "frames 3"]
    bath = BASE + ["start Main", "wait 1"] + bath_start
    soaps = []
    for i in range(12):
        bath += [f"call BathRoomManager.SelectSoapDirect {i}", "print store.int Coins"]
        soaps.append({"kind": "soap", "key": f"soap{i}", "steps": [f"call BathRoomManager.SelectSoapDirect {i}"],
                      "at": len(bath), "fixed": None})
    house_save = read_save(os.path.join(data, "prefs.sqlite3"))
    shutil.rmtree(data)
    got_bath = game.play(data, bath + ["quit"])
    bath_save = read_save(os.path.join(data, "prefs.sqlite3"))
    shutil.rmtree(data)

    sale = []
    for group, printed, save in ((things, got, house_save), (soaps, got_bath, bath_save)):
        before = COINS
        for t in group:
            after = printed.get(t["at"], before)
            price = before - after
            before = after
            # Bought: it cost something and the save shows it owned (once, for a food).
            if price > 0 and save.get(t["key"]) == 1:
                t["price"] = price
                sale.append(t)
    return sale, bath_start


def owned_value(save, sale):
    """(coins the owned goods cost, how many goods)."""
    value = goods = 0
    for t in sale:
        n = save.get(t["key"], 0)
        if not isinstance(n, int) or n <= 0:
            continue
        if t["kind"] != "food":
            n = 1
        value += n * t["price"]
        goods += n
    return value, goods
