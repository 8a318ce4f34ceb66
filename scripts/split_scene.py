#!/usr/bin/env python3
"""Cuts a scene file into parts by its top-level trees, or joins the parts back into one file.

A scene made of parts lists its big trees as includes ({ "include": "Main/Rooms.part.json" }:
the object's content comes from that file, see engine/scene/SceneLoader.h). This script makes
the cut mechanical, so it can be made again after edits to the whole file:

    scripts/split_scene.py split [SCENE]   cut content/scenes/SCENE.scene.json (default Main):
                                           every top-level object of more than MIN_LINES lines
                                           goes to content/scenes/SCENE/NAME.part.json; a part
                                           still over MAX_LINES has its big children cut the
                                           same way into a folder beside it
    scripts/split_scene.py join [SCENE]    the reverse: the parts written back inline, the part
                                           files removed (split then join gives the file back)

To take edits made to the whole file on another branch: `join`, merge (or copy in the other
side's whole file), then `split` again. Both work on the text, line by line, so comments and
layout are kept; the files must be in the formatter's form (scripts/format_content.py), as the
content test requires anyway. Comments above a cut object stay above its include.
"""
import argparse
import os
import re
import sys

MIN_LINES = 200    # smaller trees stay inline: a reader sees them where they stand
MAX_LINES = 3000   # a part longer than this has its big children cut too

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")
INCLUDE = re.compile(r'^(?P<indent> *)\{\s*"include":\s*"(?P<path>[^"]+)"\s*\}(?P<comma>,?)\s*$')
INCLUDE_OPEN = re.compile(r'^(?P<indent> *)\{\s*$')
INCLUDE_KEY = re.compile(r'^ *"include":\s*"(?P<path>[^"]+)"\s*$')
HEADER = "// Part of the {scene} scene, included by {parent}: {name}.\n"


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def object_end(lines, start):
    """The index of the line that closes the object opened at lines[start] ('{' alone)."""
    ind = indent_of(lines[start])
    for i in range(start + 1, len(lines)):
        s = lines[i]
        if indent_of(s) == ind and s.strip().startswith("}"):
            return i
    raise SystemExit(f"no end for the object at line {start + 1}")


def object_name(lines, start, end):
    ind = indent_of(lines[start]) + 2
    for i in range(start + 1, end):
        s = lines[i]
        if indent_of(s) == ind:
            m = re.match(r'\s*"name":\s*"((?:[^"\\]|\\.)*)"', s)
            if m:
                return m.group(1)
    return "object"


def file_name(name, taken):
    base = re.sub(r"[^A-Za-z0-9_-]+", "_", name).strip("_") or "object"
    n, i = base, 2
    while n.lower() in taken:
        n, i = f"{base}_{i}", i + 1
    taken.add(n.lower())
    return n


def elements(lines, first, last, ind):
    """The objects that open ('{' alone) at indent ind between lines first and last."""
    out, i = [], first
    while i < last:
        s = lines[i]
        if indent_of(s) == ind and s.strip() == "{":
            end = object_end(lines, i)
            out.append((i, end))
            i = end + 1
        else:
            i += 1
    return out


def cut(lines, objs, folder, rel_folder, scene, parent, written):
    """Replaces each big object of objs (in lines) by an include of a part file in folder."""
    taken = set()
    for start, end in reversed(objs):
        if end - start + 1 < MIN_LINES:
            continue
        name = object_name(lines, start, end)
        fname = file_name(name, taken) + ".part.json"
        ind = indent_of(lines[start])
        body = [l[ind:] if l.strip() else l for l in lines[start:end + 1]]
        comma = body[-1].rstrip().endswith(",")
        if comma:
            body[-1] = body[-1].rstrip()[:-1]
        part_lines = [HEADER.format(scene=scene, parent=parent, name=name).rstrip("\n")] + body
        # A part still too long has its own big children cut into a folder of its own.
        if len(part_lines) > MAX_LINES:
            sub = os.path.join(folder, fname[:-len(".part.json")])
            children_at = next((i for i, l in enumerate(part_lines) if indent_of(l) == 2 and l.strip() == '"children": ['), None)
            if children_at is not None:
                close = next(i for i in range(children_at + 1, len(part_lines))
                             if indent_of(part_lines[i]) == 2 and part_lines[i].strip().startswith("]"))
                kids = elements(part_lines, children_at + 1, close, 4)
                part_lines = cut(part_lines, kids, sub, fname[:-len(".part.json")], scene,
                                 os.path.join(rel_folder, fname), written)
        written.append((os.path.join(folder, fname), part_lines))
        target = (rel_folder + "/" if rel_folder else "") + fname
        # In the formatter's form: one property per line.
        lines[start:end + 1] = [" " * ind + "{", " " * ind + '  "include": "' + target + '"', " " * ind + "}" + ("," if comma else "")]
    return lines


def split(scene):
    path = os.path.join(SCENES, scene + ".scene.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if any(INCLUDE.match(l) or INCLUDE_KEY.match(l) for l in lines):
        raise SystemExit(f"{path} includes parts already: run `join` first")
    objs_at = next(i for i, l in enumerate(lines) if indent_of(l) == 2 and l.strip() == '"objects": [')
    close = next(i for i in range(objs_at + 1, len(lines)) if indent_of(lines[i]) == 2 and lines[i].strip().startswith("]"))
    written = []
    lines = cut(lines, elements(lines, objs_at + 1, close, 4), os.path.join(SCENES, scene), scene, scene,
                os.path.basename(path), written)
    for file, part in written:
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            f.write("\n".join(part) + "\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(f"{os.path.relpath(path, ROOT)}: {len(lines)} lines, {len(written)} parts")
    for file, part in sorted(written):
        print(f"  {os.path.relpath(file, ROOT)}: {len(part)} lines")


def inline(lines, folder, removed):
    out = []
    i = 0
    while i < len(lines):
        l = lines[i]
        m = INCLUDE.match(l)
        span = 1
        if not m and INCLUDE_OPEN.match(l) and i + 2 < len(lines) and INCLUDE_KEY.match(lines[i + 1]) \
                and indent_of(lines[i + 2]) == indent_of(l) and lines[i + 2].strip() in ("}", "},"):
            m = re.match(r"(?P<indent> *)", l)
            path, comma, span = INCLUDE_KEY.match(lines[i + 1]).group("path"), lines[i + 2].strip() == "},", 3
        elif m:
            path, comma = m.group("path"), m.group("comma") == ","
        if not m:
            out.append(l)
            i += 1
            continue
        file = os.path.normpath(os.path.join(folder, path))
        with open(file, encoding="utf-8") as f:
            part = f.read().rstrip("\n").split("\n")
        if part and part[0].startswith("// Part of the "):
            part = part[1:]
        part = inline(part, os.path.dirname(file), removed)
        ind = indent_of(l)
        part = [(" " * ind + p) if p.strip() else p for p in part]
        if comma:
            part[-1] += ","
        out.extend(part)
        removed.append(file)
        i += span
    return out


def join(scene):
    path = os.path.join(SCENES, scene + ".scene.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    removed = []
    lines = inline(lines, SCENES, removed)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    for file in removed:
        os.remove(file)
    for d in sorted({os.path.dirname(f) for f in removed}, key=len, reverse=True):
        if os.path.isdir(d) and not os.listdir(d):
            os.rmdir(d)
    print(f"{os.path.relpath(path, ROOT)}: {len(lines)} lines, {len(removed)} parts written back")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("action", choices=["split", "join"])
    ap.add_argument("scene", nargs="?", default="Main")
    a = ap.parse_args()
    (split if a.action == "split" else join)(a.scene)
    return 0


if __name__ == "__main__":
    sys.exit(main())
