#!/usr/bin/env python3
"""Writes the scenes of the two tap-jump games and the rabbit game (content/scenes/Jump, Donut
and CatchRabbit .scene.json) and their animator controllers (content/anim/arcade_*, jump_*,
donut_*, rabbit_*): the pet (its rig from the pet stage) on a 2D body, the jump tower's ledge
templates, the donut rings, the meadow and its holes, the HUD and the run frame's panels (start,
hint, pause, game over). Run from the repo root, then python3 scripts/format_content.py.
The tap-jump games' cameras show 10 world units of height (orthographic size 5): a unit is 192
canvas pixels there, 100 in the rabbit meadow (the house's 19.2 units)."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
from make_helpers import image, text, ui  # noqa: E402

INK = '#5A3350'
UI_SOUNDS = {"type": "UISounds", "fields": {"soundUI": [
    "ui_00_click", "ui_01_confirm", "ui_02_shop", "ui_03_open_panel", "ui_04_buy", "ui_05_coins",
    "ui_06_select", "ui_07_camera", "ui_08_switch", "ui_09_bag", "ui_10_card_tap", "ui_11_birthday",
    "ui_12_flip", None, "ui_14_reward_shown", None, "ui_16_level_up"], "SceneUI": []}}


def world(name, pos, comps=(), children=(), active=True, scale=None, tag=None):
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


def c(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def sprite(name, layer, order=0):
    return c("SpriteRenderer", sprite=name, sortingLayer=layer, sortingOrder=order)


def trigger(size=None, radius=None, offset=(0, 0)):
    if radius is not None:
        return c("Collider2D", shape=1, radius=radius, isTrigger=True, offset=list(offset))
    return c("Collider2D", size=list(size), isTrigger=True, offset=list(offset))


def animated(controller):
    return [c("Animator", controller=controller), c("Rig")]


def label(name, pos, size, key, font, color=INK, bold=True):
    return ui(name, pos, size, [text("", font, color, bold, minFontSize=int(font * 0.6)), c("tx_LOC", STRING=key)])


def number(name, pos, size, font, color=INK, value="0"):
    return ui(name, pos, size, [text(value, font, color, True)])


def button(name, pos, size, call, arg=None, color='#FFFFFF', sprite_name='hud_button', children=()):
    binding = {"call": call}
    if arg is not None:
        binding["arg"] = arg
    return ui(name, pos, size, [c("Button", onClick=[binding]), c("Image", sprite=sprite_name, color=color)], children)


def text_button(name, pos, size, call, key, arg=None, color='#7CCB5E', font=56, extra=()):
    shift, room = (-70, 180) if extra else (0, 40)
    return button(name, pos, size, call, arg, color,
                  children=[label("Label", [shift, 0], [size[0] - room, size[1] - 20], key, font, '#FFFFFF')] + list(extra))


def dim(name, children, active=False):
    return ui(name, [540, 960], [1080, 1920], [image(color='#3A203A88', raycast=True)], children, active)


def card(children, h=1000, y=0):
    return ui("Card", [0, y], [900, h], [image('fg_card')], children)


def load_json(path):
    t = open(path).read()
    return json.loads(re.sub(r'^\s*//.*$', '', t, flags=re.M))


def pet_look(scale):
    """The young pet of the pet stage (its grown-up form left out), standing on its feet."""
    stage = load_json('content/scenes/PetStage.scene.json')
    p = next(o for o in stage["objects"] if o["name"] == "Pet")
    p["children"] = [ch for ch in p["children"] if ch["name"] == "Small"]
    p["children"][0]["position"] = [0, 0, 0]
    p["components"] = p["components"] + [c("ArcadePetMood")]
    p["name"] = "Look"
    p["position"] = [0, -0.55, 0]
    p["scale"] = [scale, scale, 1]
    return p


def kicked_pet(pos, controller_kind, pet_scale, radius, density, gravity, damping=0):
    """The tap-kicked pet: a 2D body held static until the first kick, a round collider, the
    controller, and a squash-and-stretch layer (Bounce) above the pet's own rig."""
    return world("Player", pos, [
        c("Rigidbody2D", bodyType=2, gravityScale=gravity, linearDamping=damping, fixedRotation=True, angularDamping=0.05),
        c("Collider2D", shape=1, radius=radius, density=density, friction=0),
        c(controller_kind, AnimChar="Player/Bounce", ParticleDead="Burst")],
        [world("Bounce", [0, 0], animated("arcade_pet"), [pet_look(pet_scale)])])


def hud(owner, extra=()):
    """The score plate, the pause button and the hint, under MainUI; the balance at the top."""
    main = ui("MainUI", [540, 960], [1080, 1920], [], [
        ui("Score", [0, -800], [260, 120], [image('fg_score_plate')], [number("Value", [38, 0], [160, 100], 56)]),
        button("Pause", [440, -650], [120, 110], f"{owner}.PauseIt", True, '#FFD36B',
               children=[ui("Bar0", [-18, 0], [18, 50], [image(color='#FFFFFF', radius=6)]),
                         ui("Bar1", [18, 0], [18, 50], [image(color='#FFFFFF', radius=6)])]),
        *extra], active=False)
    top = ui("Balance", [900, 110], [300, 110], [
        c("Button", onClick=[{"call": f"{owner}.GoToShop"}]), c("Image", sprite="hud_button", color='#FFF3D6')], [
        ui("Coin", [-95, 0], [80, 80], [image('hud_coin')]),
        number("Amount", [35, 0], [170, 90], 56),
        ui("Plus", [128, -36], [44, 44], [image(color='#7CCB5E', radius=22)], [number("Sign", [0, -2], [44, 44], 40, '#FFFFFF', "+")])])
    return main, top


def hint(key, y=250):
    return ui("Tutorial", [540, 960 + y], [900, 420], [], [
        ui("Bubble", [0, 0], [860, 150], [image(color='#FFFFFFE6', radius=50)], [label("Text", [0, 0], [800, 130], key, 44)]),
        ui("Finger", [0, 170], [120, 150], [image('fg_finger')], [])], active=False)


def panels(owner, title_key, how_key, picture):
    start = dim("StartPanel", [card([
        label("Title", [0, -380], [800, 130], title_key, 84),
        ui("Picture", [0, -190], [220, 220], [image(picture)]),
        label("How", [0, 20], [780, 220], how_key, 42, '#8A4B6B', False),
        text_button("Play", [0, 250], [520, 150], f"{owner}.StartGame", "arcade_play", True, font=64),
        text_button("Back", [0, 410], [380, 110], f"{owner}.Quit", "arcade_back", color='#F29AB8', font=46),
    ])], active=True)
    pause = dim("PausePanel", [card([
        label("Title", [0, -300], [800, 130], "arcade_paused", 84),
        label("Earned", [0, -140], [780, 80], "arcade_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -40], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]), number("Value", [50, 0], [160, 100], 72)]),
        text_button("Resume", [0, 150], [520, 150], f"{owner}.PauseIt", "arcade_resume", False, font=60),
        text_button("Quit", [0, 320], [400, 120], f"{owner}.QuitPanel", "arcade_quit", color='#F29AB8', font=48),
    ], h=900)])
    over = dim("GameOverPanel", [card([
        label("Title", [0, -390], [800, 130], "arcade_over", 84, '#C8485E'),
        label("Earned", [0, -260], [780, 80], "arcade_coins_earned", 44, '#8A4B6B', False),
        ui("Coins", [0, -160], [400, 110], [], [ui("Coin", [-70, 0], [90, 90], [image('hud_coin')]), number("Value", [50, 0], [160, 100], 72)]),
        ui("Timer", [0, -10], [170, 170], [image(color='#FFD36B', radius=85)], [number("Value", [0, 0], [150, 130], 88, '#FFFFFF', "10")]),
        text_button("CoinsContinue", [0, 190], [620, 140], f"{owner}.CoinsContinue", "arcade_continue", font=52,
                    extra=[ui("Price", [230, 0], [150, 90], [], [ui("Coin", [-38, 0], [64, 64], [image('hud_coin')]),
                                                                  number("Value", [30, 0], [80, 70], 48, '#FFFFFF', "20")])]),
        text_button("WatchVideo", [0, 360], [620, 140], f"{owner}.WatchVideo", "arcade_continue", color='#8C9BFF', font=52,
                    extra=[ui("Icon", [230, 0], [90, 70], [image('fg_video')])]),
    ])])
    return start, pause, over


def frame_fields(music_clip_owner):
    return {
        "CountDisplay": "Canvas/MainUI/Score/Value",
        "StartPanel": "Canvas/StartPanel", "MainUI": "Canvas/MainUI", "Tutorial": "Canvas/MainUI/Tutorial",
        "GameOverPanel": "Canvas/GameOverPanel", "PausePanel": "Canvas/PausePanel",
        "Gameoverbutton": "Canvas/GameOverPanel/Card/CoinsContinue",
        "watchvideobutton": "Canvas/GameOverPanel/Card/WatchVideo",
        "GameOverValue": "Canvas/GameOverPanel/Card/Coins/Value",
        "TimerValue": "Canvas/GameOverPanel/Card/Timer/Value",
        "PauseScore": "Canvas/PausePanel/Card/Coins/Value",
        "cointext": "Canvas/Balance/Amount",
        "AudioBG": music_clip_owner,
        "AudioFX": f"{music_clip_owner}/Effects",
        "timerforpanel": 10}


def manager(name, kind, music, fields, effects):
    return world(name, [0, 0], [
        c(kind, **fields),
        c("AudioSource", clip=music, outputGroup="Music", loop=True, volume=0), UI_SOUNDS],
        [world("Effects", [0, 0], [c("AudioSource", clip=effects[0], volume=0.9)])])


def canvas(children):
    return {"name": "Canvas", "components": [c("UIRect", size=[1080, 1920], pivot=[0, 0]), c("Canvas", sortingOrder=10)],
            "children": children}


def camera(color, size, comps=(), children=()):
    o = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [c("Camera", orthographicSize=size, backgroundColor=color)] + list(comps)}
    if children:
        o["children"] = list(children)
    return o


EFFECT_TEMPLATES = {
    "Burst": world("Burst", [0, 0], [sprite('arcade_burst', 12), *animated("arcade_puff"), c("ShortEffect", seconds=0.5)]),
}


def write_scene(name, note, objects, templates):
    scene = {"name": name, "objects": objects, "templates": templates}
    with open(f'content/scenes/{name}.scene.json', 'w') as f:
        f.write('// Generated by scripts/content/arcade_scenes.py: edit the script, not this file.\n')
        f.write(f'// {note}\n')
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


def write_controller(name, note, clips, layers):
    with open(f'content/anim/{name}.controller.json', 'w') as f:
        f.write(f'// Generated by scripts/content/arcade_scenes.py. {note}\n')
        json.dump({"name": name, "clips": clips, "layers": layers}, f, indent=2)
        f.write('\n')


def state(name, clip=None, back_to=None, seconds=0.05):
    s = {"name": name}
    if clip:
        s["clip"] = clip
    if back_to:
        s["transitions"] = [{"to": back_to, "exitTime": 1, "seconds": seconds}]
    return s


# ---------------------------------------------------------------------------------------------
# Animator controllers.
write_controller("arcade_pet", "The tap-kicked pet: breathing, and a squash and stretch on each kick (\"ClickPlayer\").", [
    {"name": "pet_float", "length": 2.4, "loop": True, "tracks": {".scaleY": [[0, 1], [1.2, 1.03, "smooth"], [2.4, 1]],
                                                                  ".rotation": [[0, 0], [1.2, 3, "smooth"], [2.4, 0]]}},
    {"name": "pet_kick", "length": 0.36, "tracks": {".scaleX": [[0, 1], [0.07, 0.84, "smooth"], [0.2, 1.08, "smooth"], [0.36, 1]],
                                                   ".scaleY": [[0, 1], [0.07, 1.2, "smooth"], [0.2, 0.93, "smooth"], [0.36, 1]],
                                                   ".rotation": [[0, 0], [0.36, 0]]}}],
    [{"name": "Base", "defaultState": "Idle", "states": [state("Idle", "pet_float"), state("ClickPlayer", "pet_kick", "Idle", 0.1)]}])
write_controller("arcade_puff", "A short effect: it pops up and fades.", [
    {"name": "puff_pop", "length": 0.45, "tracks": {".scale": [[0, 0.3], [0.12, 1.1, "smooth"], [0.45, 1.35]],
                                                   ".alpha": [[0, 1], [0.2, 1], [0.45, 0]],
                                                   ".rotation": [[0, 0], [0.45, 40]]}}],
    [{"name": "Base", "defaultState": "Pop", "states": [state("Pop", "puff_pop")]}])
for name, keys in [("jump_patrol_left", [[0, -1.7, "smooth"], [1.3, 1.7, "smooth"], [2.6, -1.7]]),
                   ("jump_patrol_right", [[0, 1.7, "smooth"], [1.3, -1.7, "smooth"], [2.6, 1.7]]),
                   ("jump_patrol_pair", [[0, -1.2, "smooth"], [1.6, 1.2, "smooth"], [3.2, -1.2]])]:
    write_controller(name, "A jump ledge's enemies patrolling across the tower.", [
        {"name": name + "_clip", "length": keys[-1][0], "loop": True, "tracks": {".x": keys, ".rotation": [[0, -6], [keys[-1][0] / 2, 6, "smooth"], [keys[-1][0], -6]]}}],
        [{"name": "Base", "defaultState": "Patrol", "states": [state("Patrol", name + "_clip")]}])
write_controller("donut_ring", "A donut ring: still, and \"Broke\" when the pet has flown through (its icing no longer deadly).", [
    {"name": "ring_still", "length": 1, "tracks": {"Back.alpha": [[0, 1]], "Front.alpha": [[0, 1]]}},
    {"name": "ring_broke", "length": 0.5, "tracks": {
        "TopRim.visible": [[0, 0]], "BottomRim.visible": [[0, 0]],
        "Back.x": [[0, 0], [0.4, -0.35, "smooth"]], "Front.x": [[0, 0], [0.4, 0.35, "smooth"]],
        "Back.alpha": [[0, 1], [0.4, 0]], "Front.alpha": [[0, 1], [0.4, 0]],
        "Crumbs.visible": [[0, 1], [0.5, 0, "step"]], "Crumbs.scale": [[0, 0.5], [0.45, 1.8, "smooth"]]}}],
    [{"name": "Base", "defaultState": "Idle", "states": [state("Idle", "ring_still"), state("Broke", "ring_broke")]}])
write_controller("rabbit", "A rabbit: it pops up (\"Enter\"), looks about, ducks (\"Exit\") or is caught (\"Click\").", [
    {"name": "rabbit_enter", "length": 0.25, "tracks": {"Body.y": [[0, -1.0], [0.18, 0.08, "smooth"], [0.25, 0]],
                                                       "Body.scaleY": [[0, 0.3], [0.18, 1.06, "smooth"], [0.25, 1]],
                                                       "Body.alpha": [[0, 0], [0.08, 1]]}},
    {"name": "rabbit_idle", "length": 1.2, "loop": True, "tracks": {"Body.rotation": [[0, 0], [0.3, 4, "smooth"], [0.9, -4, "smooth"], [1.2, 0]],
                                                                   "Body.y": [[0, 0]], "Body.scaleY": [[0, 1]], "Body.alpha": [[0, 1]]}},
    {"name": "rabbit_exit", "length": 0.3, "tracks": {"Body.y": [[0, 0], [0.3, -1.0, "smooth"]],
                                                     "Body.scaleY": [[0, 1], [0.3, 0.3]], "Body.alpha": [[0, 1], [0.2, 1], [0.3, 0]]}},
    {"name": "rabbit_click", "length": 0.3, "tracks": {"Body.scale": [[0, 1], [0.12, 1.2, "smooth"], [0.3, 0.7]],
                                                      "Body.alpha": [[0, 1], [0.15, 1], [0.3, 0]], "Body.rotation": [[0, 0], [0.3, 25]]}}],
    [{"name": "Base", "defaultState": "Enter", "states": [
        state("Enter", "rabbit_enter", "Idle", 0.02), state("Idle", "rabbit_idle"), state("Exit", "rabbit_exit"), state("Click", "rabbit_click")]}])

# ---------------------------------------------------------------------------------------------
# The jump game. The pet starts on the hill at -3.2; ledges are 3.2 apart, the first at 3.2;
# the catcher below the view hangs under the camera.
JUMP = "JumpManager"


def ledge(name, enemies):
    return world(name, [0, 0], [c("LedgeActivity")], [
        world("PuffL", [-2.45, 0], [sprite('jump_puff', 2)]), world("PuffR", [2.45, 0], [sprite('jump_puff', 2)]),
        world("Line", [0, 0], [sprite('jump_line', 1), trigger(size=[3.4, 0.22])], tag="Respawn"),
        *enemies])


def bee(name, controller):
    return world(name, [0, 0], [sprite('jump_bee', 6), trigger(radius=0.3), *animated(controller)], tag="Finish")


JUMP_LEDGES = {
    "LedgeBee": ledge("LedgeBee", [bee("Bee", "jump_patrol_left")]),
    "LedgeBees": ledge("LedgeBees", [bee("BeeL", "jump_patrol_left"), bee("BeeR", "jump_patrol_right")]),
    "LedgeSpikes": ledge("LedgeSpikes", [world("Pair", [0, 0], animated("jump_patrol_pair"), [
        world(f"Spike{k}", [x, 0], [sprite('jump_spike', 6), trigger(radius=0.36)], tag="Finish") for k, x in enumerate([-1.3, 1.3])])]),
}
jump_main, jump_top = hud(JUMP, [hint("jump_tutorial")])
jump_start, jump_pause, jump_over = panels(JUMP, "game_jump", "jump_how", "jump_bee")
write_scene("Jump", "The jump game: each tap kicks the pet up the tower of ledges; a bee or a fall ends the run.", [
    camera('#BFE6FF', 5, [c("CameraFollow", target="Player", smoothSpeed=0.125), c("LoopBG", centerBG="Sky")],
           [world("Destroy", [0, -6.2], [trigger(size=[9, 1])], tag="Finish")]),
    manager("Jump", JUMP, "music_jump", {**frame_fields("Jump"),
        "sounds": ["arcade_fall", "arcade_boing"], "SceneMain": "Game", "Templates": list(JUMP_LEDGES),
        "CharacterMain": "Player", "CaseForEnemies": "Game/Ledges", "BGcentar": "Sky", "Distance": 3.2}, ["arcade_boing"]),
    world("Sky", [0, 0], [], [world(f"Piece{k}", [0, -15 + k * 10], [sprite('jump_sky', -20)]) for k in range(4)]),
    world("Ground", [0, -4.4], [sprite('jump_ground', -5)]),
    world("Game", [0, 0], [], [world("Ledges", [0, 0])]),
    kicked_pet([0, -3.2], "JumpPlayerControll", 0.17, 0.36, 5.6, 1.1),
    canvas([jump_main, jump_top, jump_start, jump_pause, jump_over]),
], {**JUMP_LEDGES, **EFFECT_TEMPLATES})

# ---------------------------------------------------------------------------------------------
# The donut flight. Rings enter at x 3.6 (off the right edge), the pet flies at x -1.
DONUT = "DonutManager"


def ring(name, icing_front='donut_ring_front'):
    return world(name, [0, 0], [c("RingControl"), *animated("donut_ring")], [
        world("Back", [0, 0], [sprite('donut_ring_back', 9)]),
        world("Front", [0, 0], [sprite(icing_front, 11)]),
        world("TopRim", [0, 1.05], [trigger(size=[0.9, 0.5])], tag="Respawn"),
        world("BottomRim", [0, -1.05], [trigger(size=[0.9, 0.5])], tag="Respawn"),
        world("SensorA", [-0.22, 0], [trigger(size=[0.08, 1.5]), c("DonutColl")]),
        world("SensorB", [0.22, 0], [trigger(size=[0.08, 1.5]), c("DonutColl")]),
        world("Crumbs", [0, 0], [], [world(f"Crumb{k}", [x, y], [sprite('donut_crumb', 11)]) for k, (x, y) in
                                     enumerate([(-0.3, 0.9), (0.35, 0.7), (-0.4, -0.6), (0.3, -0.9)])], active=False)])


def strip(name, art, y, layer, far):
    return world(name, [0, y], [c("ScrollBG", i=far, Scroll=[0.05, 0], tileWidth=10.8)],
                 [world(f"Tile{k}", [k * 10.8, 0], [sprite(art, layer)]) for k in range(2)])


donut_main, donut_top = hud(DONUT, [hint("donut_tutorial")])
donut_start, donut_pause, donut_over = panels(DONUT, "game_donut", "donut_how", "donut_ring_front")
write_scene("Donut", "The donut flight: each tap kicks the pet up; fly through the rings, never into their icing.", [
    camera('#F8E1EE', 5),
    manager("Donut", DONUT, "music_donut", {**frame_fields("Donut"),
        "sounds": ["arcade_point", "arcade_boing", "arcade_fall"], "SceneMain": "Game", "Templates": ["Ring"],
        "CharacterMain": "Player", "CaseForTemplates": "Game/Rings"}, ["arcade_point"]),
    strip("Sky", 'donut_sky', 0, -20, True),
    strip("Hills", 'donut_hills', -2.4, -15, False),
    world("Storm", [0, 5.25], [sprite('donut_storm', 14), trigger(size=[9, 0.8])], tag="Respawn"),
    world("Brambles", [0, -4.75], [sprite('donut_brambles', 14), trigger(size=[9, 0.7], offset=[0, -0.3])], tag="Respawn"),
    world("Game", [0, 0], [], [world("Rings", [3.6, 0])]),
    kicked_pet([-1.0, 0], "PlayerControl", 0.15, 0.3, 9.5, 0.9, 1.2),
    canvas([donut_main, donut_top, donut_start, donut_pause, donut_over]),
], {"Ring": ring("Ring"), **EFFECT_TEMPLATES})

# ---------------------------------------------------------------------------------------------
# The rabbit meadow: twelve holes in three rows (five at the back, five in the middle, two in
# front beside the pet), each row's rabbits in the layer between its holes and their mounds.
RABBIT = "RabbitManager"
ROWS = [(1.6, [-4.1, -2.05, 0, 2.05, 4.1], 0.72), (-1.5, [-4.1, -2.05, 0, 2.05, 4.1], 0.82), (-4.7, [-2.9, 2.9], 0.95)]
holes, field_rows = [], []
for r, (y, xs, s) in enumerate(ROWS):
    backs = [world(f"Back{len(holes) + k}", [x, y], [sprite('rabbit_hole_back', 0)], scale=s) for k, x in enumerate(xs)]
    fronts = [world(f"Front{len(holes) + k}", [x, y], [sprite('rabbit_hole_front', 0)], scale=s) for k, x in enumerate(xs)]
    holes += [[x, y, 0] for x in xs]
    field_rows += [world(f"Row{r}", [0, 0], [], backs), world(f"Layer{r}", [0, 0]), world(f"Mounds{r}", [0, 0], [], fronts)]


def rabbit(name, good, stay):
    return world(name, [0, 0], [
        c("RabbitEnter", GoodRabbit=good, timeforexit=stay), *animated("rabbit"),
        c("TouchArea", size=[1.5, 2.2], offset=[0, 1.1], sortingOrder=3), trigger(size=[1.4, 2.1], offset=[0, 1.05])],
        [world("Body", [0, 0], [sprite('rabbit_good' if good else 'rabbit_bad', 0)])])


rabbit_badge = ui("Badge", [-400, -800], [130, 130], [c("Image", sprite="rabbit_face_run")])
rabbit_main, rabbit_top = hud(RABBIT, [rabbit_badge, hint("rabbit_tutorial", 430)])
rabbit_start, rabbit_pause, rabbit_over = panels(RABBIT, "game_rabbits", "rabbit_how", "rabbit_face_run")
rabbit_pet = pet_look(0.42)
rabbit_pet["name"] = "Pet"
rabbit_pet["position"] = [0, -6.6, 0]
write_scene("CatchRabbit", "The rabbit game: tap the good rabbits as they pop from their holes, never the bad one.", [
    camera('#CDEBFF', 9.6),
    manager("CatchRabbit", RABBIT, "music_rabbit", {**frame_fields("CatchRabbit"),
        "sounds": ["rabbit_intro", "rabbit_catch", "rabbit_over"], "ParticleKill": "Puff",
        "img": "Canvas/MainUI/Badge", "Imgset": ["rabbit_face_run", "rabbit_face_over"],
        "PointsToInstantiate": holes, "ParentForRabbit": ["Field/Layer0", "Field/Layer1", "Field/Layer2"],
        "Rabbits": ["GoodQuick", "GoodSlow", "GoodStay", "Bad"], "RandomRotation": [[0, 0, -5], [0, 0, 5]],
        "SpawnInterval": 2, "BigCountdown": 30}, ["rabbit_intro"]),
    world("Meadow", [0, 0], [sprite('rabbit_meadow', -20)]),
    world("Field", [0, 0], [], field_rows),
    rabbit_pet,
    canvas([rabbit_main, rabbit_top, rabbit_start, rabbit_pause, rabbit_over]),
], {"GoodQuick": rabbit("GoodQuick", True, 1.1), "GoodSlow": rabbit("GoodSlow", True, 1.6),
    "GoodStay": rabbit("GoodStay", True, 2.2), "Bad": rabbit("Bad", False, 1.6),
    "Puff": world("Puff", [0, 0], [sprite('rabbit_puff', 12), *animated("arcade_puff"), c("ShortEffect", seconds=0.5)])})
