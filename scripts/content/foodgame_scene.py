#!/usr/bin/env python3
"""Writes content/scenes/FoodGame.scene.json, the food sorting game: the kitchen backdrop, the
pet at the side (its rig from the pet stage), the foods' spawn points, the four bags, the HUD
(lives, score, balance, pause) and the run frame's panels (start, hint, level-up, pause, game
over). Run from the repo root, then python3 scripts/format_content.py.
World: 100 canvas pixels a unit, the camera 19.2 units high; a canvas point (cx, cy) is the world
point ((cx - 540) / 100, (960 - cy) / 100)."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
from make_helpers import image, text, ui  # noqa: E402

OUT = 'content/scenes/FoodGame.scene.json'
INK = '#5A3350'
KINDS = ['food_00', 'food_09', 'food_18', 'food_36']   # apple, broccoli, bread, milk
BAG_X = [-4.05, -1.35, 1.35, 4.05]                     # world x of the bags' centres
BAG_Y = -7.35                                          # world y of their centres
SPAWN_Y = 7.0                                          # a food is lost at 2 - SPAWN_Y = -5.0
SPAWN_X = [-1.6, 0.35, 2.3, 4.25]                      # clear of the pet on the left


def world(name, pos, comps=(), children=(), active=True, scale=None):
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": list(comps)}
    if scale:
        o["scale"] = [scale, scale, 1]
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def sprite(name, layer, order=0):
    return {"type": "SpriteRenderer", "fields": {"sprite": name, "sortingLayer": layer, "sortingOrder": order}}


def label(name, pos, size, key, font, color=INK, bold=True):
    return ui(name, pos, size, [text("", font, color, bold, minFontSize=int(font * 0.6)),
                                {"type": "tx_LOC", "fields": {"STRING": key}}])


def number(name, pos, size, font, color=INK, value="0"):
    return ui(name, pos, size, [text(value, font, color, True)])


def button(name, pos, size, call, arg=None, color='#FFFFFF', sprite_name='hud_button', children=()):
    binding = {"call": call}
    if arg is not None:
        binding["arg"] = arg
    return ui(name, pos, size, [{"type": "Button", "fields": {"onClick": [binding]}},
                                {"type": "Image", "fields": {"sprite": sprite_name, "color": color}}], children)


def text_button(name, pos, size, call, key, arg=None, color='#7CCB5E', font=56, extra=()):
    # With an icon or a price at the right, the label keeps to the left of it.
    shift, room = (-70, 180) if extra else (0, 40)
    return button(name, pos, size, call, arg, color,
                  children=[label("Label", [shift, 0], [size[0] - room, size[1] - 20], key, font, '#FFFFFF')] + list(extra))


def dim(name, children, active=False):
    return ui(name, [540, 960], [1080, 1920], [image(color='#3A203A88', raycast=True)], children, active)


def card(children, h=1000, y=0):
    return ui("Card", [0, y], [900, h], [image('fg_card')], children)


def load_json(path):
    t = open(path).read()
    t = re.sub(r'^\s*//.*$', '', t, flags=re.M)
    return json.loads(t)


def pet():
    """The young pet of the pet stage, its grown-up form left out, standing on the counter."""
    stage = load_json('content/scenes/PetStage.scene.json')
    p = next(o for o in stage["objects"] if o["name"] == "Pet")
    p["children"] = [c for c in p["children"] if c["name"] == "Small"]
    p["children"][0]["position"] = [0, 0, 0]
    p["position"] = [-4.0, -5.75, 0]
    p["scale"] = [0.5, 0.5, 1]
    return p


def bags():
    out, points = [], []
    for k, x in enumerate(BAG_X):
        cx, cy = 540 + x * 100, 960 - BAG_Y * 100
        window = ui("Food", [0, 27], [130, 130], [image(KINDS[k])])
        out.append(ui(f"Bag{k}", [cx, cy], [250, 270], [
            {"type": "Button", "fields": {"onClick": [{"call": "FoodGameManager.ClickOnBag", "arg": k}], "baseHeight": 0}},
            {"type": "Image", "fields": {"sprite": f"fg_bag_{k}"}},
            {"type": "Animator", "fields": {"controller": "foodgame_bag"}}], [window], active=k < 2))
        points.append(world(f"Point{k}", [x, BAG_Y + 0.2], active=k < 2))
    return out, points


def main():
    bag_ui, bag_points = bags()
    lives = [ui(f"Life{i}", [-490 + i * 88, 0], [90, 84], [image('fg_heart')]) for i in range(4)]
    hud = ui("MainUI", [540, 960], [1080, 1920], [], [
        ui("Lives", [0, -850], [400, 90], [], lives),
        ui("Score", [0, -850], [260, 120], [image('fg_score_plate')], [number("Value", [38, 0], [160, 100], 56)]),
        button("Pause", [440, -700], [120, 110], "FoodGameManager.PauseIt", True, '#FFD36B',
               children=[ui("Bar0", [-18, 0], [18, 50], [image(color='#FFFFFF', radius=6)]),
                         ui("Bar1", [18, 0], [18, 50], [image(color='#FFFFFF', radius=6)])]),
        ui("Tutorial", [0, 300], [900, 300], [], [
            ui("Bubble", [0, 0], [860, 150], [image(color='#FFFFFFE6', radius=50)],
               [label("Text", [0, 0], [800, 130], "food_game_tutorial", 44)]),
            ui("Finger", [-405, 300], [120, 150], [image('fg_finger')])], active=False),
    ], active=False)
    top = ui("Balance", [900, 110], [300, 110], [
        {"type": "Button", "fields": {"onClick": [{"call": "FoodGameManager.GoToShop"}]}},
        {"type": "Image", "fields": {"sprite": "hud_button", "color": '#FFF3D6'}}], [
        ui("Coin", [-95, 0], [80, 80], [image('hud_coin')]),
        number("Amount", [35, 0], [170, 90], 56),
        ui("Plus", [128, -36], [44, 44], [image(color='#7CCB5E', radius=22)],
           [number("Sign", [0, -2], [44, 44], 40, '#FFFFFF', "+")])])
    start = dim("StartPanel", [card([
        label("Title", [0, -380], [800, 130], "food_game_title", 84),
        ui("Foods", [0, -190], [800, 160], [], [ui(f"Food{k}", [-270 + k * 180, 0], [150, 150], [image(s)]) for k, s in enumerate(KINDS)]),
        label("How", [0, 20], [780, 220], "food_game_how", 42, '#8A4B6B', False),
        text_button("Play", [0, 250], [520, 150], "FoodGameManager.StartGame", "food_game_play", True, font=64),
        text_button("Back", [0, 410], [380, 110], "FoodGameManager.Quit", "food_game_back", color='#F29AB8', font=46),
    ])], active=True)
    levelup = ui("LevelUpPanel", [540, 760], [900, 260], [image(color='#FFF3D6F0', radius=60)], [
        label("Text", [0, -40], [820, 110], "food_game_new_food", 72, '#E0704A'),
        ui("Stars", [0, 70], [600, 60], [], [ui(f"Star{i}", [-160 + i * 160, 0], [60, 60], [image('hud_star')]) for i in range(3)])],
        active=False)
    pause = dim("PausePanel", [card([
        label("Title", [0, -300], [800, 130], "food_game_paused", 84),
        label("Earned", [0, -140], [780, 80], "food_game_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -40], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]),
                                               number("Value", [50, 0], [160, 100], 72)]),
        text_button("Resume", [0, 150], [520, 150], "FoodGameManager.PauseIt", "food_game_resume", False, font=60),
        text_button("Quit", [0, 320], [400, 120], "FoodGameManager.QuitPanel", "food_game_quit", color='#F29AB8', font=48),
    ], h=900)])
    gameover = dim("GameOverPanel", [card([
        label("Title", [0, -390], [800, 130], "food_game_over", 84, '#C8485E'),
        label("Earned", [0, -260], [780, 80], "food_game_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -160], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]),
                                                number("Value", [50, 0], [160, 100], 72)]),
        ui("Timer", [0, -10], [170, 170], [image(color='#FFD36B', radius=85)], [number("Value", [0, 0], [150, 130], 88, '#FFFFFF', "10")]),
        text_button("CoinsContinue", [0, 190], [620, 140], "FoodGameManager.CoinsContinue", "food_game_continue", font=52,
                    extra=[ui("Price", [230, 0], [150, 90], [], [ui("Coin", [-38, 0], [64, 64], [image('hud_coin')]),
                                                                  number("Value", [30, 0], [80, 70], 48, '#FFFFFF', "20")])]),
        text_button("WatchVideo", [0, 360], [620, 140], "FoodGameManager.WatchVideo", "food_game_continue", color='#8C9BFF', font=52,
                    extra=[ui("Icon", [230, 0], [90, 70], [image('fg_video')])]),
    ])])
    canvas = {"name": "Canvas", "components": [
        {"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 10}}],
        "children": bag_ui + [hud, top, levelup, start, pause, gameover]}
    manager = {"name": "FoodGame", "components": [
        {"type": "FoodGameManager", "fields": {
            "CountDisplay": "Canvas/MainUI/Score/Value",
            "LifesImages": [f"Canvas/MainUI/Lives/Life{i}" for i in range(4)],
            "StartPanel": "Canvas/StartPanel", "MainUI": "Canvas/MainUI", "Tutorial": "Canvas/MainUI/Tutorial",
            "LevelUpPanel": "Canvas/LevelUpPanel", "GameOverPanel": "Canvas/GameOverPanel", "PausePanel": "Canvas/PausePanel",
            "Gameoverbutton": "Canvas/GameOverPanel/Card/CoinsContinue",
            "watchvideobutton": "Canvas/GameOverPanel/Card/WatchVideo",
            "GameOverValue": "Canvas/GameOverPanel/Card/Coins/Value",
            "TimerValue": "Canvas/GameOverPanel/Card/Timer/Value",
            "PauseScore": "Canvas/PausePanel/Card/Coins/Value",
            "cointext": "Canvas/Balance/Amount",
            "AudioBG": "FoodGame",
            "timerforpanel": 10,
            "BagsClass": [{"Bags": [f"Canvas/Bag{k}", f"Field/Bags/Point{k}"], "animPlay": f"Canvas/Bag{k}"} for k in range(4)],
            "CaseForFood": "Field/Foods",
            "FoodTemplate": "Food",
            "ImagesForFood": KINDS,
            "SpawnPos": [[x, SPAWN_Y, 0] for x in SPAWN_X],
            "SpawnInterval": 2,
            "BigCountdown": 30,
            "PetAnimator": "Pet"}},
        {"type": "AudioSource", "fields": {"clip": "music_03_bedroom_game", "loop": True, "volume": 0}},
        {"type": "UISounds", "fields": {"soundUI": [
            "ui_00_click", "ui_01_confirm", "ui_02_shop", "ui_03_open_panel", "ui_04_buy", "ui_05_coins",
            "ui_06_select", "ui_07_camera", "ui_08_switch", "ui_09_bag", "ui_10_card_tap", "ui_11_birthday",
            "ui_12_flip", None, "ui_14_reward_shown", None, "ui_16_level_up"], "SceneUI": []}}]}
    field = world("Field", [0, 0], children=[
        world("Backdrop", [0, 0], [sprite('fg_backdrop', -20)]),
        world("Foods", [0, 0]),
        world("Bags", [0, 0], children=bag_points)])
    scene = {"name": "FoodGame", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#CDEFD9"}}]},
        manager, field, pet(), canvas],
        "templates": {"Food": world("Food", [0, 0], [sprite(KINDS[0], 5), {"type": "IdentifierFood"}], scale=1)}}
    with open(OUT, 'w') as f:
        f.write('// Generated by scripts/content/foodgame_scene.py: edit the script, not this file.\n')
        f.write('// The food sorting game: foods glide down, the player taps the bag the oldest one belongs in.\n')
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


main()
