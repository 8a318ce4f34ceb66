"""Splits the living room's painting into exchangeable pieces (wall, floor, sofa, shelf with its
plant, rug, picture), each moved to its catalogue pivot, and leaves the rest (daylight, window,
floor lamp) in living_room. Run once from the repo root; it rewrites content/art/rooms/living.json.
"""
import json, re

SRC = 'content/art/rooms/living.json'
text = open(SRC).read()
lines = text.split('\n')
# Sections of the painting by their comment lines (1-based, inclusive ranges of shape lines).
SECTIONS = {
    'wall': (16, 26), 'flor': (28, 39), 'wallasset': (67, 74), 'console': (86, 95), 'carpet': (97, 100), 'chair': (102, 113),
}
PIVOTS = {'wall': (0, 0), 'flor': (0, 0), 'chair': (-310, 520), 'console': (40, -56), 'carpet': (0, 614), 'wallasset': (290, -380)}


def shapes_of(a, b):
    body = '\n'.join(lines[a - 1:b]).strip().rstrip(',')
    body = re.sub(r'//[^\n]*', '', body)
    return json.loads('[' + body + ']')


def move(s, dx, dy):
    s = dict(s)
    if 'rect' in s: s['rect'] = [s['rect'][0] - dx, s['rect'][1] - dy, s['rect'][2], s['rect'][3]]
    if 'center' in s: s['center'] = [s['center'][0] - dx, s['center'][1] - dy]
    if 'points' in s: s['points'] = [[p[0] - dx, p[1] - dy] for p in s['points']]
    if 'd' in s:
        d = []
        for seg in s['d']:
            nums = seg[1:]
            d.append([seg[0]] + [v - (dx if i % 2 == 0 else dy) for i, v in enumerate(nums)])
        s['d'] = d
    if isinstance(s.get('fill'), dict) and 'center' in s['fill']:
        f = dict(s['fill']); f['center'] = [f['center'][0] - dx, f['center'][1] - dy]; s['fill'] = f
    return s

slots = json.loads(re.sub(r'//[^\n]*', '', text))['slots']
for name, (a, b) in SECTIONS.items():
    dx, dy = PIVOTS[name]
    shapes = [move(s, dx, dy) for s in shapes_of(a, b)]
    used = {k: v for k, v in slots.items() if k in json.dumps(shapes)}
    tint = {'chair': 'sofa', 'carpet': 'rug'}.get(name)
    d = {"name": f"cat_living_{name}0", "slots": used, "shapes": shapes}
    if tint:  # the hue slider turns the piece's own colour slot, as material 0
        d["slots"] = {"tint": slots[tint]}
        d["shapes"] = json.loads(json.dumps(shapes).replace(f'"{tint}"', '"tint"'))
    with open(f'content/art/catalogue/cat_living_{name}0.json', 'w') as f:
        f.write(f'// The living room\'s own {name} (catalogue item 0), cut out of its painting by split_living.py.\n')
        json.dump(d, f, separators=(',', ':'))

COMMENTS = (15, 27, 66, 85, 88, 96, 101)  # the moved sections' comment lines
keep = [i for i in range(len(lines))
        if not any(a - 1 <= i <= b - 1 for a, b in SECTIONS.values()) and i + 1 not in COMMENTS]
out = '\n'.join(lines[i] for i in keep)
out = re.sub(r'\n\s*\n(\s*\n)+', '\n\n', out)
out = re.sub(r',(\s*\n\s*\])', r'\1', out)  # the last shape kept loses its trailing comma
out = out.replace('// The living room, the home screen\'s background: a peach wall with a window of daylight, a\n'
                  '// picture, a sofa on the left, a floor lamp on the right and a rug in the middle of the floor.',
                  '// The living room\'s fixed parts: the window of daylight and the floor lamp. The wall, floor,\n'
                  '// sofa, shelf, rug and picture are catalogue items (content/art/catalogue/cat_living_*0).')
open(SRC, 'w').write(out)
