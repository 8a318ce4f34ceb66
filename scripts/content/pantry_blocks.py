#!/usr/bin/env python3
"""Prints the pantry's and the supermarket's scene objects for content/scenes/Main.scene.json.

The objects are regular (58 foods, seven shelf pages of nine or four buttons, 58 price labels),
so they are written once by this script and pasted into the scene; the scene file is what the
game reads and what people edit afterwards. Prices follow the catalogue's rule (a multiple of
5 per group: 0-8 from 20 to 60, the cheap groups 5-20, the dear ones 50-95) and are fixed here
with a seed, never drawn at run time.
"""
import json
import random

FOOD_COUNT = 58
GROUPS = [(0, 8, 4, 12), (9, 17, 1, 4), (18, 26, 10, 19), (27, 35, 1, 4), (36, 44, 10, 19), (45, 53, 1, 4)]
POTION_PRICES = [60, 90, 45, 40]  # sleep, all four needs, hunger, happiness
PAGE_NAMES = ["Fruit", "Vegetables", "Bakery", "Sweets", "Drinks", "Dishes", "Potions"]
SLOTS = [(240, 620), (540, 620), (840, 620), (240, 930), (540, 930), (840, 930), (240, 1240), (540, 1240), (840, 1240)]
POTION_SLOTS = [(360, 760), (720, 760), (360, 1160), (720, 1160)]


def prices():
    rnd = random.Random(20260305)
    p = [0] * FOOD_COUNT
    for first, last, lo, hi in GROUPS:
        for i in range(first, last + 1):
            p[i] = 5 * rnd.randint(lo, hi)
    p[54:58] = POTION_PRICES
    return p


def j(o):
    return json.dumps(o, separators=(", ", ": "))


def ui(name, pos, size, comps=(), children=None, active=True, **extra):
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": [{"type": "UIRect", "fields": {"size": list(size)}}] + list(comps)}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    o.update(extra)
    return o


def img(sprite, raycast=False, **f):
    d = {"sprite": sprite, "raycastTarget": raycast}
    d.update(f)
    return {"type": "Image", "fields": d}


def text(t, size, color="#5A3350", bold=True):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "color": color, "bold": bold}}


def button(*calls, base=6):
    return {"type": "Button", "fields": {"onClick": list(calls), "baseHeight": base}}


def catalogue(p):
    return [{"SpiteOfFood": "food_%02d" % i, "price": p[i], "name": "food%d" % i} for i in range(FOOD_COUNT)]


def market(p):
    pages = []
    for page in range(7):
        first = 9 * page if page < 6 else 54
        slots = SLOTS if page < 6 else POTION_SLOTS
        children = [ui("Shelf", (540, 930), (1000, 1080), [img("market_shelf_%d" % page)])]
        for k, (x, y) in enumerate(slots):
            i = first + k
            children.append(ui("Food%d" % i, (x, y), (230, 230),
                               [button({"call": "SuperMarketManager.ClickOnFood", "arg": i}, {"call": "FoodManager.BuyItem", "arg": i}, base=0),
                                img("food_%02d" % i, True)],
                               [ui("Tag", (0, 150), (150, 64), [img("market_price_tag")],
                                   [ui("Price", (14, 0), (110, 60), [text(str(p[i]), 40, "#6B3F1D")])])]))
        children.append(ui("Previous", (80, 1500), (130, 130), [button("SuperMarketManager.TurnPrevious"), img("market_arrow_left", True)]))
        children.append(ui("Next", (1000, 1500), (130, 130), [button("SuperMarketManager.TurnNext"), img("market_arrow_right", True)]))
        children.append(ui("Name", (540, 1500), (600, 90), [text(PAGE_NAMES[page], 60, "#8A4B6E")]))
        pages.append(ui("Page%d" % page, (0, 0), (1080, 1920), [], children, active=False))
    shelves = []
    for page in range(7):
        x = [200, 540, 880][page % 3] if page < 6 else 540
        y = [650, 1010][page // 3] if page < 6 else 1370
        shelves.append(ui(PAGE_NAMES[page], (x, y), (300, 320), [button({"call": "SuperMarketManager.Turn", "arg": page}, base=0), img("market_aisle_%d" % page, True)],
                          [ui("Label", (0, 125), (300, 70), [text(PAGE_NAMES[page], 44, "#FFFFFF")])]))
    overview = ui("Overview", (0, 0), (1080, 1920), [], [ui("Floor", (540, 1010), (1080, 1500), [img("market_overview")])] + shelves)
    prices_paths = []
    for i in range(FOOD_COUNT):
        page = i // 9 if i < 54 else 6
        prices_paths.append("SuperMarket/Page%d/Food%d/Tag/Price" % (page, i))
    manager = {"type": "SuperMarketManager", "fields": {
        "ClassFood": ["SuperMarket/Page%d" % k for k in range(7)],
        "Bg": "SuperMarket/Overview", "xfromcase": "SuperMarket/PageClose",
        "Bag": "SuperMarket/Bag", "BagUp": "SuperMarket/BagUp", "InstantiateObjects": "SuperMarket/Items",
        "ItemTemplate": "MarketItem",
        "PositionStart": [[x, y, 0] for x, y in SLOTS], "PositionPotion": [[x, y, 0] for x, y in POTION_SLOTS],
        "Prices": prices_paths, "food": "Pantry"}}
    root = {"name": "SuperMarket", "active": False,
            "components": [{"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}}, {"type": "Canvas", "fields": {"sortingOrder": 3}}, manager],
            "children": [ui("Backdrop", (540, 960), (1080, 1920), [img("market_backdrop", True)]),
                         overview] + pages + [
                         ui("PageClose", (965, 325), (110, 110), [button("SuperMarketManager.ExitFrom"), img("market_close_page", True)], active=False),
                         ui("Bag", (540, 1640), (300, 260), [img("market_bag_back")], active=False),
                         ui("Items", (0, 0), (1080, 1920), []),
                         ui("BagUp", (540, 1660), (300, 220), [img("market_bag_front")], active=False),
                         ui("Header", (540, 150), (1040, 200), [img("market_header")], [
                             ui("Title", (-220, -10), (560, 110), [text("Supermarket", 64, "#FFFFFF")]),
                             ui("Coins", (200, -10), (250, 90), [img("market_coin_pill")], [
                                 ui("Icon", (-80, 0), (70, 70), [img("hud_coin")]),
                                 ui("Value", (30, 2), (150, 80), [text("50", 48, "#7A4310")])])]),
                         ui("Close", (975, 140), (120, 120), [button({"call": "ArrangManager.SuperMarketOC", "arg": False}), img("market_close", True)]),
                         ui("CoinShop", (120, 300), (180, 110), [button("ArrangManager.GoToShop"), img("market_coin_shop", True)])]}
    return root


def kitchen():
    video = ui("watchvideoplate", (130, 0), (180, 180), [button("FoodManager.ShowVideoFood"), img("food_plate_video", True)])
    strip = {"name": "Strip", "position": [0, 1560, 0],
             "components": [{"type": "UIRect", "fields": {"size": [1080, 220]}},
                            {"type": "FoodList", "fields": {"Arrows": "KitchenUI/Arrows", "Particle": "KitchenUI/Sparkle",
                                                            "Mask": "KitchenUI/Mask", "firstSlot": [410, 0], "slotSpacing": 205}}],
             "children": [video]}
    arrows = ui("Arrows", (0, 0), (1080, 1920), [], [
        ui("Left", (262, 1560), (90, 150), [button("FoodList.MoveLeft"), img("food_arrow_left", True)]),
        ui("Right", (1022, 1560), (90, 150), [button("FoodList.MoveRight"), img("food_arrow_right", True)])], active=False)
    return {"name": "KitchenUI", "active": False,
            "components": [{"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}}, {"type": "Canvas", "fields": {"sortingOrder": 0}}],
            "children": [ui("Tray", (620, 1560), (920, 230), [img("food_tray")]),
                         strip, arrows,
                         ui("Mask", (620, 1560), (920, 230), [img("food_strip_mask")], active=False),
                         ui("Sparkle", (1000, 1460), (70, 70), [img("level_sparkle")]),
                         {"name": "EatColl", "tag": "Food", "layer": 5, "active": False, "position": [480, 1010, 0],
                          "components": [{"type": "UIRect", "fields": {"size": [300, 240]}}, img("food_mouth_target"),
                                         {"type": "Collider2D", "fields": {"isTrigger": True, "size": [300, 240]}}]},
                         ui("PotionEffect", (480, 900), (620, 620), [img("food_potion_burst")], active=False)]}


def templates():
    tile = {"name": "Tile", "components": [
        {"type": "UIRect", "fields": {"size": [190, 190]}}, img("food_plate"),
        {"type": "Animator", "fields": {"controller": "food_plate"}}, {"type": "Rig"},
        {"type": "FoodTile", "fields": {"img": "./Food/Picture", "CountDisplay": "./Badge/Count"}},
        {"type": "CheckOrderFood", "fields": {"anim": "."}}],
        "children": [
            {"name": "Food", "layer": 5, "position": [0, -12, 0], "components": [
                {"type": "UIRect", "fields": {"size": [150, 150]}},
                {"type": "Animator", "fields": {"controller": "food_item"}},
                {"type": "Rigidbody2D", "fields": {"bodyType": 1}},
                {"type": "Collider2D", "fields": {"isTrigger": True, "shape": 1, "radius": 60}},
                {"type": "AudioSource", "fields": {"outputGroup": "SFX"}},
                {"type": "DragFood", "fields": {"customscale": [1.35, 1.35, 1], "anim": ".", "sound": ".",
                                                "PickUpClip": "food_pickup", "RefuseClip": "food_refuse"}}],
             "children": [{"name": "Picture", "components": [{"type": "UIRect", "fields": {"size": [150, 150]}}, img("food_00", True), {"type": "Rig"}]}]},
            ui("Badge", (64, -62), (66, 66), [img("food_badge")], [ui("Count", (0, 2), (66, 60), [text("1", 38, "#FFFFFF")])])]}
    plate = {"name": "Plate", "components": [
        {"type": "UIRect", "fields": {"size": [190, 190]}}, img("food_plate"),
        {"type": "Animator", "fields": {"controller": "food_plate"}}, {"type": "Rig"},
        {"type": "CheckOrderFood", "fields": {"anim": "."}}]}
    item = {"name": "Item", "components": [{"type": "UIRect", "fields": {"size": [150, 150]}}, img("food_00"),
                                          {"type": "Animator", "fields": {"controller": "market_item"}}, {"type": "Rig"}]}
    return {"FoodTile": tile, "FoodPlate": plate, "MarketItem": item}


if __name__ == "__main__":
    p = prices()
    print("// ---- pantry manager ----")
    print(j({"name": "Pantry", "components": [{"type": "FoodManager", "fields": {
        "template": "FoodTile", "PlateTemplate": "FoodPlate", "StripCase": "KitchenUI/Strip",
        "EatColl": "KitchenUI/EatColl", "ParticlePotion": "KitchenUI/PotionEffect", "FoodList": catalogue(p)}}]}))
    print("// ---- kitchen ui ----")
    print(j(kitchen()))
    print("// ---- market ----")
    print(j(market(p)))
    print("// ---- templates ----")
    for k, v in templates().items():
        print(json.dumps(k) + ": " + j(v))
