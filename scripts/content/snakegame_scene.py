#!/usr/bin/env python3
"""Writes content/scenes/SnakeGame.scene.json, the zig-zag walk: the 3D world (the first chunk of
the path with a start pad, the pet's body and the camera), the chunk templates, the two views
that draw the world in its isometric projection, the pet's figure seen from above and behind,
the full-screen tap area, the HUD (score, balance, pause), the 3-2-1 count and the run frame's
panels (start, hint, pause, game over). Run from the repo root, then
python3 scripts/format_content.py.

The world's geometry (world units; SnakeIso.h draws it): tiles are 4 x 4, their tops at height
2.5 over the water at 0. Each chunk climbs from its origin to the next chunk's origin
(64, 0, 56) further on, 16 tiles along +x and 14 along +z in straight runs that turn at right
angles, always leaving its first tile along +x. On each chunk:
- its first tile holds the checkpoint box (isCheckPoint, isRight true: the walk goes on along
  +x from there), which makes the next chunk; the pet meets it about 120 units before that
  chunk comes into view;
- the gems on tiles the path leaves along +x are removal boxes of their own small holder: taking
  one removes the holder 2 s later and records the gem's tile as the checkpoint (the heading
  recorded at the chunk's first tile, +x, holds there);
- its end box stands on the next chunk's third tile (each chunk's first run is at least four
  tiles long): it removes the chunk behind 2 s later and records that tile as the checkpoint;
- some corners have one more tile straight on with an obstacle on it: a turn taken late hits
  the obstacle rather than falling;
- a hazard box under it is the water: a pet that walks off the path falls into it."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
from make_helpers import image, text, ui  # noqa: E402

OUT = 'content/scenes/SnakeGame.scene.json'
INK = '#5A3350'
T = 4.0            # a tile's side
TOP = 2.5          # the path's top
CENTRE = TOP + 1   # the pet's centre standing on it: where the boxes are
# The chunks: runs of tiles along x and z (the moves from one tile to the next).
RUNS = [
    [('x', 4), ('z', 3), ('x', 3), ('z', 4), ('x', 4), ('z', 3), ('x', 5), ('z', 4)],
    [('x', 5), ('z', 2), ('x', 2), ('z', 3), ('x', 3), ('z', 4), ('x', 3), ('z', 2), ('x', 3), ('z', 3)],
    [('x', 4), ('z', 5), ('x', 5), ('z', 2), ('x', 2), ('z', 3), ('x', 5), ('z', 4)],
    [('x', 6), ('z', 2), ('x', 2), ('z', 3), ('x', 3), ('z', 4), ('x', 5), ('z', 5)],
]
OBSTACLES = ['sg_rock', 'sg_crate']
START_PAD = 3      # tiles before the first chunk's first tile, where the pet waits


def world(name, pos, comps=(), children=(), active=True):
    o = {"name": name, "position": list(pos), "components": list(comps)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def c(type_, **fields):
    return {"type": type_, "fields": fields} if fields else {"type": type_}


def iso(sprite, **fields):
    return c("IsoSprite", sprite=sprite, **fields)


def walk(runs):
    """The chunk's tiles (cells), the direction the path leaves each, and its corners."""
    cells, out = [(0, 0)], []
    for axis, n in runs:
        for _ in range(n):
            i, j = cells[-1]
            out.append(axis)
            cells.append((i + 1, j) if axis == 'x' else (i, j + 1))
    assert cells[-1] == (16, 14), cells[-1]
    cells.pop()
    corners = [k for k in range(1, len(cells)) if out[k] != out[k - 1]]
    return cells, out, corners


def box_children(gem=True):
    """A box's children by role: 0 the item's picture, 1 its pick-up effect, 2 its removal effect."""
    return [world("Gem", [0, TOP - CENTRE, 0], [iso("sg_gem", lift=0.6, bob=0.25)]),
            world("Sparkle", [0, TOP - CENTRE, 0], [iso("sg_sparkle", burst=True, burstSeconds=0.45, lift=0.8)], active=False),
            world("Dust", [0, TOP - CENTRE, 0], [iso("sg_poof", burst=True, burstSeconds=0.6)], active=False)]


def chunk(k, pad=0):
    cells, out, corners = walk(RUNS[k])
    tiles = [[-T * p, TOP, 0] for p in range(pad, 0, -1)] + [[i * T, TOP, j * T] for i, j in cells]
    children = [
        world("Check", [0, CENTRE, 0], [c("CreateNewMap", isCheckPoint=True, isRight=True, size=[4, 3, 4])], box_children()),
        world("Flag", [-1.4, TOP, 1.4], [iso("sg_flag")]),
        # The end box on the next chunk's third tile removes this chunk once the pet is past.
        world("End", [(16 + 2) * T, CENTRE, 14 * T], [c("CreateNewMap", Destroyer=True, size=[3, 3, 3])], box_children()),
        world("Water", [32, -1, 28], [c("KillChar", size=[96, 3, 88])]),
    ]
    # Obstacles: on every other corner whose next run is longer than one tile, a tile straight on.
    n = 0
    for idx, kc in enumerate(corners):
        if idx % 2 != k % 2:
            continue
        i, j = cells[kc]
        ext = (i + 1, j) if out[kc - 1] == 'x' else (i, j + 1)
        tiles.append([ext[0] * T, TOP, ext[1] * T])
        children.append(world(f"Obstacle{n}", [ext[0] * T, CENTRE, ext[1] * T], [c("KillChar", size=[3, 3, 3])], [
            world("Look", [0, TOP - CENTRE, 0], [iso(OBSTACLES[n % 2])])]))
        n += 1
    # Gems: every third tile the path leaves along +x, not the chunk's first tile nor the tile
    # the chunk before ends on.
    g = 0
    for idx, (i, j) in enumerate(cells):
        if out[idx] != 'x' or (i, j) in ((0, 0), (1, 0), (2, 0), (3, 0)) or idx in corners:
            continue
        if idx % 3 != 0:
            continue
        children.append(world(f"Item{g}", [i * T, 0, j * T], [], [
            world("Box", [0, CENTRE, 0], [c("CreateNewMap", Destroyer=True, size=[3, 3, 3])], box_children())]))
        g += 1
    return world(f"Chunk{k}", [0, 0, 0], [c("SnakeChunk", Cells=tiles)], children)


def sprite(name, layer, order, **k):
    f = {"sprite": name, "sortingLayer": layer, "sortingOrder": order}
    f.update(k)
    return {"type": "SpriteRenderer", "fields": f}


def figure():
    """The pet's figure: seen from above and behind, walking up the screen to the right."""
    L = 2
    parts = [("FootL", [-0.3, 0.02], "sg_pet_foot", 1), ("FootR", [0.34, 0.08], "sg_pet_foot", 1),
             ("ArmL", [-0.6, 0.62], "sg_pet_arm", 2), ("ArmR", [0.62, 0.66], "sg_pet_arm", 2),
             ("Body", [0, 0.1], "sg_pet_body", 3), ("Tail", [0.02, 0.42], "sg_pet_tail", 4),
             ("EarL", [-0.4, 2.0], "sg_pet_ear", 5), ("EarR", [0.62, 1.98], "sg_pet_ear", 5),
             ("Head", [0.1, 1.55], "sg_pet_head", 6)]
    look = world("Look", [0, 0, 0], [], [world(n, [p[0], p[1], 0], [sprite(s, L, o)]) for n, p, s, o in parts])
    fig = world("Figure", [0, 0, 0], [
        c("IsoFigure", body="World/Player", cam="World/Camera", turn="Figure/Turn"),
        c("Animator", controller="snake_pet"),
        c("SnakeAnimator", WaterPart="Figure/Splash")], [
        world("Shadow", [0, 0, 0], [sprite("sg_pet_shadow", L, 0)]),
        world("Turn", [0, 0, 0], [], [look]),
        world("Splash", [0, 0, 0], [sprite("sg_splash", L, 20)], active=False)])
    fig["scale"] = [0.72, 0.72, 1]
    return fig


def label(name, pos, size, key, font, color=INK, bold=True):
    return ui(name, pos, size, [text("", font, color, bold, minFontSize=int(font * 0.6)), c("tx_LOC", STRING=key)])


def number(name, pos, size, font, color=INK, value="0"):
    return ui(name, pos, size, [text(value, font, color, True)])


def button(name, pos, size, call, arg=None, color='#FFFFFF', sprite_name='hud_button', children=()):
    binding = {"call": call}
    if arg is not None:
        binding["arg"] = arg
    return ui(name, pos, size, [{"type": "Button", "fields": {"onClick": [binding]}},
                                {"type": "Image", "fields": {"sprite": sprite_name, "color": color}}], children)


def text_button(name, pos, size, call, key, arg=None, color='#7CCB5E', font=56, extra=()):
    shift, room = (-70, 180) if extra else (0, 40)
    return button(name, pos, size, call, arg, color,
                  children=[label("Label", [shift, 0], [size[0] - room, size[1] - 20], key, font, '#FFFFFF')] + list(extra))


def dim(name, children, active=False):
    return ui(name, [540, 960], [1080, 1920], [image(color='#1E3A4A88', raycast=True)], children, active)


def card(children, h=1000, y=0):
    return ui("Card", [0, y], [900, h], [image('fg_card')], children)


def canvas():
    M = "SnakeManager"
    hud = ui("MainUI", [540, 960], [1080, 1920], [], [
        ui("Score", [0, -800], [260, 120], [image('fg_score_plate')], [
            ui("Gem", [-78, 0], [70, 80], [image('sg_gem_icon')]), number("Value", [38, 0], [160, 100], 56)]),
        button("Pause", [440, -700], [120, 110], f"{M}.PauseIt", True, '#FFD36B',
               children=[ui("Bar0", [-18, 0], [18, 50], [image(color='#FFFFFF', radius=6)]),
                         ui("Bar1", [18, 0], [18, 50], [image(color='#FFFFFF', radius=6)])]),
    ], active=False)
    hint = ui("Tutorial", [540, 1500], [900, 300], [], [
        ui("Bubble", [0, 0], [700, 140], [image(color='#FFFFFFE6', radius=50)],
           [label("Text", [0, 0], [640, 120], "snake_game_tutorial", 48)]),
        ui("Finger", [0, 190], [120, 150], [image('fg_finger')])], active=False)
    count = ui("Count", [540, 760], [300, 300], [image(color='#2C6E8ACC', radius=150), text("3", 220, '#FFFFFF', True)], active=False)
    top = ui("Balance", [900, 110], [300, 110], [
        {"type": "Button", "fields": {"onClick": [{"call": f"{M}.GoToShop"}]}},
        {"type": "Image", "fields": {"sprite": "hud_button", "color": '#FFF3D6'}}], [
        ui("Coin", [-95, 0], [80, 80], [image('hud_coin')]),
        number("Amount", [35, 0], [170, 90], 56),
        ui("Plus", [128, -36], [44, 44], [image(color='#7CCB5E', radius=22)],
           [number("Sign", [0, -2], [44, 44], 40, '#FFFFFF', "+")])])
    start = dim("StartPanel", [card([
        label("Title", [0, -380], [800, 130], "snake_game_title", 84),
        ui("Gems", [0, -200], [600, 160], [], [ui(f"Gem{k}", [-180 + k * 180, 0], [110, 130], [image('sg_gem_icon')]) for k in range(3)]),
        label("How", [0, 10], [780, 240], "snake_game_how", 42, '#8A4B6B', False),
        text_button("Play", [0, 250], [520, 150], f"{M}.StartGame", "snake_game_play", True, font=64),
        text_button("Back", [0, 410], [380, 110], f"{M}.Quit", "snake_game_back", color='#F29AB8', font=46),
    ])], active=True)
    pause = dim("PausePanel", [card([
        label("Title", [0, -330], [800, 130], "snake_game_paused", 84),
        label("Earned", [0, -180], [780, 80], "snake_game_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -80], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]),
                                               number("Value", [50, 0], [160, 100], 72)]),
        text_button("Resume", [0, 100], [520, 150], f"{M}.PauseIt", "snake_game_resume", False, font=60),
        text_button("Restart", [0, 260], [440, 120], f"{M}.ReloadScene", "snake_game_restart", color='#8CC7FF', font=48),
        text_button("Quit", [0, 400], [400, 120], f"{M}.QuitPanel", "snake_game_quit", color='#F29AB8', font=48),
    ], h=1000)])
    gameover = dim("GameOverPanel", [card([
        label("Title", [0, -390], [800, 130], "snake_game_over", 84, '#C8485E'),
        label("Earned", [0, -260], [780, 80], "snake_game_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -160], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]),
                                                number("Value", [50, 0], [160, 100], 72)]),
        ui("Timer", [0, -10], [170, 170], [image(color='#FFD36B', radius=85)], [number("Value", [0, 0], [150, 130], 88, '#FFFFFF', "10")]),
        text_button("CoinsContinue", [0, 190], [620, 140], f"{M}.CoinsContinue", "snake_game_continue", font=52,
                    extra=[ui("Price", [230, 0], [150, 90], [], [ui("Coin", [-38, 0], [64, 64], [image('hud_coin')]),
                                                                  number("Value", [30, 0], [80, 70], 48, '#FFFFFF', "20")])]),
        text_button("WatchVideo", [0, 360], [620, 140], f"{M}.WatchVideo", "snake_game_continue", color='#8C9BFF', font=52,
                    extra=[ui("Icon", [230, 0], [90, 70], [image('fg_video')])]),
    ])])
    return {"name": "Canvas", "components": [
        {"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 10}}],
        "children": [hud, hint, count, top, start, pause, gameover]}


def main():
    pet_start = [-T * 2, TOP, 0]
    manager = {"name": "SnakeGame", "components": [
        c("SnakeManager",
          CountDisplay="Canvas/MainUI/Score/Value", StartPanel="Canvas/StartPanel", MainUI="Canvas/MainUI",
          Tutorial="Canvas/Tutorial", GameOverPanel="Canvas/GameOverPanel", PausePanel="Canvas/PausePanel",
          Gameoverbutton="Canvas/GameOverPanel/Card/CoinsContinue", watchvideobutton="Canvas/GameOverPanel/Card/WatchVideo",
          GameOverValue="Canvas/GameOverPanel/Card/Coins/Value", TimerValue="Canvas/GameOverPanel/Card/Timer/Value",
          PauseScore="Canvas/PausePanel/Card/Coins/Value", cointext="Canvas/Balance/Amount", AudioBG="SnakeGame",
          timerforpanel=10, Templates=[f"Chunk{k}" for k in range(len(RUNS))], LastPosition=[0, 0, 0],
          PositionCheckPoint=pet_start, MainPlayer="World/Player", MainAnim="Figure", Countertreesec="Canvas/Count",
          World="World"),
        c("AudioSource", clip="music_snake", loop=True, volume=0, outputGroup="Music"),
        c("UISounds", soundUI=["ui_00_click", "ui_01_confirm", "ui_02_shop", "ui_03_open_panel", "ui_04_buy", "ui_05_coins"],
          SceneUI=[])]}
    player = world("Player", pet_start, [
        c("SnakeMove", Speed=0.12, rotatey=[0, 90, 0], CharacterAudio="World/Player",
          Sounds=["snake_turn", "snake_splash", None, "ski_crash", None, None, "stick_diamond"]),
        c("AudioSource", outputGroup="CharSFX")])
    player["rotation"] = [0, 90, 0]
    camera3d = world("Camera", [pet_start[0] - 30, 30, pet_start[2] - 30], [c("FollowCam", target="World/Player", smoothing=5)])
    views = world("Views", [0, 0, 0], [], [
        world("Behind", [0, 0, 0], [c("SnakeView", sortingLayer=1, front=False, cam="World/Camera", pet="World/Player",
                                      rippleSprite="sg_ripple", rippleSpacing=24)]),
        world("InFront", [0, 0, 0], [c("SnakeView", sortingLayer=3, front=True, cam="World/Camera", pet="World/Player")])])
    tap = world("TapArea", [0, 0, 0], [c("TouchArea", size=[12, 20], sortingOrder=0), c("SnakeTap")])
    scene = {"name": "SnakeGame", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#4FB3D1"}}]},
        manager,
        world("World", [0, 0, 0], [], [chunk(0, pad=START_PAD), player, camera3d]),
        views, figure(), tap, canvas()],
        "templates": {f"Chunk{k}": chunk(k) for k in range(len(RUNS))}}
    with open(OUT, 'w') as f:
        f.write('// Generated by scripts/content/snakegame_scene.py: edit the script, not this file.\n')
        f.write('// The zig-zag walk: the pet walks a raised path in 3D, drawn isometric; a tap turns it.\n')
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


main()
