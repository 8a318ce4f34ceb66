#!/usr/bin/env python3
"""Plans the taps of a scripted zig-zag walk: walks the pet through the chunks of
content/scenes/SnakeGame.scene.json by the game's rules (a step of `Speed` per physics step,
50 steps a second, 60 frames a second in a headless run; +0.01 per item below 0.25; a chunk
made at each pass through a checkpoint box) and prints, for each of the first N corners, the
frames from the run's first walking frame to the tap that turns there (at the corner tile's
centre), and the items taken by then. The chunks after the first follow the template picks
given (with --seed 1 the game picks them in a fixed order; `print field SnakeManager.Tile`
after each new chunk tells it).
Usage: python3 scripts/content/snakegame_taps.py CORNERS PICK,PICK,...  (from the repo root)"""
import json
import re
import sys

STEP, FRAME = 0.02, 1 / 60
T, START = 4.0, (-8.0, 0.0)


def load():
    t = re.sub(r'^\s*//.*$', '', open('content/scenes/SnakeGame.scene.json').read(), flags=re.M)
    return json.loads(t)


def boxes_of(chunk, origin):
    out = []

    def walk(o, at):
        p = [at[i] + o["position"][i] for i in range(3)]
        for c in o["components"]:
            if c["type"] == "CreateNewMap":
                f = c.get("fields", {})
                out.append({"at": p, "size": f.get("size", [4, 4, 4]), "check": f.get("isCheckPoint", False),
                            "destroyer": f.get("Destroyer", False), "taken": False})
        for ch in o.get("children", []):
            walk(ch, p)
    walk(chunk, origin)
    return out


def cells_of(chunk, origin):
    """The path's tiles, less those an obstacle stands on."""
    comp = next(c for c in chunk["components"] if c["type"] == "SnakeChunk")
    blocked = {(o["position"][0], o["position"][2]) for o in chunk.get("children", [])
               if any(c["type"] == "KillChar" for c in o["components"]) and o["name"].startswith("Obstacle")}
    return [(origin[0] + c[0], origin[2] + c[2]) for c in comp["fields"]["Cells"] if (c[0], c[2]) not in blocked]


def main():
    corners_wanted, picks = int(sys.argv[1]), [int(p) for p in sys.argv[2].split(',')]
    scene = load()
    world = next(o for o in scene["objects"] if o["name"] == "World")
    first = world["children"][0]
    boxes, cells = boxes_of(first, [0, 0, 0]), cells_of(first, [0, 0, 0])
    last = [0.0, 0.0, 0.0]
    x, z, heading, speed = START[0], START[1], 'x', 0.12
    path = [(-12.0, 0.0), (-8.0, 0.0), (-4.0, 0.0)] + [c for c in cells if c[1] != 0 or c[0] >= 0]
    taps, step, points, acc, frame = [], 0, 0, 0.0, 0
    made = 0
    while len(taps) < corners_wanted:
        frame += 1
        acc += FRAME
        while acc >= STEP - 1e-7:
            acc -= STEP
            step += 1
            if heading == 'x':
                x += speed
            else:
                z += speed
            for b in boxes:
                inside = all(abs(p - q) <= s / 2 for p, q, s in zip((x, 3.5, z), b["at"], b["size"]))
                if inside and not b.get("in"):
                    if not b["taken"]:
                        b["taken"] = True
                        points += 1
                        if speed < 0.25:
                            speed += 0.01
                    if not b["destroyer"]:
                        last = [last[0] + 64, 0, last[2] + 56]
                        tmpl = scene["templates"][f"Chunk{picks[made]}"]
                        made += 1
                        boxes += boxes_of(tmpl, last)
                        cells += cells_of(tmpl, last)
                b["in"] = inside
        # The next tile along the heading: a turn is due on the tile where the path turns.
        ahead = (round(x / T) * T + (T if heading == 'x' else 0), round(z / T) * T + (T if heading == 'z' else 0))
        here = (round(x / T) * T, round(z / T) * T)
        centre = here[0] if heading == 'x' else here[1]
        pos = x if heading == 'x' else z
        if ahead not in cells and here in cells and pos >= centre - speed * 1.5:
            taps.append((frame, points, round(speed, 2), here))
            heading = 'z' if heading == 'x' else 'x'
    prev = 0
    for f, p, s, here in taps:
        print(f"frames {f - prev}  # corner at {here}, {p} points, speed {s}")
        prev = f


main()
