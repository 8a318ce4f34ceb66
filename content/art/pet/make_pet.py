#!/usr/bin/env python3
"""Writes the pet's vector sprites (content/art/pet/*.json), its two object trees (into
content/scenes/PetStage.scene.json) and its animation (content/anim/pet_*.json).
Run from the repo root after changing proportions or clips: python3 content/art/pet/make_pet.py
Sprites are in canvas pixels (y down); transforms in world units (100 px, y up)."""
import json, os
ART = 'content/art/pet'; ANIM = 'content/anim'
FUR, BELLY, EYE = '#E8A94A', '#FBE8C6', '#6B4A2B'
sprites = {}

def spr(name, slots, shapes):
    sprites[name] = {"name": name, "slots": slots, "shapes": shapes}

def ell(c, r, fill, **k): return dict(type='ellipse', center=c, radius=r, fill=fill, **k)
def shade(c, s=0.08): return {"color": c, "shade": s}
pear = lambda w, h, top: [["M", 0, -h], ["C", top, -h, w, -h * 0.45, w, -h * 0.22], ["C", w, -h * 0.02, w * 0.6, 0, 0, 0],
                          ["C", -w * 0.6, 0, -w, -h * 0.02, -w, -h * 0.22], ["C", -w, -h * 0.45, -top, -h, 0, -h], ["Z"]]
stains = lambda h: [ell([-60, -h * 0.35], [26, 18], 'dirt', order=20), ell([55, -h * 0.6], [18, 14], 'dirt', order=20),
                    ell([20, -h * 0.15], [14, 10], 'dirt', order=20), ell([-35, -h * 0.75], [10, 8], 'dirt', order=20)]
def frost(shapeD): return [dict(type='path', d=shapeD, fill={"linear": ['frost', '#FFFFFF80'], "angle": 90}, order=30)]
slotsBody = {"fur": FUR, "belly": BELLY, "dirt": "#7A5230D0", "frost": "#BFE8FFC0"}
for tag, w, h, top in (('small', 135, 280, 85), ('big', 125, 430, 80)):
    d = pear(w, h, top)
    spr(f'pet_body_{tag}', slotsBody, [dict(type='path', d=d, fill=shade('fur'), outline=5, order=0),
        ell([0, -h * 0.3], [w * 0.62, h * 0.27], shade('belly', 0.05), order=1)] + stains(h) + frost(d))
    spr(f'pet_leg_{tag}', {"fur": FUR, "belly": BELLY},
        [dict(type='roundedRect', rect=[-26, -10, 52, 40 if tag == 'small' else 95], radius=24, fill=shade('fur'), outline=5),
         ell([8, 38 if tag == 'small' else 92], [40, 22], shade('fur'), outline=5),
         ell([14, 42 if tag == 'small' else 96], [20, 9], 'belly')])
    L = 85 if tag == 'small' else 130
    spr(f'pet_arm_{tag}', {"fur": FUR, "belly": BELLY},
        [dict(type='roundedRect', rect=[-22, -14, 44, L], radius=22, fill=shade('fur'), outline=5),
         ell([0, L - 18], [16, 12], 'belly', order=1)])
    EH = 75 if tag == 'small' else 115
    spr(f'pet_ear_{tag}', {"fur": FUR, "belly": BELLY},
        [ell([0, -EH * 0.5], [52, EH * 0.55], shade('fur'), outline=5), ell([0, -EH * 0.45], [30, EH * 0.33], 'belly', order=1)])
HW, HH = 165, 150  # head half width / height: eyes are a fifth of the head width each
headD = [["M", 0, -2 * HH], ["C", 120, -2 * HH, HW, -HH * 1.55, HW, -HH * 0.95], ["C", HW, -HH * 0.3, 110, 10, 0, 10],
         ["C", -110, 10, -HW, -HH * 0.3, -HW, -HH * 0.95], ["C", -HW, -HH * 1.55, -120, -2 * HH, 0, -2 * HH], ["Z"]]
spr('pet_head', {"fur": FUR, "belly": BELLY, "dirt": "#7A5230D0", "frost": "#BFE8FFC0"},
    [dict(type='path', d=headD, fill=shade('fur'), outline=5, order=0),
     ell([0, -62], [92, 62], shade('belly', 0.05), order=1, part='muzzle'),
     ell([0, -92], [22, 15], '#5A3A2A', order=2, part='nose'), ell([-7, -97], [7, 4], '#FFFFFF90', order=3),
     ell([-90, -250], [18, 12], 'dirt', order=20), ell([100, -170], [14, 10], 'dirt', order=20)] + frost(headD))
spr('pet_eye', {"eyes": EYE}, [ell([0, 0], [33, 39], '#FFFFFF', outline={"width": 4, "color": "#C7905040"})])
spr('pet_pupil', {"eyes": EYE}, [ell([0, 0], [23, 26], {"radial": ['eyes', {"color": 'eyes', "lightness": -0.15}]}),
                                 ell([0, 2], [14, 16], '#24170F', order=1)])
spr('pet_highlight', {}, [ell([-7, -10], [8, 8], '#FFFFFF'), ell([8, 9], [4, 4], '#FFFFFFE0')])
spr('pet_lid', {"fur": FUR, "eyeshadow": "#B07CC8", "lashes": "#3A2418"},
    [dict(type='roundedRect', rect=[-38, -4, 76, 82], radius=[30, 30, 34, 34], fill=shade('fur'), order=0),
     dict(type='roundedRect', rect=[-36, 40, 72, 34], radius=[4, 4, 30, 30], fill='eyeshadow', order=1),
     dict(type='path', d=[["M", -36, 74], ["Q", 0, 86, 36, 74]], closed=False, width=5, color='lashes', order=2)])
spr('pet_brow', {"fur": FUR}, [dict(type='path', d=[["M", -24, 6], ["Q", 0, -8, 24, 6]], closed=False, width=9,
                                    color={"color": FUR, "lightness": -0.3})])
spr('pet_mouth', {"lips": "#7A3B2E"}, [dict(type='path', d=[["M", -30, -6], ["Q", -15, 12, 0, 0], ["Q", 15, 12, 30, -6]],
                                            closed=False, width=6, color='lips')])
spr('pet_mouth_open', {"lips": "#7A3B2E"}, [dict(type='path', d=[["M", -30, -8], ["Q", 0, -2, 30, -8], ["Q", 26, 36, 0, 38],
                                                  ["Q", -26, 36, -30, -8], ["Z"]], fill='#5B2230', outline={"width": 5, "color": 'lips'})])
spr('pet_tongue', {}, [ell([0, 0], [17, 11], '#F07A8A')])
# The teeth's colour is one slot, so the sink can fade it between clean and dirty.
spr('pet_teeth', {"teeth": "#FFFFFF"}, [dict(type='roundedRect', rect=[-16, 0, 14, 10], radius=3, fill='teeth'),
                      dict(type='roundedRect', rect=[2, 0, 14, 10], radius=3, fill='teeth')])
spr('pet_blush', {"blush": "#FF8A9A60"}, [ell([0, 0], [26, 14], 'blush')])
spr('pet_tail', {"fur": FUR}, [dict(type='path', d=[["M", 0, 0], ["C", 50, 10, 70, -40, 45, -60], ["C", 25, -75, 5, -50, 25, -40]],
                                    closed=False, width=24, color={"color": FUR, "lightness": -0.04}),
                               ell([25, -42], [14, 14], shade('fur'))])
spr('pet_shadow', {}, [ell([0, 0], [150, 26], '#00000030')])
spr('pet_crumb', {}, [ell([0, 0], [7, 6], '#C97A34'), ell([10, 5], [5, 4], '#E0A050'), ell([-6, 8], [4, 3], '#8A5A2A')])
spr('pet_sparkle', {}, [dict(type='polygon', points=[[0, -22], [5, -5], [22, 0], [5, 5], [0, 22], [-5, 5], [-22, 0], [-5, -5]],
                             fill='#FFFFFF', outline={"width": 3, "color": "#FFF3A0"})])
spr('pet_zz', {}, [dict(type='line', points=[[0, 0], [30, 0], [0, 30], [30, 30]], width=7, color='#7C6BD6'),
                   dict(type='line', points=[[40, -40], [60, -40], [40, -20], [60, -20]], width=5, color='#9C8BE6')])
for n, s in sprites.items():
    with open(f'{ART}/{n}.json', 'w') as f:
        f.write('// Generated by content/art/pet/make_pet.py: edit the script, not this file.\n')
        json.dump(s, f, indent=1)

# ---- object trees ---------------------------------------------------------------------------
LIDREST = 0.001  # the lids' scene scaleY (open): a sliver so thin that no pixel shows it; their channel is a factor on it
def obj(name, pos=(0, 0), sprite=None, order=0, children=(), scale=None, rot=0, active=True, comps=(), slots=None):
    o = {"name": name, "position": [pos[0] / 100, -pos[1] / 100, 0]}
    if scale: o["scale"] = [scale[0], scale[1], 1]
    if rot: o["rotation"] = [0, 0, rot]
    if not active: o["active"] = False
    cs = list(comps)
    if sprite:
        f = {"sprite": sprite, "sortingLayer": 10, "sortingOrder": order}
        if slots: f["slotColors"] = slots
        cs.append({"type": "SpriteRenderer", "fields": f})
    if cs: o["components"] = cs
    if children: o["children"] = list(children)
    return o
def zone(name, pos, **f): return obj(name, pos, comps=[{"type": "TouchArea", "fields": f}])
HIDE = {"dirt": "#FFFFFF00", "frost": "#FFFFFF00"}
def model(tag, bodyH, armY, headScale, legX):
    eyes = []
    for side, x in (('L', -62), ('R', 62)):
        eyes.append(obj('Eye' + side, (x, -160), 'pet_eye', 7, [
            obj('Pupil' + side, (0, 2), 'pet_pupil', 8, [obj('Highlight' + side, (0, 0), 'pet_highlight', 9)]),
            obj('Lid' + side, (0, -41), 'pet_lid', 10, scale=(1, LIDREST), slots={"eyeshadow": "#FFFFFF00"}),
            obj('Blink' + side, (0, -41), 'pet_lid', 10, scale=(1, LIDREST), slots={"eyeshadow": "#FFFFFF00"}),
            obj('Brow' + side, (0, -64), 'pet_brow', 11)]))
        b = obj('Blush' + side, (x * 1.5, -92), 'pet_blush', 6); b["components"][0]["fields"]["color"] = "#FFFFFF59"
        eyes.append(b)
    head = obj('Head', (0, -bodyH + 22), None, 0, scale=(headScale, headScale), children=[
        obj('EarL', (-112, -262), 'pet_ear_' + tag, 4, rot=18), obj('EarR', (112, -262), 'pet_ear_' + tag, 4, rot=-18),
        obj('HeadShape', (0, 0), 'pet_head', 5, slots=HIDE), *eyes,
        obj('Mouth', (0, -58), 'pet_mouth', 7, [
            obj('MouthOpen', (0, 0), 'pet_mouth_open', 7, [obj('Teeth', (0, -6), 'pet_teeth', 8), obj('Tongue', (0, 24), 'pet_tongue', 8)],
                active=False)]),
        *[obj(f'FoodLeft{i+1}', p, 'pet_crumb', 12, active=False) for i, p in enumerate(
            [(-62, -48), (-44, -34), (-28, -56), (30, -52), (46, -36), (62, -50), (-8, -28), (14, -30)])],
        obj('ShineTeeths', (30, -60), 'pet_sparkle', 13, active=False),
        obj('Zz', (120, -330), 'pet_zz', 14, active=False),
        obj('HatPoint', (0, -300)), obj('GlassesPoint', (0, -160)),
        zone('Head-Collider', (0, -150), shape=1, radius=1.5, sortingOrder=2)])
    legs = [obj('Leg' + s, (x, -30), 'pet_leg_' + tag, 1, scale=(1 if s == 'R' else -1, 1)) for s, x in (('L', -legX), ('R', legX))]
    arms = [obj('Arm' + s, (x, -armY), 'pet_arm_' + tag, 3, rot=r) for s, x, r in (('L', -110, -25), ('R', 110, 25))]
    body = obj('Body', (0, 0), 'pet_body_' + tag, 2, slots=HIDE, children=[
        obj('Tail', (95, -60), 'pet_tail', 0), *legs, *arms,
        obj('ClothesPoint', (0, -bodyH * 0.45)), obj('SpecialPoint', (0, -bodyH * 0.5)), head,
        zone('Stomach-Collider', (0, -bodyH * 0.3), shape=1, radius=0.8, sortingOrder=1),
        zone('LegL-Collider', (-legX, -15), size=[0.8, 0.6]), zone('LegR-Collider', (legX, -15), size=[0.8, 0.6])])
    return body
small = obj('Small', comps=[{"type": "Rig"}], children=[obj('Shadow', (0, 0), 'pet_shadow', 0), model('small', 280, 185, 1.0, 62)])
big = obj('Big', comps=[{"type": "Rig"}], active=False, children=[obj('Shadow', (0, 0), 'pet_shadow', 0), model('big', 430, 320, 1.06, 60)])
big["children"][1]["children"][1]["position"][1] -= 0  # legs sit under the taller body
stage = {"name": "PetStage", "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#FBE3D2"}}]},
    # The voice controller takes the clips' events (silent here: it has no source or tables).
    {"name": "Pet", "position": [0, -3.5, 0], "components": [{"type": "Animator", "fields": {"controller": "pet_small"}},
                                                           {"type": "CharacterControllSound"}],
     "children": [small, big]}]}
# The stage shows both forms side by side, driven by the one animator (in the game one is active).
small["position"][0] = -2.6; big["position"][0] = 2.6; big.pop("active")
with open('content/scenes/PetStage.scene.json', 'w') as f:
    f.write('// The pet alone on a plain background, for screenshots and state tests (generated by\n'
            '// content/art/pet/make_pet.py). "Pet/Small" is the young pet, "Pet/Big" the grown-up one.\n')
    json.dump(stage, f, indent=1)

# ---- animation --------------------------------------------------------------------------------
# Channels are offsets from the scene pose (x, y in world units, rotation in degrees) or factors
# (scale); see docs/animation-format.md "Rig channels".
def wave(period, length, lo, hi, phase=0.0):
    """Smooth back-and-forth keys between lo and hi, one full swing per period."""
    keys, t, v = [], phase, lo
    keys.append([0, lo, "smooth"])
    n = round(length / period)
    for i in range(n):
        keys += [[round(period * (i + 0.5), 3), hi, "smooth"], [round(period * (i + 1), 3), lo, "smooth"]]
    return keys
def hold(v, length): return [[0, v], [length, v]]
def both(d, a, keysL, keysR=None):
    d['L' + a] = keysL; d['R' + a] = keysR if keysR is not None else keysL
clips = []
def clip(name, length, loop, tracks, events=None):
    tr = {}
    for k, v in tracks.items():
        if k[0] in 'LR' and '.' in k and k[1] != 'e' and not k.startswith('Leg'):  # "L/R" shorthand is not used
            pass
        tr[k] = v
    c = {"name": name, "length": length, "loop": loop, "tracks": tr}
    if events: c["events"] = events
    clips.append(c)
def pair(tr, part, prop, keysL, keysR=None):
    tr[f'{part}L.{prop}'] = keysL
    tr[f'{part}R.{prop}'] = keysR if keysR is not None else keysL
def pair(tr, part, prop, keysL, keysR=None, _pair=pair):
    if part in ('Lid', 'Blink') and prop == 'scaleY':
        f = lambda ks: [[k[0], round(k[1] / LIDREST, 3)] + k[2:] for k in ks]
        keysL = f(keysL); keysR = f(keysR) if keysR is not None else None
    _pair(tr, part, prop, keysL, keysR)
neg = lambda keys: [[k[0], -k[1]] + k[2:] for k in keys]
# Animation events: the pet's voice controller's hooks, called at the moment the pose needs them
# (a sound on the impact, the bubble as the mouth opens, the fall's end as the pet is up again).
def ev(time, call, arg=None):
    e = {"time": time, "call": call}
    if isinstance(arg, int): e["int"] = arg
    return e

# Life (layer 9, additive, always on): breathing ~0.3 Hz, blinks 3-6 s apart, glances, tail.
L = 20.0
blink = [[0, LIDREST]]
for t in (3.4, 8.9, 12.3, 17.6, 17.95):
    blink += [[t, LIDREST], [t + 0.07, 1.0], [t + 0.16, LIDREST]]
blink.append([L, LIDREST])
life = {"Body.scaleY": wave(3.33, L, 1.0, 1.015), "Body.scaleX": wave(3.33, L, 1.0, 0.995),
        "Tail.rotation": [[0, 0, "smooth"], [4, 0, "smooth"], [4.4, 12, "smooth"], [4.8, -6, "smooth"], [5.2, 8, "smooth"], [5.6, 0],
                          [13, 0, "smooth"], [13.4, 10, "smooth"], [13.9, 0], [L, 0]]}
pair(life, 'Blink', 'scaleY', blink)
glance = [[0, 0, "smooth"], [6, 0, "smooth"], [6.3, 0.06, "smooth"], [7.6, 0.06, "smooth"], [7.9, 0, "smooth"], [14, 0, "smooth"],
          [14.3, -0.05, "smooth"], [15.4, -0.05, "smooth"], [15.7, 0], [L, 0]]
pair(life, 'Pupil', 'x', glance)
clip('life', L, True, life)

def mood(name, length, tr, events=None): clip(name, length, True, tr, events)
# happy: eyes open, smile, bouncy breathing
t = {"Body.scaleY": wave(1.2, 2.4, 1.0, 1.035), "Body.scaleX": wave(1.2, 2.4, 1.0, 0.985), "Head.y": wave(1.2, 2.4, 0, 0.05),
     "Head.rotation": wave(2.4, 2.4, -3, 3)}
pair(t, 'Brow', 'y', hold(0.03, 2.4)); pair(t, 'Ear', 'rotation', wave(1.2, 2.4, 0, 6), wave(1.2, 2.4, 0, -6))
mood('happy', 2.4, t)
# sad: brows up in the middle, mouth down, slump
t = {"Body.scaleY": hold(0.955, 3), "Head.y": wave(3, 3, -0.14, -0.11), "Head.rotation": hold(-5, 3), "Mouth.scaleY": hold(-1, 3),
     "Mouth.y": hold(-0.04, 3), "ArmL.rotation": hold(12, 3), "ArmR.rotation": hold(-12, 3)}
pair(t, 'Brow', 'rotation', hold(20, 3), hold(-20, 3)); pair(t, 'Brow', 'y', hold(0.05, 3))
pair(t, 'Lid', 'scaleY', hold(0.3, 3)); pair(t, 'Pupil', 'y', hold(-0.05, 3))
pair(t, 'Ear', 'rotation', hold(28, 3), hold(-28, 3))
mood('sad', 3, t)
# hungry: rubs its belly, looks toward the kitchen (to the right)
rub = [[0, -62, "smooth"], [0.4, -80, "smooth"], [0.8, -62, "smooth"], [1.2, -80, "smooth"], [1.6, -62]]
t = {"ArmR.rotation": rub, "ArmR.y": wave(0.8, 1.6, 0, 0.05), "ArmL.rotation": hold(40, 1.6), "Head.rotation": hold(-7, 1.6),
     "Head.x": hold(0.05, 1.6), "MouthOpen.visible": [[0, 0, "step"], [0.9, 1, "step"], [1.4, 0, "step"], [1.6, 0]]}
pair(t, 'Pupil', 'x', hold(0.09, 1.6)); pair(t, 'Pupil', 'y', hold(0.02, 1.6)); pair(t, 'Brow', 'y', hold(0.04, 1.6))
pair(t, 'Brow', 'rotation', hold(10, 1.6), hold(-10, 1.6))
# The thought bubble opens on a food wish as the mouth opens; each hungry idle has its own wish.
for i, n in enumerate(('hungry', 'hungry1', 'hungry2')): mood(n, 1.6, t, [ev(0.9, 'FoodThinkDE', i)])
# needs the toilet: legs crossed, jiggle
t = {"LegL.x": hold(0.42, 1.0), "LegR.x": hold(-0.42, 1.0), "LegL.rotation": hold(-14, 1.0), "LegR.rotation": hold(14, 1.0),
     "Body.rotation": wave(0.25, 1.0, -3, 3), "Head.rotation": wave(0.25, 1.0, 2, -2), "Body.scaleY": hold(0.985, 1.0),
     "ArmL.rotation": hold(50, 1.0), "ArmR.rotation": hold(-50, 1.0), "Mouth.scaleY": hold(-0.5, 1.0)}
pair(t, 'Brow', 'rotation', hold(14, 1.0), hold(-14, 1.0)); pair(t, 'Brow', 'y', hold(0.04, 1.0)); pair(t, 'Pupil', 'y', hold(0.05, 1.0))
mood('toilet', 1.0, t)
# dirty: droopy
t = {"Head.y": hold(-0.1, 3), "Head.rotation": wave(3, 3, 4, 7), "Body.scaleY": hold(0.97, 3), "Mouth.scaleY": hold(-0.45, 3),
     "ArmL.rotation": hold(10, 3), "ArmR.rotation": hold(-10, 3)}
pair(t, 'Lid', 'scaleY', hold(0.42, 3)); pair(t, 'Ear', 'rotation', hold(22, 3), hold(-22, 3)); pair(t, 'Brow', 'rotation', hold(8, 3), hold(-8, 3))
mood('dirty', 3, t)
# sleepy: half-closed lids, yawns
t = {"MouthOpen.visible": [[0, 0, "step"], [1.5, 1, "step"], [2.8, 0, "step"], [4, 0]],
     "Head.rotation": [[0, 0, "smooth"], [1.5, 9, "smooth"], [2.8, 9, "smooth"], [3.3, 0], [4, 0]],
     "Head.y": [[0, 0, "smooth"], [1.5, 0.05, "smooth"], [2.8, 0.05, "smooth"], [3.3, 0], [4, 0]],
     "ArmL.rotation": [[0, 0, "smooth"], [1.5, -120, "smooth"], [2.8, -120, "smooth"], [3.3, 0], [4, 0]],
     "ArmR.rotation": [[0, 0, "smooth"], [1.5, 120, "smooth"], [2.8, 120, "smooth"], [3.3, 0], [4, 0]]}
pair(t, 'Lid', 'scaleY', [[0, 0.6, "smooth"], [1.5, 0.95, "smooth"], [2.8, 0.95, "smooth"], [3.3, 0.6], [4, 0.6]])
pair(t, 'Brow', 'y', hold(-0.02, 4))
mood('sleepy', 4, t, [ev(1.5, 'PlaySleep', 1)])  # the yawn
# asleep: lids closed, head nods, slow breathing
t = {"Body.scaleY": wave(4, 4, 1.0, 1.03), "Head.rotation": hold(10, 4), "Head.y": wave(4, 4, -0.1, -0.06)}
pair(t, 'Lid', 'scaleY', hold(1, 4)); pair(t, 'Ear', 'rotation', hold(15, 4), hold(-15, 4))
mood('asleep', 4, t, [ev(0.5, 'PlaySleep', 0)])  # a snore each slow breath
# teeth unbrushed: points at its mouth
t = {"ArmR.rotation": [[0, -150, "smooth"], [0.35, -162, "smooth"], [0.7, -150, "smooth"], [1.05, -162, "smooth"], [1.4, -150], [2.0, -150]],
     "Head.rotation": hold(4, 2.0), "MouthOpen.visible": [[0, 1, "step"], [1.2, 0, "step"], [2.0, 0]], "Mouth.y": hold(0.0, 2.0)}
pair(t, 'Pupil', 'x', hold(0.05, 2.0), hold(-0.05, 2.0)); pair(t, 'Pupil', 'y', hold(-0.06, 2.0))
pair(t, 'Brow', 'rotation', hold(12, 2.0), hold(-12, 2.0))
mood('teeth', 2.0, t)
# neutral and the hand-over to the mood choice
clip('neutral', 2.0, True, {"Body.scaleY": wave(2, 2, 1, 1.01)})
# The hand-over to the mood choice. It and the happy idle and the hello play in the intro as
# well, whose pet answers only CheckIddleState: they call nothing else.
clip('check', 0.3, False, {"Body.scaleY": hold(1, 0.3)}, [{"time": 0.3, "call": "CheckIddleState"}])
# one-shot reactions
def react(name, length=0.8, squash=0.85, events=None):
    t = {"Body.scaleY": [[0, 1], [0.1, squash, "smooth"], [0.35, 1.06, "smooth"], [length, 1]],
         "Body.scaleX": [[0, 1], [0.1, 1.1, "smooth"], [0.35, 0.97, "smooth"], [length, 1]],
         "Head.rotation": [[0, 0], [0.1, -12, "smooth"], [0.4, 6, "smooth"], [length, 0]]}
    pair(t, 'Lid', 'scaleY', [[0, LIDREST, "step"], [0.08, 1, "step"], [0.4, LIDREST, "step"], [length, LIDREST]])
    pair(t, 'Brow', 'rotation', [[0, 0], [0.1, 18], [0.5, 18], [length, 0]], [[0, 0], [0.1, -18], [0.5, -18], [length, 0]])
    clip(name, length, False, t, events)
react('bonk', events=[ev(0.02, 'PlayPunch', 0)]); react('poke', 0.6, 0.9, [ev(0.02, 'PlaySound', 0)])
react('poke_bath', 0.6, 0.9, [ev(0.02, 'PlayBathroom', 0)]); react('poke_sink', 0.6, 0.9, [ev(0.02, 'PlaySinkRoom', 0)])
react('startle', 1.0, 0.8, [ev(0.02, 'PlayFX', 0)])
# Leg kicks: the tapped leg swings out and back with a "hup!"; the second kick of a pair is higher.
def kick(name, side, lift):
    leg = f'Leg{side}'; out = -1 if side == 'L' else 1
    t = {f"{leg}.rotation": [[0, 0], [0.12, lift * out, "smooth"], [0.3, lift * out, "smooth"], [0.6, 0]],
         f"{leg}.y": [[0, 0], [0.12, 0.12, "smooth"], [0.3, 0.12, "smooth"], [0.6, 0]],
         f"{leg}.x": [[0, 0], [0.12, 0.5 * out, "smooth"], [0.3, 0.5 * out, "smooth"], [0.6, 0]],
         "Body.rotation": [[0, 0], [0.12, 4 * out, "smooth"], [0.6, 0]], "MouthOpen.visible": [[0, 1, "step"], [0.45, 0, "step"], [0.6, 0]]}
    pair(t, 'Brow', 'y', [[0, 0], [0.12, 0.04], [0.45, 0.04], [0.6, 0]])
    clip(name, 0.6, False, t, [ev(0.1, 'PlayPunch', 1)])
kick('kickL', 'L', 45); kick('kickL2', 'L', 70); kick('kickR', 'R', 45); kick('kickR2', 'R', 70)
def joy(name, length=1.6, hops=2, arms=70, events=None):
    p = length / hops
    t = {"Body.y": wave(p, length, 0, 0.35), "Body.scaleY": wave(p, length, 1, 1.06), "ArmL.rotation": wave(p, length, 0, -arms),
         "ArmR.rotation": wave(p, length, 0, arms), "MouthOpen.visible": [[0, 1, "step"], [length, 1]]}
    pair(t, 'Ear', 'rotation', wave(p, length, 0, 12), wave(p, length, 0, -12)); pair(t, 'Brow', 'y', hold(0.04, length))
    clip(name, length, False, t, events)
joy('joy', events=[ev(0.1, 'PlaySound', 2)])
# A new companion: a giggle and a burst of sparkles (effect 0) for the length of the hop. The
# effect is a toggle, so it is first put out: a burst cut short by another state cannot leave the
# next one inverted.
joy('petbuy', events=[ev(0.03, 'DisableAllParticles'), ev(0.05, 'PlayPetBuy', 0), ev(0.05, 'EnableParticles', 0),
                      ev(1.5, 'EnableParticles', 0)])
joy('buy', events=[ev(0.05, 'PlayWardrobe', 0)])
joy('thaw', events=[ev(0, 'FreezyChar', 0), ev(0.05, 'PlayBathroom', 2)])
joy('party', 4.0, 6, 120, [ev(0.28, 'DisableAllParticles'), ev(0.3, 'PlayBirthday', 0), ev(0.3, 'EnableParticles', 0),
                            ev(3.8, 'EnableParticles', 0)])
# Into a room: whatever the pet was saying stops, it looks about and goes a curious "hm?".
joy('enter', 1.0, 1, 40, [ev(0, 'PlayEmpty'), ev(0, 'CanLook', 0), ev(0.45, 'PlayListen', 0)])
def chew(name, length=1.5):
    t = {"MouthOpen.visible": [[i * 0.25, (i + 1) % 2, "step"] for i in range(int(length / 0.25))] + [[length, 0]],
         "Head.y": wave(0.25, length, 0, 0.03)}
    pair(t, 'Lid', 'scaleY', hold(0.7, length)); pair(t, 'Blush', 'alpha', hold(1, length))
    clip(name, length, False, t, [ev(0, 'FoodThinkDE', -1), ev(0, 'PlayEat', 0), ev(0.75, 'PlayEat', 0)])
chew('chew')
t = {"Head.rotation": wave(0.5, 1.5, -14, 14), "Mouth.scaleY": hold(-1, 1.5)}
pair(t, 'Brow', 'rotation', hold(-14, 1.5), hold(14, 1.5)); clip('refuse', 1.5, False, t, [ev(0.05, 'PlayKitchen', 0)])
def fall(name, side):
    # The body slides the other way as it tips, so the head lands on the floor inside the screen
    # (a pet standing near the middle would otherwise put its head over the edge).
    t = {"Body.rotation": [[0, 0], [0.3, 85 * side, "smooth"], [1.8, 85 * side, "smooth"], [2.4, 0]],
         "Body.x": [[0, 0], [0.3, 1.8 * side, "smooth"], [1.8, 1.8 * side, "smooth"], [2.4, 0]],
         "Body.y": [[0, 0], [0.3, -0.6, "smooth"], [1.8, -0.6, "smooth"], [2.4, 0]], "Mouth.scaleY": hold(-1, 2.4)}
    pair(t, 'Lid', 'scaleY', [[0, LIDREST], [0.3, 1, "step"], [1.6, 0.4], [2.4, LIDREST]])
    # Down with a "wheee", dizzy on the floor (the head wobbles), and up again at the end.
    clip(name, 2.4, False, t, [ev(0, 'IsFalled'), ev(0.02, 'PlayPunch', 2), ev(2.3, 'IsNotFalled')])
fall('fall', 1); fall('fall2', -1)
t = {"Body.scaleY": wave(0.4, 1.2, 1, 1.15), "Body.scaleX": wave(0.4, 1.2, 1, 1.08), "MouthOpen.visible": hold(1, 4.0)}
clip('grow', 4.0, False, events=[ev(0.2, 'PlaySmallToBig', 0), ev(2.2, 'PlaySmallToBig', 0)], tracks={"Body.scale": [[0, 1], [1, 1.08, "smooth"], [2, 0.95, "smooth"], [3, 1.12, "smooth"], [4, 1]],
                          "MouthOpen.visible": [[0, 1, "step"], [4, 1]], "ArmL.rotation": wave(1, 4, 0, -110), "ArmR.rotation": wave(1, 4, 0, 110)})
t = {"Body.rotation": wave(0.12, 1.2, -2.5, 2.5), "Body.scaleY": hold(0.96, 1.2), "Mouth.scaleY": wave(0.12, 1.2, -0.6, -0.3)}
pair(t, 'Lid', 'scaleY', hold(0.3, 1.2)); pair(t, 'Brow', 'rotation', hold(16, 1.2), hold(-16, 1.2))
clip('shiver', 1.2, True, t, [ev(0, 'PlayBathroom', 1)])
# Frozen stiff: the frost spreads over the pet while this plays; the thaw (IceBrake) clears it.
clip('frozen', 1.0, True, {"Body.scaleY": hold(1, 1), "Mouth.scaleY": hold(-0.3, 1)}, [ev(0, 'FreezyChar', 1)])
t = {"Head.rotation": wave(1.2, 2.4, -4, 4), "Body.scaleY": wave(0.6, 2.4, 1, 1.03)}
pair(t, 'Lid', 'scaleY', hold(0.75, 2.4)); pair(t, 'Blush', 'alpha', hold(1, 2.4)); clip('bliss', 2.4, True, t, [ev(0.1, 'PlaySound', 3)])
t = {"Body.rotation": wave(0.16, 0.96, -5, 5), "MouthOpen.visible": hold(1, 0.96), "Body.scaleY": wave(0.16, 0.96, 1, 0.95)}
pair(t, 'Lid', 'scaleY', hold(0.85, 0.96)); pair(t, 'Blush', 'alpha', hold(1, 0.96)); clip('giggle', 0.96, True, t, [ev(0, 'PlaySound', 2)])
t = {"ArmL.rotation": hold(-150, 1.5), "Head.rotation": hold(-12, 1.5), "Head.x": hold(0.06, 1.5)}
pair(t, 'Pupil', 'y', hold(0.04, 1.5)); pair(t, 'Brow', 'y', hold(0.05, 1.5)); clip('listen', 1.5, True, t)
clip('speak', 0.6, True, {"MouthOpen.visible": [[0, 1, "step"], [0.15, 0, "step"], [0.3, 1, "step"], [0.45, 0, "step"], [0.6, 0]],
                          "Head.rotation": wave(0.6, 0.6, -3, 3)})
t = {"ArmR.rotation": wave(0.4, 1.6, -150, -110), "MouthOpen.visible": hold(1, 1.6)}
pair(t, 'Brow', 'y', hold(0.04, 1.6)); clip('wave', 1.6, False, t)
# Waking up: a yawn.
clip('wake', 1.6, False, t, [ev(0.1, 'PlaySleep', 1)])
clip('mouthwide', 1.0, True, {"MouthOpen.visible": hold(1, 1), "MouthOpen.scale": hold(1.25, 1), "Head.y": hold(0.04, 1)})
clip('tiltR', 0.8, False, {"Head.rotation": [[0, 0, "smooth"], [0.4, -10], [0.8, -10]]}, [ev(0.05, 'PlayMakeUp', 0)])
clip('tiltL', 0.8, False, {"Head.rotation": [[0, 0, "smooth"], [0.4, 10], [0.8, 10]]}, [ev(0.05, 'PlayMakeUp', 0)])
# Off to the toilet in a hurry: no looking round on the way.
t = {"Body.x": [[0, 0], [1.5, 3.5]], "Body.y": wave(0.3, 1.5, 0, 0.12)}
clip('walkoff', 1.5, False, t, [ev(0, 'CanLook', 1), ev(0, 'PlayWc', 0)])
# overlay layers' default looks
t = {}; pair(t, 'Lid', 'scaleY', hold(0.0, 1)); pair(t, 'Pupil', 'scale', hold(1.15, 1)); clip('focus', 1.0, True, t)
t = {"Head.rotation": hold(-5, 1)}; pair(t, 'Pupil', 'y', hold(0.05, 1)); pair(t, 'Pupil', 'x', hold(0.04, 1)); clip('look', 1.0, True, t)
clip('feed', 1.0, True, {"MouthOpen.visible": hold(1, 1), "Head.y": hold(0.05, 1), "Head.rotation": hold(-4, 1)})
clip('headwobble', 1.0, True, {"Head.rotation": wave(1, 1, -6, 6), "Head.scale": hold(1.03, 1)})

# State -> (clip, kind). kinds: loop | once (one-shot: back to the mood choice on the base layer)
S = {}
def st(clipname, kind, *names):
    for n in names: S[n] = (clipname, kind)
st('check', 'check', 'CheckIddleState')
st(None, 'empty', 'JustState', 'NormalState', 'Normal_State')
st('happy', 'loop', 'NormalIddle', 'NormalIddle1', 'Look_Iddle')
st('sad', 'loop', 'SadIddle')
st('hungry', 'loop', 'KithenIddle'); st('hungry1', 'loop', 'KithenIddle 1'); st('hungry2', 'loop', 'KithenIddle 2')
st('toilet', 'loop', 'WcIddle', 'WcIddle 1')
st('dirty', 'loop', 'DirtyIddle', 'DirtyIddle2')
st('sleepy', 'loop', 'SleepIddle')
st('asleep', 'loop', 'SleepIddle1', 'Sleep_Iddle')
st('teeth', 'loop', 'Teeth_Iddle', 'Teeth_Iddle1')
st('bonk', 'once', 'HeadPunch', 'HeadPunch 1', 'StomachPunch', 'HeadPunch_Sleep', 'Shity_hit')
st('poke', 'once', 'Sad_Reaction'); st('poke_bath', 'once', 'HeadTouchBath'); st('poke_sink', 'once', 'Teeth_Reaction')
st('kickL', 'once', 'LegPunch L'); st('kickL2', 'once', 'LegPunch L 1'); st('kickR', 'once', 'LegPunch R'); st('kickR2', 'once', 'LegPunch R 1')
st('startle', 'once', 'Scary_Effect_Game')
st('joy', 'once', 'After', 'Bath_End', 'Bath_End_Hot', 'Bath_End_Cold', 'Shity_Start_Game')
st('petbuy', 'once', 'Pet_Buy'); st('buy', 'once', 'Buy_Iddle'); st('thaw', 'once', 'IceBrake')
st('enter', 'once', 'SlideEnter', 'SlideEnter1', 'Shity_enter')
st('wake', 'once', 'Wake_Up'); st('wave', 'once', 'Hi_Iddle', 'ArrowIddle')
st('party', 'once', 'Birthday')
st('grow', 'once', 'Level_small_to_big')
st('chew', 'once', 'Eat_End', 'Eat_End2', 'Eat_End3')
st('refuse', 'once', 'BlendNoEat')
st('feed', 'loop', 'BlendNormal')
st('mouthwide', 'loop', 'Blend_Tree')
st('fall', 'once', 'Fall', 'Shity_fall'); st('fall2', 'once', 'Fall2')
st('shiver', 'loop', 'Bath_Start_Cold', 'Ice_Start'); st('frozen', 'loop', 'IceIddle')
st('bliss', 'loop', 'Bath_Start', 'Bath_Start_Hot', 'Soap_Start', 'Patting_Start', 'Patting_Iddle', 'Patting_End')
st('giggle', 'loop', 'Tickling_Start', 'Tickling_Iddle', 'Tickling_End')
st('listen', 'loop', 'Listen_Start', 'Listen_Iddle'); st('speak', 'loop', 'Speak_Start', 'Speak_Iddle')
st('tiltR', 'once', 'EyeR', 'EyeLeshR', 'CheakR'); st('tiltL', 'once', 'EyeL', 'EyeLeshL', 'CheakL', 'Lip2')
st('happy', 'loop', 'Shity_movment'); st('walkoff', 'once', 'WcGo'); st('neutral', 'loop', 'Sleep_Start')
# Flow between states (from -> (to, exitTime, condition)); one-shots on the base layer go back to the mood choice.
FLOW = {"Listen_Start": ("Listen_Iddle", 1, None), "Speak_Start": ("Speak_Iddle", 1, None),
        "Listen_Iddle": ("CheckIddleState", None, "NotListen"), "Speak_Iddle": ("CheckIddleState", None, "NotListen"),
        "Tickling_Start": ("Tickling_Iddle", 1, None), "Tickling_End": ("CheckIddleState", 1, None),
        "Patting_Start": ("Patting_Iddle", 1, None), "Patting_Iddle": ("Patting_End", 3, None), "Patting_End": ("CheckIddleState", 1, None),
        "Ice_Start": ("IceIddle", 1, None), "Sleep_Start": ("Sleep_Iddle", 1, None),
        # Cold water that keeps running: two shivers (2.4 s) and the pet freezes stiff.
        "Bath_Start_Cold": ("Ice_Start", 2, None)}
LAYERS = ["Base", "Overlay1", "Overlay2 Bath", "Overlay3 Sink", "Makeup", "Focus", "Look", "Feed", "Overlay8", "Life", "Head", "Makeup2"]

def states_for(layer):
    out = []
    for n, (c, kind) in S.items():
        s = {"name": n}
        if c: s["clip"] = c
        tr = []
        if n in FLOW and (layer == 0 or FLOW[n][0] != 'CheckIddleState'):
            to, ex, cond = FLOW[n]
            t = {"to": to, "duration": 0.1}
            if ex is not None: t["exitTime"] = ex
            if cond: t["conditions"] = [{"parameter": cond, "mode": "if"}]
            tr.append(t)
        elif kind == 'once' and layer == 0:
            tr.append({"to": "CheckIddleState", "exitTime": 1, "duration": 0.1})
        if tr: s["transitions"] = tr
        out.append(s)
    return out

def controller(name, speed):
    layers = []
    extra = {5: ('FocusLook', 'focus'), 6: ('LookAt', 'look'), 7: ('FeedLook', 'feed')}
    for i, ln in enumerate(LAYERS):
        if i == 9:
            layers.append({"name": ln, "weight": 1, "blending": "additive", "states": [{"name": "Life", "clip": "life", "speed": speed}]})
            continue
        if i == 10:
            layers.append({"name": ln, "weight": 1, "defaultState": "BIGHEAD",
                           "states": [{"name": "BIGHEAD"}, {"name": "BigHeadFall", "clip": "headwobble"}]})
            continue
        sts = states_for(i)
        d = "CheckIddleState" if i == 0 else "JustState"
        if i in extra:
            sts.insert(0, {"name": extra[i][0], "clip": extra[i][1]}); d = extra[i][0]
        layers.append({"name": ln, "weight": 1 if i == 0 else 0, "defaultState": d, "states": sts})
    return {"name": name, "clipFiles": ["pet.clips.json"],
            "parameters": [{"name": "NotListen", "type": "bool", "default": True}, {"name": "BlinkEffect", "type": "float", "default": 0},
                           {"name": "LookX", "type": "float", "default": 0.5}, {"name": "LookY", "type": "float", "default": 0.5},
                           {"name": "LookAtKitchenX", "type": "float", "default": 0.5}, {"name": "LookAtKitchenY", "type": "float", "default": 0.5},
                           {"name": "ToNormalMakeUp", "type": "bool", "default": False},
                           # The sink's tools tell the pet where the finger is (0-1 across, 0-2.1 up).
                           {"name": "VelXx", "type": "float", "default": 0.5}, {"name": "VelYy", "type": "float", "default": 1}],
            "layers": layers}
os.makedirs(ANIM, exist_ok=True)
hdr = '// Generated by content/art/pet/make_pet.py: edit the script, not this file.\n'
with open(f'{ANIM}/pet.clips.json', 'w') as f: f.write(hdr); json.dump({"clips": clips}, f, indent=1)
# The grown-up breathes a little slower: same states, same layers.
for name, speed in (("pet_small", 1.0), ("pet_big", 0.85)):
    with open(f'{ANIM}/{name}.controller.json', 'w') as f: f.write(hdr); json.dump(controller(name, speed), f, indent=1)
