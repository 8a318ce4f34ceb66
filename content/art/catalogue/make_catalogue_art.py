"""Draws the catalogue's items: furniture for every room category, the pet's hats, glasses,
eyes, face paints, clothes and special outfits, and the make-up studio's brushes.

Run from the repo root after changing an item: python3 content/art/catalogue/make_catalogue_art.py
It writes content/art/catalogue/cat_*.json (one sprite per item). Item 0 of every room
category keeps the house's own sprite; the scene lists which sprite each item uses.
Furniture pivots are the middle of the item's feet (walls and floors: the room centre), in
canvas pixels, y down.
"""
import json, math, os

OUT = 'content/art/catalogue'
HEADER = '// Drawn by make_catalogue_art.py; edit the script, not this file.\n'


def spr(name, shapes, slots=None):
    d = {"name": name, "shapes": shapes}
    if slots:
        d["slots"] = slots
    with open(f'{OUT}/{name}.json', 'w') as f:
        f.write(HEADER)
        json.dump(d, f, separators=(',', ':'))


def sh(c, s=0.1): return {"color": c, "shade": s}
def rect(x, y, w, h, fill, r=0, o=5, order=0):
    d = dict(type='roundedRect', rect=[x, y, w, h], radius=r, fill=fill, order=order)
    if o: d['outline'] = o
    return d
def ell(cx, cy, rx, ry, fill, o=5, order=0):
    d = dict(type='ellipse', center=[cx, cy], radius=[rx, ry], fill=fill, order=order)
    if o: d['outline'] = o
    return d
def poly(pts, fill, o=5, order=0):
    d = dict(type='polygon', points=[list(p) for p in pts], fill=fill, order=order)
    if o: d['outline'] = o
    return d
def line(pts, w, c, order=0): return dict(type='line', points=[list(p) for p in pts], width=w, color=c, order=order)
def shadow(w, y=3): return ell(0, y, w, 20, '#5A3A4A30', o=0)
def star(cx, cy, r, fill, o=4, order=0, k=0.45):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * k
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return poly(pts, fill, o, order)
def heart(cx, cy, s, fill, o=4, order=0):
    d = [["M", cx, cy + s * 0.9], ["C", cx - s * 1.3, cy + s * 0.1, cx - s * 0.8, cy - s * 0.9, cx, cy - s * 0.35],
         ["C", cx + s * 0.8, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9], ["Z"]]
    r = dict(type='path', d=d, fill=fill, order=order)
    if o: r['outline'] = o
    return r


# --- walls and floors: patterned papers and boards ---------------------------------------------
WALL = (-540, -960, 1080, 1390)
FLOOR = (-540, 420, 1080, 540)


def pattern(area, base, ink, kind):
    x0, y0, w, h = area
    s = [dict(type='rect', rect=[x0, y0, w, h], fill=sh(base, 0.08), order=0)]
    if kind == 'stripes':
        for x in range(x0 + 40, x0 + w, 120):
            s.append(dict(type='rect', rect=[x, y0, 50, h], fill=ink, order=1))
    elif kind == 'dots':
        for j, y in enumerate(range(y0 + 60, y0 + h, 110)):
            for x in range(x0 + 60 + (55 if j % 2 else 0), x0 + w, 110):
                s.append(ell(x, y, 18, 18, ink, o=0, order=1))
    elif kind == 'checker':
        for j, y in enumerate(range(y0, y0 + h, 120)):
            for i, x in enumerate(range(x0, x0 + w, 120)):
                if (i + j) % 2 == 0:
                    s.append(dict(type='rect', rect=[x, y, 120, min(120, y0 + h - y)], fill=ink, order=1))
    elif kind == 'stars':
        for j, y in enumerate(range(y0 + 80, y0 + h, 150)):
            for x in range(x0 + 70 + (75 if j % 2 else 0), x0 + w, 150):
                s.append(star(x, y, 26, ink, o=0, order=1))
    elif kind == 'hearts':
        for j, y in enumerate(range(y0 + 80, y0 + h, 150)):
            for x in range(x0 + 70 + (75 if j % 2 else 0), x0 + w, 150):
                s.append(heart(x, y, 24, ink, o=0, order=1))
    elif kind == 'waves':
        for y in range(y0 + 60, y0 + h, 130):
            d = [["M", x0, y]]
            for x in range(x0, x0 + w, 120):
                d.append(["Q", x + 30, y - 30, x + 60, y]); d.append(["Q", x + 90, y + 30, x + 120, y])
            s.append(dict(type='path', d=d, closed=False, width=16, color=ink, order=1))
    elif kind == 'planks':
        for y in range(y0, y0 + h, 90):
            s.append(line([(x0, y), (x0 + w, y)], 5, ink, order=1))
            off = 180 if (y // 90) % 2 else 0
            for x in range(x0 + 120 + off, x0 + w, 360):
                s.append(line([(x, y), (x, y + 90)], 5, ink, order=1))
    elif kind == 'tiles':
        for y in range(y0, y0 + h, 100):
            s.append(line([(x0, y), (x0 + w, y)], 6, ink, order=1))
        for x in range(x0, x0 + w, 100):
            s.append(line([(x, y0), (x, y0 + h)], 6, ink, order=1))
    if area is FLOOR:
        s.append(dict(type='rect', rect=[x0, y0 - 8, w, 26], fill=sh('#FFFFFF', 0), outline=4, order=2))
    return s

WALLS = {  # room: [(name, base, ink, kind)] for items 1-4
    'living': [('Mint stripes', '#CDEFD9', '#FFFFFF80', 'stripes'), ('Polka dots', '#FFE3A8', '#FFFFFF90', 'dots'),
               ('Starry night', '#C9C3F2', '#FFF5B0', 'stars'), ('Sweet hearts', '#FFD0DE', '#FFFFFFA0', 'hearts')],
    'kitchen': [('Lemon checks', '#FFF2B3', '#FFE066A0', 'checker'), ('Sea waves', '#CFEFF7', '#FFFFFFB0', 'waves'),
                ('Cherry dots', '#FFE1E1', '#FF8A8AA0', 'dots'), ('Candy stripes', '#FFD9EC', '#FFFFFFA0', 'stripes')],
    'toilet': [('Bubble dots', '#D7F0FF', '#FFFFFFB0', 'dots'), ('Lagoon waves', '#C2F0E6', '#FFFFFFB0', 'waves'),
               ('Lilac checks', '#E6DBFA', '#FFFFFF90', 'checker'), ('Starfish', '#FFE3C9', '#FFB36BA0', 'stars')],
    'bedroom': [('Moon stars', '#3E4A8A', '#FFE98A', 'stars'), ('Cloud hearts', '#FFE6F0', '#FFB3CFA0', 'hearts'),
                ('Peach stripes', '#FFDCC6', '#FFFFFF90', 'stripes'), ('Mint dots', '#D3F2E2', '#FFFFFFA0', 'dots')],
}
FLOORS = {
    'living': [('Checker board', '#F2E3C6', '#D9B98A', 'checker'), ('Blue tiles', '#CFE3F5', '#9DBBD8', 'tiles'),
               ('Dark planks', '#A9774E', '#7E5535', 'planks'), ('Rose stars', '#F7C9C9', '#FFFFFF90', 'stars')],
    'toilet': [('Sand tiles', '#F3E2C2', '#D7BF94', 'tiles'), ('Black and white', '#FFFFFF', '#3C3C4A', 'checker'),
               ('Sea planks', '#9FD3D8', '#6FA9B0', 'planks'), ('Pink hearts', '#FBD3E2', '#FFFFFFA0', 'hearts')],
    'bedroom': [('Cream tiles', '#F5EBD8', '#DCCDAF', 'tiles'), ('Night checks', '#9D95D6', '#B9B2EA', 'checker'),
                ('Cherry planks', '#B56B55', '#8A4B3A', 'planks'), ('Mint waves', '#BFE8D5', '#FFFFFFA0', 'waves')],
}
for room, items in WALLS.items():
    for i, (n, b, ink, k) in enumerate(items, 1):
        spr(f'cat_{room}_wall{i}', pattern(WALL, b, ink, k))
for room, items in FLOORS.items():
    for i, (n, b, ink, k) in enumerate(items, 1):
        spr(f'cat_{room}_flor{i}', pattern(FLOOR, b, ink, k))

# --- furniture -------------------------------------------------------------------------------
# Each function draws item variant v (1-4) around the pivot (middle of its feet); `tint` is the
# slot the hue slider turns.


def sofa(v):
    T = 'tint'
    if v == 1:  # round armchair
        return [shadow(150), rect(-130, -200, 260, 190, sh(T), 90), rect(-100, -120, 200, 70, sh('#FFFFFF', 0.05), 30, order=1),
                line([(-100, -8), (-110, 0)], 10, '#8A5A3A'), line([(100, -8), (110, 0)], 10, '#8A5A3A')]
    if v == 2:  # long sofa with three cushions
        s = [shadow(260), rect(-260, -260, 520, 150, sh(T), 40), rect(-280, -160, 560, 140, sh(T), 30, order=1)]
        for x in (-240, -80, 80):
            s.append(rect(x, -150, 160, 70, sh('#FFFFFF', 0.05), 24, order=2))
        return s + [line([(-250, -20), (-250, 0)], 12, '#8A5A3A'), line([(250, -20), (250, 0)], 12, '#8A5A3A')]
    if v == 3:  # bean bag
        return [shadow(170), dict(type='path', d=[["M", -170, 0], ["Q", -190, -230, 0, -250], ["Q", 190, -230, 170, 0], ["Z"]],
                                  fill=sh(T), outline=5), ell(-40, -150, 50, 26, '#FFFFFF50', o=0, order=1)]
    # rocking chair
    return [shadow(150), dict(type='path', d=[["M", -150, -10], ["Q", 0, 30, 150, -10]], closed=False, width=14, color='#8A5A3A'),
            rect(-90, -330, 30, 320, sh('#B07A4E'), 10), rect(-110, -140, 220, 40, sh('#B07A4E'), 12),
            rect(-80, -320, 130, 180, sh(T), 30, order=1), line([(90, -110), (110, -10)], 12, '#8A5A3A')]


def console(v):
    T = 'tint'
    if v == 1:  # bookshelf
        s = [shadow(140), rect(-130, -420, 260, 420, sh(T), 12)]
        for y in (-400, -270, -140):
            for j, x in enumerate(range(-110, 100, 36)):
                s.append(rect(x, y + 20, 28, 100, ['#FF8A8A', '#8AC7FF', '#FFD36B', '#9BE3A0', '#C6A2FF', '#FFB36B'][j % 6], 4, o=3, order=1))
        return s
    if v == 2:  # TV stand
        return [shadow(200), rect(-200, -150, 400, 140, sh(T), 16), rect(-170, -420, 340, 230, sh('#3A3F5A', 0.05), 20),
                rect(-150, -400, 300, 190, {"linear": ['#8FD3FF', '#C9B6FF'], "angle": 90}, 12, o=0, order=1),
                line([(-180, -10), (-180, 0)], 10, '#6A4A3A'), line([(180, -10), (180, 0)], 10, '#6A4A3A')]
    if v == 3:  # round side table with a vase
        return [shadow(110), line([(0, -180), (0, 0)], 16, '#8A5A3A'), ell(0, -190, 120, 26, sh(T)),
                dict(type='path', d=[["M", -30, -210], ["Q", -50, -300, 0, -330], ["Q", 50, -300, 30, -210], ["Z"]], fill=sh('#8AC7FF'), outline=4),
                ell(-20, -360, 26, 26, '#FF8AB0', o=4), ell(22, -370, 24, 24, '#FFD36B', o=4)]
    # drawer cabinet
    s = [shadow(160), rect(-160, -300, 320, 290, sh(T), 18)]
    for y in (-280, -190, -100):
        s += [rect(-140, y, 280, 76, sh('#FFFFFF', 0.03), 10, o=3, order=1), ell(0, y + 38, 12, 12, '#C9A227', o=2, order=2)]
    return s


def carpet(v):
    T = 'tint'
    if v == 1:
        return [ell(0, 0, 300, 70, sh(T, 0.05)), ell(0, 0, 230, 48, '#FFFFFF60', o=0, order=1), ell(0, 0, 150, 28, sh(T, 0.05), o=3, order=2)]
    if v == 2:
        s = [poly([(-320, 60), (320, 60), (260, -60), (-260, -60)], sh(T, 0.05))]
        for x in range(-240, 260, 80):
            s.append(line([(x, -58), (x * 1.2, 58)], 14, '#FFFFFF70', order=1))
        return s
    if v == 3:
        return [star(0, 0, 210, sh(T, 0.05), o=5, k=0.55)] if False else [
            poly([(round(280 * math.cos(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.55), 1),
                   round(80 * math.sin(-math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.55), 1)) for i in range(10)],
                 sh(T, 0.05))]
    return [heart(0, -10, 90, sh(T, 0.05), o=5)] if False else [
        dict(type='path', d=[["M", 0, 70], ["C", -380, 10, -220, -110, 0, -40], ["C", 220, -110, 380, 10, 0, 70], ["Z"]],
             fill=sh(T, 0.05), outline=5)]


def picture(v):
    if v == 1:  # round mirror
        return [ell(0, 0, 110, 110, sh('#F2C26B')), ell(0, 0, 86, 86, {"linear": ['#E8F7FF', '#B8DDF5'], "angle": 45}, o=0, order=1),
                line([(-40, -30), (-10, -60)], 10, '#FFFFFFB0', order=2)]
    if v == 2:  # clock
        return [ell(0, 0, 95, 95, sh('#FF9A8A')), ell(0, 0, 76, 76, '#FFFFFF', o=0, order=1),
                line([(0, 0), (0, -55)], 10, '#3A3A4A', order=2), line([(0, 0), (38, 10)], 8, '#3A3A4A', order=2)]
    if v == 3:  # garland of flags
        s = [dict(type='path', d=[["M", -300, -60], ["Q", 0, 40, 300, -60]], closed=False, width=6, color='#8A5A3A')]
        for i, x in enumerate(range(-260, 280, 87)):
            y = -60 + 100 * (1 - (x / 300) ** 2) * 0.4
            s.append(poly([(x - 30, y), (x + 30, y), (x, y + 70)], ['#FF8A8A', '#FFD36B', '#8AC7FF', '#9BE3A0', '#C6A2FF', '#FFB36B', '#FF8AB0'][i % 7], o=3, order=1))
        return s
    # shelf with pots
    return [rect(-180, 0, 360, 24, sh('#B07A4E'), 6), rect(-150, -90, 70, 90, sh('#FF9A8A'), 12, o=4),
            rect(-30, -70, 60, 70, sh('#8AC7FF'), 12, o=4), rect(80, -110, 70, 110, sh('#FFD36B'), 12, o=4),
            ell(-115, -110, 40, 30, '#7FCB73', o=4), ell(115, -130, 34, 26, '#7FCB73', o=4)]


def table(v):
    T = 'tint'
    if v == 1:  # square table with a vase
        return [shadow(180), rect(-180, -250, 360, 40, sh(T), 8), line([(-150, -210), (-150, 0)], 16, '#8A5A3A'),
                line([(150, -210), (150, 0)], 16, '#8A5A3A'), rect(-25, -330, 50, 80, sh('#8AC7FF'), 16, o=4), ell(0, -350, 30, 30, '#FF8AB0', o=4)]
    if v == 2:  # bar counter with two stools
        return [shadow(220), rect(-200, -320, 240, 310, sh(T), 14), rect(-220, -340, 280, 36, sh('#FFFFFF', 0.05), 10),
                ell(150, -200, 50, 16, sh('#FF9A8A')), line([(150, -190), (150, 0)], 10, '#6A6A7A')]
    if v == 3:  # picnic table
        return [shadow(220), rect(-220, -200, 440, 36, sh(T), 6), line([(-180, -170), (-120, 0)], 16, '#8A5A3A'),
                line([(180, -170), (120, 0)], 16, '#8A5A3A'), rect(-240, -90, 480, 26, sh(T), 6, o=4)]
    # small tea table
    return [shadow(140), ell(0, -120, 150, 36, sh(T)), rect(-40, -120, 80, 120, sh(T), 20, o=4),
            ell(-40, -170, 36, 20, '#FFFFFF', o=4), ell(50, -165, 22, 16, '#FFD36B', o=4)]


def fridge(v):
    T = 'tint'
    if v == 1:  # retro rounded fridge
        return [shadow(150), rect(-140, -640, 280, 630, sh(T), 90), line([(-140, -420), (140, -420)], 6, '#FFFFFF90'),
                rect(100, -560, 16, 90, '#C0C6D0', 8, o=3), rect(100, -380, 16, 120, '#C0C6D0', 8, o=3)]
    if v == 2:  # wide two-door
        return [shadow(220), rect(-210, -620, 420, 610, sh(T), 24), line([(0, -620), (0, -10)], 6, '#FFFFFF90'),
                rect(-30, -420, 14, 130, '#C0C6D0', 6, o=3), rect(16, -420, 14, 130, '#C0C6D0', 6, o=3), rect(-150, -560, 100, 70, '#8AC7FF', 8, o=3)]
    if v == 3:  # short fridge with magnets
        return [shadow(140), rect(-130, -400, 260, 390, sh(T), 30), star(-50, -300, 26, '#FFD36B'), heart(40, -250, 22, '#FF8AB0'),
                ell(-30, -180, 18, 18, '#8AC7FF', o=3), rect(90, -330, 14, 110, '#C0C6D0', 6, o=3)]
    # tall fridge with a freezer drawer
    return [shadow(150), rect(-150, -700, 300, 690, sh(T), 30), rect(-130, -200, 260, 170, sh('#FFFFFF', 0.03), 20, o=4, order=1),
            rect(-60, -130, 120, 16, '#C0C6D0', 8, o=3, order=2), rect(100, -600, 16, 150, '#C0C6D0', 8, o=3)]


def window(v):
    sky = {"linear": ['#9FDBFF', '#E0F4FF'], "angle": 90}
    if v == 1:  # round porthole
        return [ell(0, 0, 170, 170, sh('#FFFFFF', 0.05)), ell(0, 0, 140, 140, sky, o=0, order=1), ell(-40, -30, 50, 24, '#FFFFFFD0', o=0, order=2),
                line([(-140, 0), (140, 0)], 10, '#FFFFFF', order=3), line([(0, -140), (0, 140)], 10, '#FFFFFF', order=3)]
    if v == 2:  # arched window
        d = [["M", -160, 180], ["L", -160, -40], ["Q", -160, -200, 0, -200], ["Q", 160, -200, 160, -40], ["L", 160, 180], ["Z"]]
        return [dict(type='path', d=d, fill=sh('#FFFFFF', 0.05), outline=5),
                dict(type='path', d=[["M", -130, 155], ["L", -130, -40], ["Q", -130, -170, 0, -170], ["Q", 130, -170, 130, -40], ["L", 130, 155], ["Z"]], fill=sky, order=1),
                line([(0, -170), (0, 155)], 10, '#FFFFFF', order=2), ell(60, -60, 40, 40, '#FFE98A', o=0, order=2)]
    if v == 3:  # wide window with shutters
        return [rect(-200, -150, 400, 300, sh('#FFFFFF', 0.05), 10), rect(-180, -130, 360, 260, sky, 6, o=0, order=1),
                rect(-300, -160, 100, 320, sh('#7FCB73'), 8, order=2), rect(200, -160, 100, 320, sh('#7FCB73'), 8, order=2),
                ell(-60, -40, 70, 30, '#FFFFFFE0', o=0, order=2)]
    # attic triangle
    return [poly([(-200, 150), (200, 150), (0, -190)], sh('#FFFFFF', 0.05)), poly([(-160, 125), (160, 125), (0, -150)], sky, o=0, order=1),
            line([(0, -150), (0, 125)], 10, '#FFFFFF', order=2), line([(-100, 40), (100, 40)], 10, '#FFFFFF', order=2)]


def sink(v):
    T = 'tint'
    if v == 1:  # pedestal sink
        return [shadow(100), rect(-40, -300, 80, 300, sh('#FFFFFF', 0.05), 20), ell(0, -320, 160, 50, sh(T)), ell(0, -330, 120, 26, '#CFE8F7', o=0, order=1)]
    if v == 2:  # bowl on a cabinet
        return [shadow(170), rect(-170, -300, 340, 290, sh(T), 16), ell(0, -340, 110, 46, sh('#FFFFFF', 0.05)),
                rect(-150, -270, 140, 240, sh('#FFFFFF', 0.03), 10, o=3, order=1), rect(10, -270, 140, 240, sh('#FFFFFF', 0.03), 10, o=3, order=1)]
    if v == 3:  # shell sink
        s = [shadow(130), rect(-30, -260, 60, 260, sh('#FFFFFF', 0.05), 14)]
        d = [["M", -170, -280], ["Q", 0, -480, 170, -280], ["Q", 0, -230, -170, -280], ["Z"]]
        s.append(dict(type='path', d=d, fill=sh(T), outline=5))
        for a in (-60, -30, 0, 30, 60):
            s.append(line([(0, -270), (math.sin(math.radians(a)) * 150, -270 - math.cos(math.radians(a)) * 150)], 5, '#FFFFFF90', order=1))
        return s
    # square basin on legs
    return [shadow(160), rect(-160, -360, 320, 90, sh(T), 10), line([(-130, -270), (-130, 0)], 12, '#A0A8B8'),
            line([(130, -270), (130, 0)], 12, '#A0A8B8'), rect(-100, -160, 200, 20, '#A0A8B8', 6, o=3)]


def bath(v):
    T = 'tint'
    if v == 1:  # claw-foot tub
        d = [["M", -280, -300], ["L", 280, -300], ["Q", 280, -60, 0, -60], ["Q", -280, -60, -280, -300], ["Z"]]
        return [shadow(260), dict(type='path', d=d, fill=sh(T), outline=6), rect(-300, -320, 600, 36, sh('#FFFFFF', 0.05), 18),
                ell(-200, -30, 30, 30, '#E6C36B', o=4), ell(200, -30, 30, 30, '#E6C36B', o=4)]
    if v == 2:  # rectangular tub
        return [shadow(290), rect(-290, -300, 580, 290, sh(T), 30), rect(-260, -280, 520, 60, '#CFE8F7', 20, o=0, order=1)]
    if v == 3:  # round tub with bubbles
        s = [shadow(240), ell(0, -160, 250, 150, sh(T))]
        for x, y, r in ((-120, -300, 40), (-40, -330, 50), (60, -310, 36), (140, -290, 30)):
            s.append(ell(x, y, r, r, '#FFFFFFC0', o=3, order=1))
        return s
    # shower box
    return [shadow(200), rect(-200, -700, 400, 690, {"linear": ['#BFE4FA90', '#E8F6FF90'], "angle": 90}, 10),
            rect(-220, -40, 440, 40, sh(T), 10), line([(120, -640), (120, -520)], 10, '#A0A8B8'), ell(120, -500, 50, 20, sh('#A0A8B8'))]


def closet(v):
    T = 'tint'
    if v == 1:  # chest of drawers
        s = [shadow(190), rect(-180, -360, 360, 350, sh(T), 18)]
        for y in (-340, -230, -120):
            s += [rect(-160, y, 320, 96, sh('#FFFFFF', 0.03), 10, o=3, order=1), ell(0, y + 48, 14, 14, '#C9A227', o=2, order=2)]
        return s
    if v == 2:  # round toy cupboard
        return [shadow(170), rect(-170, -520, 340, 510, sh(T), 150), ell(0, -300, 110, 110, sh('#FFFFFF', 0.05), order=1),
                star(0, -300, 60, '#FFD36B', order=2)]
    if v == 3:  # tall bookcase
        s = [shadow(150), rect(-150, -700, 300, 690, sh(T), 10)]
        for y in (-680, -520, -360, -200):
            for j, x in enumerate(range(-130, 120, 40)):
                s.append(rect(x, y + 20, 30, 120, ['#FF8A8A', '#8AC7FF', '#FFD36B', '#9BE3A0', '#C6A2FF', '#FFB36B'][(j + y) % 6], 4, o=3, order=1))
        return s
    # wardrobe with mirror
    return [shadow(200), rect(-200, -720, 400, 710, sh(T), 20), rect(-170, -690, 160, 640, sh('#FFFFFF', 0.03), 12, o=3, order=1),
            rect(10, -690, 160, 640, {"linear": ['#E8F7FF', '#B8DDF5'], "angle": 45}, 12, o=3, order=1), ell(-30, -380, 10, 10, '#C9A227', o=2, order=2)]


def bed(v):
    T = 'tint'
    if v == 1:  # four-poster
        return [shadow(240), rect(-230, -520, 24, 520, sh('#B07A4E'), 8), rect(206, -520, 24, 520, sh('#B07A4E'), 8),
                rect(-240, -540, 480, 30, sh('#B07A4E'), 10), rect(-210, -180, 420, 140, sh(T), 30, order=1),
                ell(-120, -200, 70, 34, '#FFFFFF', o=4, order=2), line([(-200, -40), (-200, 0)], 12, '#8A5A3A')]
    if v == 2:  # bunk bed
        return [shadow(220), rect(-220, -560, 26, 560, sh('#9BB8D3'), 8), rect(194, -560, 26, 560, sh('#9BB8D3'), 8),
                rect(-200, -500, 400, 90, sh(T), 20, order=1), rect(-200, -170, 400, 110, sh(T), 20, order=1),
                ell(-110, -520, 60, 26, '#FFFFFF', o=4, order=2), ell(-110, -190, 60, 26, '#FFFFFF', o=4, order=2),
                line([(150, -410), (150, -170)], 8, '#9BB8D3', order=2)]
    if v == 3:  # round bed
        return [shadow(250), ell(0, -140, 260, 120, sh(T)), ell(0, -170, 200, 80, sh('#FFFFFF', 0.05), order=1),
                ell(-80, -210, 60, 30, '#FFE3F0', o=4, order=2), ell(80, -210, 60, 30, '#E3F0FF', o=4, order=2)]
    # cloud bed
    s = [shadow(240)]
    for x, y, r in ((-170, -170, 90), (-60, -230, 120), (80, -220, 110), (180, -160, 85)):
        s.append(ell(x, y, r, r * 0.8, sh(T, 0.05), o=5))
    s.append(rect(-230, -160, 460, 120, sh(T, 0.05), 40, order=1))
    return s + [ell(-120, -230, 60, 28, '#FFFFFF', o=4, order=2)]


FURNITURE = {  # category: (draw, names of items 1-4)
    'sofa': (sofa, ['Cosy armchair', 'Big sofa', 'Bean bag', 'Rocking chair']),
    'console': (console, ['Bookshelf', 'TV stand', 'Side table', 'Drawers']),
    'rug': (carpet, ['Round rug', 'Striped rug', 'Star rug', 'Heart rug']),
    'picture': (picture, ['Round mirror', 'Clock', 'Flag garland', 'Plant shelf']),
    'table': (table, ['Square table', 'Bar counter', 'Picnic table', 'Tea table']),
    'fridge': (fridge, ['Retro fridge', 'Double fridge', 'Magnet fridge', 'Tall fridge']),
    'window': (window, ['Porthole', 'Arched window', 'Shuttered window', 'Attic window']),
    'sink': (sink, ['Pedestal sink', 'Cabinet sink', 'Shell sink', 'Steel basin']),
    'bath': (bath, ['Claw-foot tub', 'Long tub', 'Bubble tub', 'Shower']),
    'closet': (closet, ['Drawers', 'Toy cupboard', 'Bookcase', 'Mirror wardrobe']),
    'bed': (bed, ['Four-poster', 'Bunk bed', 'Round bed', 'Cloud bed']),
}
# Tints start pastel, not white, so that the hue slider visibly turns them.
TINTS = {'sofa': '#7CC4BE', 'console': '#E7B98F', 'rug': '#F59E8B', 'table': '#E7B98F', 'fridge': '#A8DCF5', 'sink': '#B8E6E0',
         'bath': '#BFD8FF', 'closet': '#D9A877', 'bed': '#8A5CF6'}
for kind, (fn, names) in FURNITURE.items():
    for v in range(1, 5):
        slots = {"tint": TINTS[kind]} if kind in TINTS else None
        spr(f'cat_{kind}{v}', fn(v), slots)

# --- the living room's own pieces, split out of its painting so they can be exchanged -------
# (item 0 of each living-room category; the painting keeps the window, the lamp and the plant)

# --- the pet's outfit ------------------------------------------------------------------------
# Hats sit on the head's top (HatPoint), glasses on the eyes' line (GlassesPoint); clothes and
# special outfits are decals of the body mesh, drawn in body coordinates (feet at 0).


def hat(v):
    if v == 1:  # cap
        return [dict(type='path', d=[["M", -120, 0], ["Q", -120, -120, 0, -125], ["Q", 120, -120, 120, 0], ["Z"]], fill=sh('#FF6B6B'), outline=5),
                rect(40, -20, 150, 28, sh('#E04B4B'), 14), ell(0, -125, 16, 12, '#FFFFFF', o=3)]
    if v == 2:  # top hat
        return [rect(-130, -30, 260, 34, sh('#3A3350'), 16), rect(-85, -230, 170, 210, sh('#3A3350'), 12), rect(-85, -80, 170, 34, '#FF8AB0', 0, o=0, order=1)]
    if v == 3:  # big bow
        return [poly([(0, -40), (-130, -110), (-130, 30)], sh('#FF8AB0')), poly([(0, -40), (130, -110), (130, 30)], sh('#FF8AB0')),
                ell(0, -40, 34, 30, sh('#FF5C9A'), order=1)]
    # beanie with a pompom
    return [dict(type='path', d=[["M", -135, 10], ["Q", -130, -170, 0, -175], ["Q", 130, -170, 135, 10], ["Z"]], fill=sh('#7FB8FF'), outline=5),
            rect(-140, -30, 280, 50, sh('#FFFFFF', 0.05), 24, order=1), ell(0, -190, 40, 40, sh('#FFFFFF', 0.05), order=1)]


def glasses(v):
    c = ['#3A3350', '#FF5C9A', '#FFB020', '#2E2E3A'][v - 1]
    if v == 1:  # round
        return [ell(-62, 0, 50, 50, '#FFFFFF30', o={"width": 9, "color": c}), ell(62, 0, 50, 50, '#FFFFFF30', o={"width": 9, "color": c}), line([(-12, -6), (12, -6)], 8, c)]
    if v == 2:  # hearts
        return [heart(-62, 4, 56, '#FF8AB060', o=8), heart(62, 4, 56, '#FF8AB060', o=8), line([(-10, -14), (10, -14)], 8, c)]
    if v == 3:  # stars
        return [star(-62, 0, 64, '#FFE98A70', o=7), star(62, 0, 64, '#FFE98A70', o=7), line([(-8, -6), (8, -6)], 8, c)]
    # sunglasses
    return [rect(-125, -40, 110, 80, '#2E2E3AE0', 30, o=0), rect(15, -40, 110, 80, '#2E2E3AE0', 30, o=0), line([(-15, -20), (15, -20)], 10, c),
            line([(-100, -20), (-60, -30)], 8, '#FFFFFF70', order=1)]


for v in range(1, 5):
    spr(f'cat_hat{v}', hat(v))
    spr(f'cat_glasses{v}', glasses(v))

# Eye decals (drawn over the pupil, in the pupil's slot "eyes" so the hue turns them).
EYES = [lambda: [heart(0, 2, 30, {"radial": ['eyes', {"color": 'eyes', "lightness": -0.15}]}, o=0), ell(-8, -8, 7, 7, '#FFFFFF', o=0, order=1)],
        lambda: [star(0, 0, 34, {"radial": ['eyes', {"color": 'eyes', "lightness": -0.15}]}, o=0), ell(-6, -8, 6, 6, '#FFFFFF', o=0, order=1)],
        lambda: [ell(0, 0, 27, 30, 'eyes', o=0), ell(0, 0, 18, 20, '#FFFFFF', o=0, order=1), ell(0, 0, 10, 12, 'eyes', o=0, order=2)],
        lambda: [ell(0, 0, 26, 29, {"radial": ['eyes', {"color": 'eyes', "lightness": 0.2}]}, o=0), star(-8, -10, 12, '#FFFFFF', o=0, order=1),
                 star(10, 10, 7, '#FFFFFF', o=0, order=1)]]
for v, fn in enumerate(EYES, 1):
    spr(f'cat_eyes{v}', fn(), {"eyes": "#6B4A2B"})  # the pet's own eye colour, which the hue turns

# Face paints (the wardrobe's face make-up), in head coordinates (eyes at y -160, mouth at -58).
FACE = [lambda: [line([(-170, -80), (-100, -70)], 5, '#5A3A2A'), line([(-170, -50), (-100, -55)], 5, '#5A3A2A'),
                 line([(170, -80), (100, -70)], 5, '#5A3A2A'), line([(170, -50), (100, -55)], 5, '#5A3A2A')],
        lambda: [star(-100, -90, 26, '#FFD36B', o=3), star(100, -90, 26, '#FFD36B', o=3)],
        lambda: [heart(-95, -90, 26, '#FF5C9A', o=0), heart(95, -90, 26, '#FF5C9A', o=0)],
        lambda: [dict(type='path', d=[["M", 0, -150], ["Q", -110, -260, -130, -120], ["Q", -60, -70, 0, -150], ["Z"]], fill='#7FB8FFB0'),
                 dict(type='path', d=[["M", 0, -150], ["Q", 110, -260, 130, -120], ["Q", 60, -70, 0, -150], ["Z"]], fill='#7FB8FFB0')]]
for v, fn in enumerate(FACE, 1):
    spr(f'cat_face{v}', fn(), {"facepaint": "#FFFFFF"})

# Clothes and special outfits, drawn for both forms of the pet (w: half width of the body at its
# middle, h: body height; the body spans y -h..0).


def cloth(v, w, h):
    top, mid = -h * 0.72, -h * 0.3
    if v == 1:  # T-shirt
        d = [["M", -w * 0.95, top], ["L", w * 0.95, top], ["Q", w * 1.1, mid, w * 0.95, -h * 0.22], ["L", -w * 0.95, -h * 0.22], ["Q", -w * 1.1, mid, -w * 0.95, top], ["Z"]]
        return [dict(type='path', d=d, fill=sh('#FF8A8A'), outline=5), star(0, -h * 0.48, w * 0.3, '#FFFFFF', o=0, order=1)]
    if v == 2:  # dress
        d = [["M", -w * 0.7, top], ["L", w * 0.7, top], ["L", w * 1.25, -h * 0.08], ["L", -w * 1.25, -h * 0.08], ["Z"]]
        return [dict(type='path', d=d, fill=sh('#C6A2FF'), outline=5), rect(-w * 1.25, -h * 0.16, w * 2.5, h * 0.06, '#FFFFFF90', 6, o=0, order=1)]
    if v == 3:  # overalls
        return [rect(-w * 0.95, -h * 0.5, w * 1.9, h * 0.42, sh('#6BA8FF'), 30), line([(-w * 0.6, -h * 0.5), (-w * 0.5, top)], 12, '#4F8FE6'),
                line([(w * 0.6, -h * 0.5), (w * 0.5, top)], 12, '#4F8FE6'), rect(-w * 0.4, -h * 0.46, w * 0.8, h * 0.14, sh('#8FBFFF'), 10, o=3, order=1)]
    # striped sweater
    s = [rect(-w * 1.0, top, w * 2.0, h * 0.52, sh('#7FCB73'), 40)]
    for k in range(3):
        y = top + h * (0.12 + 0.14 * k)
        s.append(rect(-w * 1.0, y, w * 2.0, h * 0.05, '#FFFFFFA0', 0, o=0, order=1))
    return s


def special(v, w, h):
    if v == 1:  # astronaut suit with a helmet ring
        return [rect(-w * 1.05, -h * 0.8, w * 2.1, h * 0.78, sh('#E8ECF4'), 50), rect(-w * 0.4, -h * 0.6, w * 0.8, h * 0.2, sh('#FF8A3A'), 10, o=4, order=1),
                ell(-w * 0.2, -h * 0.5, 8, 8, '#FF5C5C', o=0, order=2), ell(w * 0.2, -h * 0.5, 8, 8, '#5CFF8A', o=0, order=2)]
    if v == 2:  # princess gown
        d = [["M", -w * 0.6, -h * 0.78], ["L", w * 0.6, -h * 0.78], ["Q", w * 1.5, -h * 0.2, w * 1.45, 0], ["L", -w * 1.45, 0], ["Q", -w * 1.5, -h * 0.2, -w * 0.6, -h * 0.78], ["Z"]]
        return [dict(type='path', d=d, fill=sh('#FF9FD0'), outline=5)] + [star(x * w, -h * y, w * 0.12, '#FFFFFF', o=0, order=1) for x, y in ((-0.6, 0.3), (0.5, 0.2), (0, 0.45))]
    if v == 3:  # pirate coat
        return [rect(-w * 1.05, -h * 0.78, w * 2.1, h * 0.7, sh('#B0413E'), 30), line([(-w * 0.1, -h * 0.78), (-w * 0.1, -h * 0.1)], 8, '#FFD36B', order=1),
                rect(-w * 1.05, -h * 0.42, w * 2.1, h * 0.08, sh('#3A2A20'), 4, o=3, order=1), rect(-w * 0.2, -h * 0.44, w * 0.4, h * 0.12, '#FFD36B', 4, o=3, order=2)]
    # superhero suit with a cape
    return [poly([(-w * 0.9, -h * 0.8), (w * 0.9, -h * 0.8), (w * 1.4, -h * 0.02), (-w * 1.4, -h * 0.02)], sh('#E04B4B')),
            rect(-w * 0.9, -h * 0.78, w * 1.8, h * 0.6, sh('#3A6BE6'), 40, order=1), star(0, -h * 0.5, w * 0.35, '#FFD36B', o=4, order=2)]


def special_head(v):
    # What the special outfit wears on the head, placed at the body's SpecialPoint.
    y = -418  # the head's top from SpecialPoint, canvas pixels
    if v == 1:
        return [ell(0, y + 150, 190, 175, '#BFE8FF50', o={"width": 10, "color": '#E8ECF4'})]
    if v == 2:
        return [poly([(-80, y + 20), (-80, y - 60), (-40, y - 20), (0, y - 80), (40, y - 20), (80, y - 60), (80, y + 20)], sh('#FFD36B')),
                ell(0, y - 10, 12, 12, '#FF5C9A', o=3, order=1)]
    if v == 3:
        return [dict(type='path', d=[["M", -170, y + 20], ["Q", 0, y - 160, 170, y + 20], ["Q", 0, y - 20, -170, y + 20], ["Z"]], fill=sh('#2E2A3A'), outline=5),
                ell(0, y - 40, 22, 18, '#FFFFFF', o=3, order=1)]
    return [rect(-150, y + 100, 300, 50, sh('#2E2A3A', 0.02), 25, o=4)]  # a mask over the eyes


SMALL = (87, 280)   # half width at the middle and height of the small body
BIG = (80, 430)
for v in range(1, 5):
    spr(f'cat_cloth{v}_small', cloth(v, *SMALL), {"cloth": "#FFFFFF"})
    spr(f'cat_cloth{v}_big', cloth(v, *BIG), {"cloth": "#FFFFFF"})
    spr(f'cat_costume{v}_small', special(v, *SMALL), {"special": "#FFFFFF"})
    spr(f'cat_costume{v}_big', special(v, *BIG), {"special": "#FFFFFF"})
    spr(f'cat_costume{v}_head', special_head(v))

# The make-up overlays of the pet's face: painted colours start transparent.
spr('pet_face_paint', [
    dict(type='path', d=[["M", -40, -60], ["Q", -20, -78, 0, -64], ["Q", 20, -78, 40, -60], ["Q", 20, -36, 0, -38], ["Q", -20, -36, -40, -60], ["Z"]], fill='lipstick'),
    ell(-62, -192, 44, 22, 'shadowR', o=0), ell(62, -192, 44, 22, 'shadowL', o=0),
    ell(-98, -92, 34, 20, 'cheekR', o=0), ell(98, -92, 34, 20, 'cheekL', o=0)],
    {"lipstick": "#FFFFFF", "shadowR": "#FFFFFF", "shadowL": "#FFFFFF", "cheekR": "#FFFFFF", "cheekL": "#FFFFFF"})
lash = lambda x, s: [line([(x + s * 20 * i - 20 * s, -196), (x + s * 26 * i - 30 * s, -214 - 6 * (i == 1))], 6, 'lash' + ('R' if x < 0 else 'L')) for i in range(3)]
spr('pet_face_lashes', lash(-62, 1) + lash(62, -1), {"lashR": "#FFFFFF", "lashL": "#FFFFFF"})

# Brushes: a handle and a coloured tip (slot "tip", tinted by the palette colour).
def brush(kind):
    handle = rect(-14, 0, 28, 150, sh('#8A5A3A'), 12)
    if kind == 'lipstick':
        return [rect(-24, 20, 48, 130, sh('#3A3350'), 8), rect(-20, -40, 40, 70, sh('tip'), [20, 4, 0, 0])]
    if kind == 'shadow':
        return [handle, ell(0, -20, 30, 36, sh('tip'))]
    if kind == 'lashes':
        return [rect(-10, 0, 20, 160, sh('#3A3350'), 8), rect(-16, -70, 32, 80, sh('tip'), 14)]
    if kind == 'blush':
        return [handle, ell(0, -30, 46, 40, sh('tip'))]
    return [rect(-40, -40, 80, 120, sh('#FFFFFF', 0.05), 30), rect(-40, 30, 80, 50, sh('tip'), 10)]  # remover sponge
for k in ('lipstick', 'shadow', 'lashes', 'blush', 'remover'):
    spr(f'brush_{k}', brush(k), {"tip": "#FFFFFF"})
spr('brush_tip', [ell(0, 0, 10, 10, '#FFFFFF00', o=0)])

# The hue slider's track: the colour wheel laid out flat, so the player sees what it turns.
spr('hue_rainbow', [dict(type='roundedRect', rect=[-340, -10, 680, 20], radius=10,
                         fill={"linear": ['#FF6B6B', '#FFD36B'], "angle": 0}, order=0)] +
    [dict(type='rect', rect=[-340 + i * 113, -10, 114, 20], fill={"linear": [a, b], "angle": 0}, order=1)
     for i, (a, b) in enumerate([('#FF6B6B', '#FFD36B'), ('#FFD36B', '#7ED957'), ('#7ED957', '#4FD3D3'),
                                 ('#4FD3D3', '#4F7BFF'), ('#4F7BFF', '#C05CFF'), ('#C05CFF', '#FF6B6B')])])
