"""Writes the catalogue, the arrangement mode's interface and the make-up studio into the home
scene (content/scenes/Main.scene.json), between the marker comments "catalogue:" ... so the
rest of the file is left as it stands. Run from the repo root after editing the tables below:
python3 content/art/catalogue/make_catalogue_scene.py
"""
import json, re

SCENE = 'content/scenes/Main.scene.json'
J = lambda o: json.dumps(o, ensure_ascii=False)

# --- the catalogue: rooms, categories and items ------------------------------------------------
# Per category: the anchor it places on, the sorting of what it places, the house's own item 0
# and the catalogue's items 1-4 (sprite, name, price; "video" marks one offered for a video).
ROOMS = {
    0: ('Living', 'Rooms/Living/Anchors', [
        ('wall', 'Wall', (-10, -2), ('cat_living_wall0', 'Peach stripes'), [f'cat_living_wall{i}' for i in range(1, 5)]),
        ('flor', 'Flor', (-10, -1), ('cat_living_flor0', 'Honey planks'), [f'cat_living_flor{i}' for i in range(1, 5)]),
        ('chair', 'Chair', (-9, 2), ('cat_living_chair0', 'Teal sofa'), [f'cat_sofa{i}' for i in range(1, 5)]),
        ('console', 'Console', (-9, 1), ('cat_living_console0', 'Plant shelf'), [f'cat_console{i}' for i in range(1, 5)]),
        ('carpet', 'Carpet', (-9, 0), ('cat_living_carpet0', 'Coral rug'), [f'cat_rug{i}' for i in range(1, 5)]),
        ('wallasset', 'Wallasset', (-9, 1), ('cat_living_wallasset0', 'Landscape'), [f'cat_picture{i}' for i in range(1, 5)]),
    ]),
    1: ('Kitchen', 'Rooms/Kitchen/Anchors', [
        ('wall', 'Wall', (-10, 0), ('kitchen_wall', 'Mint wall'), [f'cat_kitchen_wall{i}' for i in range(1, 5)]),
        ('table', 'Table', (-9, 2), ('kitchen_table', 'Round table'), [f'cat_table{i}' for i in range(1, 5)]),
        ('fridge', 'Fridge', (-9, 1), ('kitchen_fridge', 'Kitchen fridge'), [f'cat_fridge{i}' for i in range(1, 5)]),
        ('window', 'Window', (-9, 0), ('kitchen_window', 'Kitchen window'), [f'cat_window{i}' for i in range(1, 5)]),
    ]),
    2: ('Toilet', 'Rooms/Toilet/Anchors', [
        ('wall', 'Wall', (-10, 0), ('toilet_wall', 'Sky tiles'), [f'cat_toilet_wall{i}' for i in range(1, 5)]),
        ('flor', 'Flor', (-10, 1), ('toilet_floor', 'Pale tiles'), [f'cat_toilet_flor{i}' for i in range(1, 5)]),
        ('sink', 'Sink', (-9, 1), ('toilet_sink', 'Sink'), [f'cat_sink{i}' for i in range(1, 5)]),
        ('tube', 'Tube', (-9, 1), ('toilet_bath', 'Bath'), [f'cat_bath{i}' for i in range(1, 5)]),
        ('carpet', 'Carpet', (-9, 0), ('toilet_mat', 'Bath mat'), [f'cat_rug{i}' for i in range(1, 5)]),
        ('wallasset', 'Wallasset', (-9, 0), ('toilet_shelf', 'Towel shelf'), [f'cat_picture{i}' for i in range(1, 5)]),
    ]),
    3: ('Bedroom', 'Rooms/Bedroom/Overview/Anchors', [
        ('wall', 'Wall', (-10, 0), ('bedroom_wall', 'Lavender stars'), [f'cat_bedroom_wall{i}' for i in range(1, 5)]),
        ('flor', 'Flor', (-10, 1), ('bedroom_floor', 'Honey planks'), [f'cat_bedroom_flor{i}' for i in range(1, 5)]),
        ('closet', 'Closet', (-9, 0), ('bedroom_closet', 'Wardrobe'), [f'cat_closet{i}' for i in range(1, 5)]),
        ('bed', 'Bed', (-9, 1), ('bedroom_bed', 'Wooden bed'), [f'cat_bed{i}' for i in range(1, 5)]),
        ('carpet', 'Carpet', (-9, 0), ('bedroom_rug', 'Star rug'), [f'cat_rug{i}' for i in range(1, 5)]),
    ]),
}
NAMES = {  # display names of the shared furniture sprites
    **{f'cat_sofa{i}': n for i, n in enumerate(['Cosy armchair', 'Big sofa', 'Bean bag', 'Rocking chair'], 1)},
    **{f'cat_console{i}': n for i, n in enumerate(['Bookshelf', 'TV stand', 'Side table', 'Drawers'], 1)},
    **{f'cat_rug{i}': n for i, n in enumerate(['Round rug', 'Striped rug', 'Star rug', 'Heart rug'], 1)},
    **{f'cat_picture{i}': n for i, n in enumerate(['Round mirror', 'Clock', 'Flag garland', 'Plant shelf'], 1)},
    **{f'cat_table{i}': n for i, n in enumerate(['Square table', 'Bar counter', 'Picnic table', 'Tea table'], 1)},
    **{f'cat_fridge{i}': n for i, n in enumerate(['Retro fridge', 'Double fridge', 'Magnet fridge', 'Tall fridge'], 1)},
    **{f'cat_window{i}': n for i, n in enumerate(['Porthole', 'Arched window', 'Shuttered window', 'Attic window'], 1)},
    **{f'cat_sink{i}': n for i, n in enumerate(['Pedestal sink', 'Cabinet sink', 'Shell sink', 'Steel basin'], 1)},
    **{f'cat_bath{i}': n for i, n in enumerate(['Claw-foot tub', 'Long tub', 'Bubble tub', 'Shower'], 1)},
    **{f'cat_closet{i}': n for i, n in enumerate(['Drawers', 'Toy cupboard', 'Bookcase', 'Mirror wardrobe'], 1)},
    **{f'cat_bed{i}': n for i, n in enumerate(['Four-poster', 'Bunk bed', 'Round bed', 'Cloud bed'], 1)},
}
PATTERN_NAMES = {
    'cat_living_wall': ['Mint stripes', 'Polka dots', 'Starry night', 'Sweet hearts'],
    'cat_kitchen_wall': ['Lemon checks', 'Sea waves', 'Cherry dots', 'Candy stripes'],
    'cat_toilet_wall': ['Bubble dots', 'Lagoon waves', 'Lilac checks', 'Starfish'],
    'cat_bedroom_wall': ['Moon stars', 'Cloud hearts', 'Peach stripes', 'Mint dots'],
    'cat_living_flor': ['Checker board', 'Blue tiles', 'Dark planks', 'Rose stars'],
    'cat_toilet_flor': ['Sand tiles', 'Black and white', 'Sea planks', 'Pink hearts'],
    'cat_bedroom_flor': ['Cream tiles', 'Night checks', 'Cherry planks', 'Mint waves'],
}
for stem, names in PATTERN_NAMES.items():
    for i, n in enumerate(names, 1):
        NAMES[f'{stem}{i}'] = n
# Prices of items 1-4 (coins): a first step most players reach in a day, then dearer ones.
PRICES = [30, 60, 90, 150]
TINTED = {'chair', 'console', 'carpet', 'table', 'fridge', 'sink', 'tube', 'closet', 'bed'}
LIVING_PIVOTS = {'Chair': (-3.1, -5.2), 'Console': (0.4, 0.56), 'Carpet': (0, -6.14), 'Wallasset': (2.9, 3.8)}

templates = {}
def template(name, sprite, layer, order, tint=False, children=None):
    obj = {"name": "Item"}
    if sprite:
        f = {"sprite": sprite, "sortingLayer": layer, "sortingOrder": order}
        if tint: f["materialSlots"] = ["tint"]
        obj["components"] = [{"type": "SpriteRenderer", "fields": f}]
    if children: obj["children"] = children
    templates[name] = obj
    return name

catalogue = []   # objects under "Catalogue"
arrays = {}      # ArrangManager array name -> category paths
ROOM_ARRAYS = {0: 'LivingAssets', 1: 'KitchenAssets', 2: 'WcAssets', 3: 'BedroomAssets', 5: 'ClothRoomAssets'}
for room, (rname, anchors, cats) in ROOMS.items():
    kids = []
    for cat, anchor, (layer, order), (sprite0, name0), sprites in cats:
        tint = cat in TINTED
        # The house's own pieces can be tinted where their art has the slot the hue turns.
        tint0 = tint and sprite0.startswith('cat_')
        items = [{"nameofElement": name0, "price": 0, "Hue": tint0,
                  "Template": template(f'{rname}_{cat}_0', sprite0, layer, order, tint0)}]
        for i, s in enumerate(sprites, 1):
            it = {"nameofElement": NAMES[s], "price": PRICES[i - 1], "Hue": tint,
                  "Template": template(f'{rname}_{cat}_{i}', s, layer, order, tint)}
            if i == 4 and cat in ('bed', 'chair'): it["watchvideo"] = True
            items.append(it)
        f = {"NameSwitch": cat, "Room": room, "Anchor": f'{anchors}/{anchor}', "arrangmentObjects": items}
        if tint: f["HueIfHave"] = [f'{anchors}/{anchor}#0']
        kids.append({"name": f'{rname}-{cat}', "components": [{"type": "InstatiateArrangItems", "fields": f}]})
        arrays.setdefault(ROOM_ARRAYS[room], []).append(f'Catalogue/{rname}/{rname}-{cat}')
    catalogue.append({"name": rname, "children": kids})

# The wardrobe: on the pet.
HEAD = 'Pet/Small/Body/Head'
def outfit(cat, anchor, items, **extra):
    f = {"NameSwitch": cat, "Room": 5, "arrangmentObjects": items, **extra}
    if anchor: f["Anchor"] = anchor
    arrays.setdefault('ClothRoomAssets', []).append(f'Catalogue/Wardrobe/Wardrobe-{cat}')
    return {"name": f'Wardrobe-{cat}', "components": [{"type": "InstatiateArrangItems", "fields": f}]}

def named(cat, names, build):
    return [dict(build(i), nameofElement=n, price=([0] + PRICES)[i]) for i, n in enumerate(names)]

ward = [
    outfit('hats', f'{HEAD}/HatPoint', AnchorBig='Pet/Big/Body/Head/HatPoint', items=named('hats', ['No hat', 'Red cap', 'Top hat', 'Big bow', 'Beanie'],
        lambda i: {"Template": template(f'hat_{i}', f'cat_hat{i}' if i else None, 10, 13)})),
    outfit('glasses', f'{HEAD}/GlassesPoint', AnchorBig='Pet/Big/Body/Head/GlassesPoint', items=named('glasses', ['No glasses', 'Round glasses', 'Heart glasses', 'Star glasses', 'Sunglasses'],
        lambda i: {"Template": template(f'glasses_{i}', f'cat_glasses{i}' if i else None, 10, 12)})),
    outfit('eyes', None, named('eyes', ['Honey eyes', 'Heart eyes', 'Star eyes', 'Ring eyes', 'Sparkle eyes'],
        lambda i: {"Hue": True, "AllTex": [f'cat_eyes{i}' if i else '', f'cat_eyes{i}' if i else ''],
                   "MatForObject": [f'{HEAD}/EyeR/PupilR#0', f'{HEAD}/EyeL/PupilL#0']}),
        HueIfHave=[f'{HEAD}/EyeR/PupilR#0', f'{HEAD}/EyeL/PupilL#0']),
    outfit('fur', None, named('fur', ['Plain fur', 'Tiger stripes', 'Spotty', 'Starry', 'Hearts'],
        lambda i: {"AllTex": [['', 'stripes', 'dots', 'stars', 'hearts'][i]],
                   "MatForObject": ['Pet/Big/Body#2', 'Pet/Big/Body/Head/HeadShape#0']})),
    outfit('facemakeup', None, named('facemakeup', ['No face paint', 'Whiskers', 'Star cheeks', 'Heart cheeks', 'Butterfly'],
        lambda i: {"Hue": i > 0, "AllTex": [f'cat_face{i}' if i else ''], "MatForObject": [f'{HEAD}/HeadShape#1']}),
        HueIfHave=[f'{HEAD}/HeadShape#1']),
    outfit('cloth', None, named('cloth', ['No clothes', 'T-shirt', 'Party dress', 'Overalls', 'Striped sweater'],
        lambda i: {"AllTex": [f'cat_cloth{i}_big' if i else '', f'cat_cloth{i}_small' if i else '']})),
    outfit('special', 'Pet/Small/Body/SpecialPoint', named('special', ['No costume', 'Astronaut', 'Princess', 'Pirate', 'Superhero'],
        lambda i: {"AllTex": ['', '', f'cat_costume{i}_big' if i else '', f'cat_costume{i}_small' if i else ''],
                   "Template": template(f'special_{i}', f'cat_costume{i}_head' if i else None, 10, 13)})),
]
ward[4]["components"][0]["fields"]["arrangmentObjects"][4]["watchvideo"] = True
catalogue.append({"name": "Wardrobe", "children": ward})

# --- the arrangement mode's interface -----------------------------------------------------------
def text(name, pos, size, t, fs=40, color='#FFFFFF', bold=True):
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [{"type": "UIRect", "fields": {"size": size}},
            {"type": "Text", "fields": {"text": t, "fontSize": fs, "color": color, "bold": bold}}]}
def button(name, pos, size, color, label, calls, fs=38, active=True, radius=None):
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": [{"type": "Button", "fields": {"onClick": calls}},
         {"type": "UIRect", "fields": {"size": size}}, {"type": "Image", "fields": {"color": color, "cornerRadius": radius or size[1] / 4}}],
         "children": [text("Label", (0, 0), [size[0] - 16, size[1] - 10], label, fs)]}
    if not active: o["active"] = False
    return o
def group(name, children, active=True, pos=(0, 0)):
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": [{"type": "UIRect", "fields": {"size": [0, 0]}}], "children": children}
    if not active: o["active"] = False
    return o

CAT_LABELS = {'wall': 'Wall', 'flor': 'Floor', 'chair': 'Sofa', 'console': 'Shelf', 'carpet': 'Rug', 'wallasset': 'Picture',
              'table': 'Table', 'fridge': 'Fridge', 'window': 'Window', 'sink': 'Sink', 'tube': 'Bath', 'closet': 'Closet',
              'bed': 'Bed', 'hats': 'Hats', 'glasses': 'Glasses', 'eyes': 'Eyes', 'fur': 'Fur', 'facemakeup': 'Face',
              'cloth': 'Clothes', 'special': 'Costume'}
COLORS = ['#FF8A8A', '#FFB36B', '#F5C842', '#7ED957', '#4FB3FF', '#A77BFF', '#FF7FB8']
buttons = {}
def category_row(room_key, cats, y=600):
    n = len(cats)
    w = min(150, 1040 // n - 8)
    row = []
    for i, c in enumerate(cats):
        x = 540 + (i - (n - 1) / 2) * (w + 8)
        row.append(button(c.capitalize(), (round(x), y), [w, 110], COLORS[i % 7], CAT_LABELS[c],
                          [{"call": "ArrangManager.AddButtonFuncAsset", "arg": c}], fs=28 if len(CAT_LABELS[c]) > 6 else 32))
        buttons.setdefault(room_key, []).append(f'ArrangUI/{room_key}/{c.capitalize()}')
    return row

overlays = []
for room, (rname, _, cats) in ROOMS.items():
    names = [c[0] for c in cats]
    # A bar over the room buttons: decorating ends with Done, not by walking into another room.
    bar = {"name": "Bar", "position": [540, 1816, 0], "components": [{"type": "UIRect", "fields": {"size": [1080, 220]}},
           {"type": "Image", "fields": {"color": "#FFF6E8F5", "cornerRadius": 40}}]}
    overlays.append(group(rname, category_row(rname, names) +
                          [bar, button("Done", (540, 1812), [320, 120], '#7ED957', 'Done', ["ArrangManager.ExitArrang"], fs=44)], active=False))
ward_names = ['hats', 'glasses', 'eyes', 'fur', 'facemakeup', 'cloth', 'special']
overlays.append(group("Wardrobe", category_row("Wardrobe", ward_names, y=600) +
                      [button("Back", (150, 1580), [240, 110], '#7ED957', 'Back', ["RoomManager.ExitClothRoom"], fs=40)], active=False))

face = lambda name, color, label, calls=None, active=False: {
    "name": name, "position": [0, 0, 0], "active": active,
    "components": ([{"type": "Button", "fields": {"onClick": calls}}] if calls is not None else []) +
                  [{"type": "UIRect", "fields": {"size": [300, 110]}}, {"type": "Image", "fields": {"color": color, "cornerRadius": 30}}],
    "children": [text("Label", (0, 0), [280, 100], label, 40)]}
case = {"name": "Case", "active": False, "position": [540, 230, 0],
        "components": [{"type": "UIRect", "fields": {"size": [1040, 330]}}, {"type": "Image", "fields": {"color": "#FFF6E8F0", "cornerRadius": 40}}],
        "children": [
            text("Name", (0, -110), [700, 60], "", 44, '#5A3350'),
            button("Previous", (-430, -20), [140, 140], '#4FB3FF', '◀', [], fs=64, radius=70),
            button("Next", (430, -20), [140, 140], '#4FB3FF', '▶', [], fs=64, radius=70),
            {"name": "Action", "position": [0, -20, 0], "components": [{"type": "UIRect", "fields": {"size": [300, 110]}}],
             "children": [face("locked", '#B9B2C8', '🔒 Locked'), face("buy", '#FFB02E', 'Buy', []),
                          face("select", '#4FB3FF', 'Wear', []), face("selected", '#7ED957', '✔ Chosen', active=True),
                          face("watchvideo", '#A77BFF', '▶ Watch', ["ArrangManager.WatchVideo"])]},
            text("Price", (250, -20), [160, 60], "", 44, '#C9851A'),
            {"name": "Hue", "active": False, "position": [0, 105, 0],
             "components": [{"type": "UIRect", "fields": {"size": [700, 44]}}, {"type": "Image", "fields": {"color": "#E9DDF5", "cornerRadius": 22}},
                            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 360, "value": 0, "handle": "./Handle"}}],
             "children": [
                 # A rainbow under the track shows what the slider does: it turns the colour round.
                 {"name": "Rainbow", "position": [0, 0, 0], "components": [{"type": "UIRect", "fields": {"size": [680, 20]}},
                   {"type": "Image", "fields": {"sprite": "hue_rainbow", "raycastTarget": False}}]},
                 {"name": "Handle", "position": [-340, 0, 0], "components": [{"type": "UIRect", "fields": {"size": [56, 56]}},
                   {"type": "Image", "fields": {"color": "#FFFFFF", "cornerRadius": 28, "raycastTarget": False}}]}]},
        ]}
enter = button("EnterButton", (990, 620), [130, 110], '#7ED957', 'Decor', ["ArrangManager.EnterArrang"], fs=30)
arrang_ui = {"name": "ArrangUI", "components": [{"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
             {"type": "Canvas", "fields": {"sortingOrder": 2}}], "children": [enter] + overlays + [case]}

# --- the make-up studio ---------------------------------------------------------------------------
# Palettes: brush n of a class paints with colour n (alpha is how strongly the paint covers).
PALETTES = [
    ('Lipstick', 'brush_lipstick', ['#E8415ADD', '#FF7AA8DD', '#B0305ADD', '#FF9A6BDD', '#C06BE0DD', '#7A2A3ADD']),
    ('Shadow', 'brush_shadow', ['#A77BFFA0', '#4FB3FFA0', '#7ED957A0', '#FFB36BA0', '#FF7FB8A0', '#5A6A8AA0']),
    ('Lashes', 'brush_lashes', ['#2A1A14FF', '#5A3A2AFF', '#3A4AA8FF', '#8A3AA8FF', '#C0306AFF', '#1A6A5AFF']),
    ('Blush', 'brush_blush', ['#FF7A8A80', '#FFA07A80', '#FF5CA880', '#E07AFF80', '#FF9A5C80', '#F5C84280']),
]
STUDIO_PRICES = [0, 20, 30, 40, 60, 80]
BRUSH_X = [-4.0, -2.4, -0.8, 0.8, 2.4, 4.0]
BRUSH_Y = -5.5
def brush(cls, n, sprite, color):
    # The tip that paints sits where the brush is held, so the paint goes where the finger is.
    tip = [0, 0.3, 0]
    kids = []
    if cls < 4:
        kids.append({"name": "Tip", "position": [0, 0, 0], "components": [{"type": "SpriteRenderer", "fields": {"sprite": "brush_tip", "sortingLayer": 12, "sortingOrder": 1}}]})
    # The tip's trigger, carried by the finger (kinematic), meets the face zones' triggers.
    kids.append({"name": "Coll", "position": tip, "components": [{"type": "Rigidbody2D", "fields": {"bodyType": 1, "gravityScale": 0}},
                 {"type": "Collider2D", "fields": {"shape": 1, "radius": 0.12, "isTrigger": True}}]})
    f = {"sprite": sprite, "sortingLayer": 12, "sortingOrder": 0}
    if color: f["slotColors"] = {"tip": color[:7] + 'FF'}
    return {"name": f"Brush{n}", "position": [BRUSH_X[n] if cls < 4 else 0, BRUSH_Y, 0],
            "components": [{"type": "SpriteRenderer", "fields": f},
                           {"type": "TouchArea", "fields": {"size": [1.2, 2.0], "offset": [0, 0.3], "sortingOrder": 5}},
                           {"type": "DragMakeUp", "fields": {"ClassOfObject": cls, "Counter": n}}], "children": kids}
classes, sets, swatches = [], [], []
for cls, (label, sprite, colors) in enumerate(PALETTES + [('Remover', 'brush_remover', ['#FFFFFF00'])]):
    page = {"name": "Page0", "children": [brush(cls, n, sprite, c if cls < 4 else '#BFE8FF') for n, c in enumerate(colors)]}
    classes.append({"name": f"Class{cls}", "active": False, "children": [page]})
    sw = [{"name": f"Colour{n}", "components": [{"type": "UIRect", "fields": {"size": [10, 10]}}, {"type": "Image", "fields": {"color": c}}]}
          for n, c in enumerate(colors)]
    swatches.append(group(f"Class{cls}", sw))
    base = f"Rooms/MakeUp/Tray/Class{cls}"
    sets.append({"CurrectClass": base, "List": [f"{base}/Page0"],
                 "Colors": [f"StudioUI/Palettes/Class{cls}/Colour{n}" for n in range(len(colors))],
                 "brushes": [f"{base}/Page0/Brush{n}" for n in range(len(colors))],
                 "prices": STUDIO_PRICES[:len(colors)] if cls < 4 else [0]})
# The face zones over the pet's face in the studio (where the pet stands there, scale 1.15).
ZONES = [('EyeR', -0.72, 1.92, 0.9, 0.8), ('EyeL', 0.72, 1.92, 0.9, 0.8), ('EyeLeshR', -0.72, 2.3, 0.9, 0.45),
         ('EyeLeshL', 0.72, 2.3, 0.9, 0.45), ('CheakR', -1.12, 1.08, 0.8, 0.6), ('CheakL', 1.12, 1.08, 0.8, 0.6),
         ('Lips', 0.0, 0.72, 1.1, 0.5)]
zones = [{"name": n, "active": False, "position": [x, y, 0], "components": [{"type": "Collider2D", "fields": {"size": [w, h], "isTrigger": True}},
          {"type": "TriggerMakeUp"}]} for n, x, y, w, h in ZONES]
# The face's surface (collision layer 8, the studio's "Terrain"), where a stroke's sparkle lands.
face_surface = {"name": "Face", "layer": 8, "position": [0, 1.5, 0],
                "components": [{"type": "Collider2D", "fields": {"size": [3.2, 2.6], "isTrigger": True}}]}
# The sparkle where a stroke ends on the face (the pet's make-up effect).
sparkle = {"name": "Sparkle", "active": False, "position": [0, 1.5, 0], "scale": [1.6, 1.6, 1],
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": "pet_sparkle", "sortingLayer": 12, "sortingOrder": 6}}]}
studio_world = [{"name": "Tray", "children": classes}, {"name": "Zones", "children": zones}, face_surface, sparkle,
                {"name": "LookAt", "position": [0, 1.4, 0]}]
plates = []
for n in range(6):
    x = round(540 + BRUSH_X[n] * 100)
    plates.append({"name": f"Plate{n}", "position": [x, 1640, 0], "components": [
        {"type": "Button", "fields": {"baseHeight": 4, "onClick": [{"call": "MakeUpManager.BuyWatch", "arg": n}]}},
        {"type": "UIRect", "fields": {"size": [150, 70]}}, {"type": "Image", "fields": {"color": "#FFF6E8", "cornerRadius": 20}}],
        "children": [text("Price", (0, 0), [140, 60], str(STUDIO_PRICES[n]), 36, '#C9851A'),
                     dict(text("Video", (0, 0), [140, 60], "▶ Free", 32, '#8A5CF6'), active=False),
                     dict(text("Timer", (0, 0), [140, 60], "", 32, '#5A3350'), active=False)]})
class_buttons = [button(f"Class{c}", (round(540 + (c - 2) * 196), 600), [180, 100], COLORS[c], l, [{"call": "MakeUpManager.EnterClass", "arg": c}], fs=30)
                 for c, l in enumerate(['Lips', 'Shadow', 'Lashes', 'Blush', 'Remove'])]
studio_ui = {"name": "StudioUI", "active": False, "components": [{"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
             {"type": "Canvas", "fields": {"sortingOrder": 2}}],
             "children": class_buttons + [
                 button("ArrowLeft", (60, 1520), [90, 140], '#4FB3FF', '◀', [{"call": "MakeUpManager.Move", "arg": False}], fs=48, active=False),
                 button("ArrowRight", (1020, 1520), [90, 140], '#4FB3FF', '▶', [{"call": "MakeUpManager.Move", "arg": True}], fs=48, active=False),
                 group("PageMarks", [dict({"name": "Mark0", "position": [540, 1700, 0], "components": [{"type": "UIRect", "fields": {"size": [26, 26]}},
                                          {"type": "Image", "fields": {"color": "#FF7FB8", "cornerRadius": 13}}]}, active=False)]),
                 group("Plates", plates), group("Palettes", swatches, active=False)]}
FP, FL = f'{HEAD}/FacePaint', f'{HEAD}/FaceLashes'
makeup_manager = {"type": "MakeUpManager", "fields": {
    "CollidersMakeuP": [f"Rooms/MakeUp/Zones/{z[0]}" for z in ZONES],
    # A bare face shows no paint at all: every face material transparent.
    "BaseColor": ["#FFFFFF00", "#FFFFFF00"],
    "lips": f"{FP}#0", "EyeR": f"{FP}#1", "EyeL": f"{FP}#2", "CheackR": f"{FP}#3", "CheackL": f"{FP}#4",
    "EyeLeshR": f"{FL}#0", "EyeLeshL": f"{FL}#1",
    "Arrows": ["StudioUI/ArrowLeft", "StudioUI/ArrowRight"],
    "ClassButtons": [f"StudioUI/Class{c}" for c in range(5)],
    "ListOfClassesMakeUp": sets, "ListOfSetButtons": ["StudioUI/PageMarks/Mark0"],
    "LookAtObject": "Rooms/MakeUp/LookAt",
    "PriceBuy": [f"StudioUI/Plates/Plate{n}" for n in range(6)],
    "defColor": "#FFF6E8", "Invisible": "#FFF6E800",
    "timers": [f"StudioUI/Plates/Plate{n}/Timer" for n in range(6)], "timesLeft": [0] * 6}}

arrang_fields = dict(
    NextClick="ArrangUI/Case/Next", PreviousClick="ArrangUI/Case/Previous", BuyClick="ArrangUI/Case/Action/buy",
    SelectClick="ArrangUI/Case/Action/select", SliderHue="ArrangUI/Case/Hue", PriceDisplay="ArrangUI/Case/Price",
    NameOfAsset="ArrangUI/Case/Name", locked="ArrangUI/Case/Action/locked", buy="ArrangUI/Case/Action/buy",
    select="ArrangUI/Case/Action/select", selected="ArrangUI/Case/Action/selected", Watchvideo="ArrangUI/Case/Action/watchvideo",
    ArrangEnterButton="ArrangUI/EnterButton",
    ArrangCanvas=["ArrangUI/Living", "ArrangUI/Kitchen", "ArrangUI/Toilet", "ArrangUI/Bedroom", None, "ArrangUI/Wardrobe"],
    CaseCanvas="ArrangUI/Case", FoodCanvas="KitchenUI",
    LivingButtons=buttons['Living'], KitchenButtons=buttons['Kitchen'], WcButtons=buttons['Toilet'],
    BedroomButtons=buttons['Bedroom'], ClothButtons=buttons['Wardrobe'], **arrays)

# --- writing the scene ----------------------------------------------------------------------------
text_ = open(SCENE).read()
def between(text, begin, end, body):
    pat = re.compile(re.escape(begin) + r'.*?' + re.escape(end), re.S)
    block = begin + '\n' + body + end
    if pat.search(text): return pat.sub(lambda m: block, text)
    return None

B, E = '    // catalogue:objects (make_catalogue_scene.py)', '    // catalogue:objects-end\n'
objs = [{"name": "Catalogue", "children": catalogue}, arrang_ui, studio_ui,
        {"name": "MakeUpStudio", "components": [makeup_manager]}]
body = ''.join('    ' + J(o) + ',\n' for o in objs)
r = between(text_, B, E, body)
if r is None:
    anchor = "    // The home screen's buttons and panels, above the HUD.\n"
    r = text_.replace(anchor, B + '\n' + body + E + anchor)
text_ = r

B, E = '            // catalogue:studio (make_catalogue_scene.py)', '            // catalogue:studio-end\n'
body = ''.join('            ' + J(o) + ',\n' for o in studio_world)
r = between(text_, B, E, body)
if r is None:
    anchor = '            { "name": "Mirror", "position": [0.0, 2.8, 0],\n'
    assert anchor in text_
    r = text_.replace(anchor, B + '\n' + body + E + anchor)
text_ = r

B, E = '            // catalogue:arrang (make_catalogue_scene.py)', '            // catalogue:arrang-end\n'
body = ''.join(f'            {J(k)}: {J(v)},\n' for k, v in arrang_fields.items())
r = between(text_, B, E, body)
if r is None:
    anchor = '        { "type": "ArrangManager", "fields": {\n'
    r = text_.replace(anchor, anchor + B + '\n' + body + E)
text_ = r

# An older layout of this script wrapped the whole templates section in its markers: take
# its markers and its own entries out, keep everyone else's templates.
if '  // catalogue:templates (make_catalogue_scene.py)\n' in text_:
    kept = []
    for l in text_.split('\n'):
        s = l.strip()
        if s in ('// catalogue:templates (make_catalogue_scene.py)', '// catalogue:templates-end'):
            continue
        key = re.match(r'"([^"]+)": \{"name"', s)
        if key and key.group(1) in templates and l.startswith('    "'):
            continue
        kept.append(l)
    text_ = '\n'.join(kept)
    text_ = re.sub(r',(\s*\n  \}\n\}\s*)$', r'\1', text_)

B, E = '    // catalogue:templates (make_catalogue_scene.py)', '    // catalogue:templates-end\n'
body = ''.join(f'    {J(k)}: {J(v)},\n' for k, v in templates.items())
r = between(text_, B, E, body)
if r is None:
    anchor = '  "templates": {\n'
    if anchor not in text_:  # a scene without templates yet: give it the section
        head = text_.rstrip()
        assert head.endswith(']\n}'), 'the scene should end with its objects'
        text_ = head[:-1].rstrip() + ',\n  "templates": {\n    "//": "templates of the scene, by name"\n  }\n}\n'
    r = text_.replace(anchor, anchor + B + '\n' + body + E)
text_ = r

# The room making the studio's and the wardrobe's overlays ours; the anchors lose their own
# sprites (item 0 of each category draws them now) and carry the category's hue material.
text_ = text_.replace('"Overlay/RoomOverlays/Bedroom", "Overlay/RoomOverlays/MakeUp", "Overlay/RoomOverlays/Wardrobe" ]',
                      '"Overlay/RoomOverlays/Bedroom", "StudioUI", "ArrangUI/Wardrobe" ]')
lines = text_.split('\n')
in_rooms = False
for i, l in enumerate(lines):
    m = re.match(r'(\s*)\{ "name": "(Wall|Flor|Chair|Console|Carpet|Wallasset|Window|Fridge|Table|Sink|Tube|Closet|Bed)",(.*)$', l)
    if m and i + 1 < len(lines) and '"SpriteRenderer"' in lines[i + 1] and 'Anchors' in ''.join(lines[max(0, i - 12):i]):
        nxt = lines[i + 1]
        nxt = re.sub(r'"sprite": "[^"]*"', '"sprite": ""', nxt)
        if '"materialSlots"' not in nxt:
            nxt = nxt.replace('"sortingOrder": ', '"materialSlots": ["tint"], "sortingOrder": ')
        lines[i + 1] = nxt
        name = m.group(2)
        if name in LIVING_PIVOTS and '"position"' not in l:
            x, y = LIVING_PIVOTS[name]
            lines[i] = f'{m.group(1)}{{ "name": "{name}", "position": [{x}, {y}, 0],{m.group(3)}'
text_ = '\n'.join(lines)

# The pet: numbered materials of its outfit meshes, picture slots for clothes, eyes and face
# paint, and the studio's paint over the face.
lines = text_.split('\n')
for i, l in enumerate(lines):
    if l.strip().startswith('{"name": "Pet"'):
        pet = json.loads(l.strip().rstrip(','))
        def find(o, path):
            for part in path.split('/'):
                o = next(c for c in o['children'] if c['name'] == part)
            return o
        def renderer(o): return next(c for c in o['components'] if c['type'] == 'SpriteRenderer')['fields']
        for form, slots in (('Small', ["fur", "cloth", "special", "belly", "dirt", "frost"]),
                            ('Big', ["cloth", "special", "fur", "belly", "dirt", "frost"])):
            f = renderer(find(pet, f'{form}/Body'))
            f['materialSlots'] = slots; f['decals'] = ["cloth", "special"]
            f = renderer(find(pet, f'{form}/Body/Head/HeadShape'))
            f['materialSlots'] = ["fur", "facepaint", "lipsCopy", "eyeLCopy", "eyeRCopy", "cheekLCopy", "cheekRCopy", "belly", "dirt", "frost"]
            f['decals'] = ["facepaint"]
        for side in ('L', 'R'):
            f = renderer(find(pet, f'Small/Body/Head/Eye{side}/Pupil{side}'))
            f['materialSlots'] = ["eyes"]; f['decals'] = ["eyes"]
        cm = next(c for c in pet['components'] if c['type'] == 'CharacterManager')['fields']
        cm['MakeupEffect'] = 'Rooms/MakeUp/Sparkle'
        head = find(pet, 'Small/Body/Head')
        head['children'] = [c for c in head['children'] if c['name'] not in ('FacePaint', 'FaceLashes')]
        clear = "#FFFFFF00"
        head['children'].append({"name": "FacePaint", "position": [0.0, 0.0, 0], "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "pet_face_paint", "sortingLayer": 10, "sortingOrder": 6,
            "materialSlots": ["lipstick", "shadowR", "shadowL", "cheekR", "cheekL"],
            "slotColors": {k: clear for k in ["lipstick", "shadowR", "shadowL", "cheekR", "cheekL"]}}}]})
        head['children'].append({"name": "FaceLashes", "position": [0.0, 0.0, 0], "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "pet_face_lashes", "sortingLayer": 10, "sortingOrder": 12, "materialSlots": ["lashR", "lashL"],
            "slotColors": {"lashR": clear, "lashL": clear}}}]})
        lines[i] = '    ' + J(pet) + (',' if l.rstrip().endswith(',') else '')
text_ = '\n'.join(lines)
open(SCENE, 'w').write(text_)
print(len(templates), 'templates')
