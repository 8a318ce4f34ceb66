#!/usr/bin/env python3
"""Writes content/scenes/Kolca.scene.json, the lane car game: the scrolling road, the pet's car
with its smoke and lights, the two triggers that order and remove what comes down the lanes,
the templates (three enemy cars, a coin, a coin with a speed gate), the HUD with the coin
counter and the lane buttons, the continue offer and the game-over panel.
Run from the repo root, then python3 scripts/format_content.py.
World: 100 canvas pixels a unit; the camera stands at y = 4, 19.2 units high, so the world runs
from y = -5.6 (bottom) to 13.6 and a canvas point (cx, cy) is the world point
((cx - 540) / 100, 4 + (960 - cy) / 100). Falling things stop at y = -3, under the dashboard."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
from make_helpers import image, text, ui  # noqa: E402

OUT = 'content/scenes/Kolca.scene.json'
INK = '#5A3350'
LANES = [-2.7, 0.0, 2.7]
CAR_Y = -0.6
SPAWN_Y = 14.8
ORDER_Y = 8.0      # Udarac: passing it orders the next object
REMOVE_Y = -2.9    # Unisti1: just above where falling stops


def world(name, pos, comps=(), children=(), active=True, tag=None, scale=None):
    o = {"name": name, "position": [pos[0], pos[1], 0], "components": list(comps)}
    if tag:
        o["tag"] = tag
    if scale:
        o["scale"] = [scale, scale, 1]
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def sprite(name, order=0, layer=0):
    return {"type": "SpriteRenderer", "fields": {"sprite": name, "sortingLayer": layer, "sortingOrder": order}}


def trigger(size=None, radius=None):
    f = {"isTrigger": True}
    if radius is not None:
        f.update(shape=1, radius=radius)
    else:
        f["size"] = size
    return {"type": "Collider2D", "fields": f}


KINEMATIC = {"type": "Rigidbody2D", "fields": {"bodyType": 1, "gravityScale": 0}}


def label(name, pos, size, key, font, color=INK):
    return ui(name, pos, size, [text("", font, color, True, minFontSize=int(font * 0.6)),
                                {"type": "tx_LOC", "fields": {"STRING": key}}])


def number(name, pos, size, font, color=INK, value="0"):
    return ui(name, pos, size, [text(value, font, color, True)])


def button(name, pos, size, call, color='#FFFFFF', sprite_name='hud_button', children=()):
    return ui(name, pos, size, [{"type": "Button", "fields": {"onClick": [{"call": call}]}},
                                {"type": "Image", "fields": {"sprite": sprite_name, "color": color}}], children)


def text_button(name, pos, size, call, key, color='#7CCB5E', font=56, extra=()):
    return button(name, pos, size, call, color,
                  children=[label("Label", [-40 if extra else 0, 0], [size[0] - (160 if extra else 40), size[1] - 20], key, font, '#FFFFFF')] + list(extra))


def dim(name, children, active=False):
    return ui(name, [540, 960], [1080, 1920], [image(color='#3A203A88', raycast=True)], children, active)


def card(children, h=900):
    return ui("Card", [0, 0], [900, h], [image('fg_card')], children)


def enemy(k):
    return world(f"Enemy{k}", [0, 0], [sprite(f"kc_car_enemy_{k}", 5), KINEMATIC, trigger(radius=0.4), {"type": "Kretnja"}], tag="protivnik")


def coin(name="Coin", children=()):
    return world(name, [0, 0], [sprite('hud_coin', 4), KINEMATIC, trigger(radius=0.4), {"type": "Kretnja"}],
                 children, tag="novac", scale=None)


def main():
    gate = world("Gate", [0, -0.9], [sprite('kc_speed_gate', 3), KINEMATIC, trigger(size=[2.4, 0.3])], tag="+1")
    car = world("Car", [LANES[1], CAR_Y], [
        sprite('kc_car_player', 10), {"type": "Animator", "fields": {"controller": "kolca_car"}},
        KINEMATIC, trigger(size=[1.3, 2.2]),
        {"type": "dodaj", "fields": {"VideoReward": "Canvas/VideoReward", "ContinueVideo": "Canvas/ContinueVideo", "Novcic": "Car"}},
        {"type": "AudioSource", "fields": {"clip": "ui_05_coins", "outputGroup": "SFX", "volume": 0.8}}], [
        world("Crveno", [-0.45, 1.05], [sprite('kc_light_red', 12)]),
        world("Plavo", [0.45, 1.05], [sprite('kc_light_blue', 12)])])
    manager = world("MainManager", [0, 0], [
        {"type": "CarControl", "fields": {
            "MainCar": "Car", "kola": "Car", "Speed": 14,
            "Pozicija": [[x, CAR_Y] for x in LANES], "PozMain": 1,
            "Protivnici": ["Enemy0", "Enemy1", "Coin", "Enemy2", "CoinGate"],
            "ProtivniciPozicija": [[x, SPAWN_Y, 0] for x in LANES],
            "Objects": "Road/Objects", "Coin": "Canvas/Hud/Coins/Value", "Dim": "Smoke",
            "Trans": "kc_car_wreck", "Eksplodiren": "Canvas/Crash",
            "Eskplozija": ["Boom0", "Boom1", "Boom2", "Boom3"],
            "Crveno": "Car/Crveno", "Plavo": "Car/Plavo",
            "GameOverPanel": "Canvas/GameOverPanel", "GameOverCoins": "Canvas/GameOverPanel/Card/Coins/Value",
            "skretanje": "MainManager"}},
        {"type": "AudioSource", "fields": {"clip": "ui_08_switch", "outputGroup": "SFX", "volume": 0.7}}])
    audio = world("audio", [0, 0], [
        {"type": "audioManager", "fields": {"Muzika": "audio", "Boom": "audio/Boom"}},
        {"type": "AudioSource", "fields": {"clip": "music_03_bedroom_game", "outputGroup": "Music", "loop": True, "volume": 0.6, "playOnAwake": True}}],
        [world("Boom", [0, 0], [{"type": "AudioSource", "fields": {"clip": "ui_12_flip", "outputGroup": "SFX", "volume": 0.9}}])])
    road = world("Road", [0, 4], [], [
        world("Tiles", [0, 0], [{"type": "PutSkripta", "fields": {"tileHeight": 19.2}}],
              [world(f"Tile{k}", [0, k * 19.2], [sprite('kc_road', -20)]) for k in range(2)]),
        world("Objects", [0, -4]),
        world("Udarac", [0, ORDER_Y - 4], [trigger(size=[10.8, 0.4]), {"type": "Udarac"}]),
        world("Unisti1", [0, REMOVE_Y - 4], [trigger(size=[10.8, 0.4]), {"type": "Unisti1"}])])
    smoke = world("Smoke", [LANES[1] + 0.1, -2.08], [sprite("kc_smoke", 9)])
    hud = ui("Hud", [540, 960], [1080, 1920], [], [
        ui("Coins", [-330, -820], [300, 120], [image('hud_button', '#FFF3D6')], [
            ui("Coin", [-85, 0], [84, 84], [image('hud_coin')]), number("Value", [40, 0], [160, 100], 60)]),
        button("Back", [420, -820], [140, 120], "CarControl.BackToMeni", '#F29AB8', children=[
            ui("Arrow", [0, 0], [80, 80], [image('kc_arrow_back')])]),
        ui("Dashboard", [0, 820], [1080, 280], [image('kc_dashboard')]),
        button("Left", [-300, 830], [300, 200], "CarControl.Levo", '#8FD3FF', children=[ui("Arrow", [0, 0], [120, 120], [image('kc_arrow_left')])]),
        button("Right", [300, 830], [300, 200], "CarControl.Desno", '#8FD3FF', children=[ui("Arrow", [0, 0], [120, 120], [image('kc_arrow_right')])]),
    ])
    crash = ui("Crash", [540, 960], [1080, 1920], [image(color='#FF6B5A44')], [
        label("Text", [0, -300], [900, 140], "cars_crash", 96, '#FFFFFF')], active=False)
    offer = dim("VideoReward", [card([
        label("Title", [0, -300], [800, 130], "cars_continue_title", 76),
        ui("Icon", [0, -100], [200, 160], [image('fg_video')]),
        text_button("Watch", [0, 110], [620, 140], "dodaj.PrikaziVideo", "cars_watch_video", '#8C9BFF', 52),
        text_button("No", [0, 280], [420, 120], "dodaj.CloseWatch", "cars_no_thanks", '#F29AB8', 46)])])
    cont = dim("ContinueVideo", [card([
        label("Title", [0, -200], [800, 130], "cars_ready", 76),
        text_button("Go", [0, 100], [560, 150], "dodaj.Continue", "cars_continue", '#7CCB5E', 60)], h=700)])
    over = dim("GameOverPanel", [card([
        label("Title", [0, -320], [800, 130], "cars_game_over", 84, '#C8485E'),
        label("Earned", [0, -190], [780, 80], "cars_coins_collected", 44, '#8A4B6B'),
        ui("Coins", [0, -90], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]), number("Value", [50, 0], [160, 100], 72)]),
        text_button("Restart", [0, 110], [560, 150], "CarControl.Restart", "cars_again", '#7CCB5E', 60),
        text_button("Back", [0, 290], [420, 120], "CarControl.BackToMeni", "back_to_the_games", '#F29AB8', 44)])])
    canvas = {"name": "Canvas", "components": [
        {"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 10}}],
        "children": [hud, crash, offer, cont, over]}
    templates = {"Enemy0": enemy(0), "Enemy1": enemy(1), "Enemy2": enemy(2), "Coin": coin(),
                 "CoinGate": coin("CoinGate", [gate])}
    for k in range(4):
        templates[f"Boom{k}"] = world(f"Boom{k}", [0, 0], [sprite(f"kc_boom_{k}", 20),
                                      {"type": "SoftBounce", "fields": {"bob": 0, "direction": [0, 1], "squash": 0.2, "frequency": 4}}])
    scene = {"name": "Kolca", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#7FC47A"}},
                        {"type": "Kamera", "fields": {"width": 9, "height": 16}}]},
        manager, audio, road, smoke, car, canvas],
        "templates": templates}
    with open(OUT, 'w') as f:
        f.write('// Generated by scripts/content/kolca_scene.py: edit the script, not this file.\n')
        f.write('// The lane car game: the pet drives up a three-lane road, dodging cars and picking coins.\n')
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


main()
