#!/usr/bin/env python3
"""Writes the draw-lines puzzle: its 32 levels (content/drawlines/levels.json) and its scene
(content/scenes/DrawLines.scene.json). Run from the repo root: python3 scripts/content/drawlines_scene.py
(then python3 scripts/format_content.py).

Every level is made by cutting one path that visits every cell of its grid (rows or columns
snaking, or a spiral, turned and mirrored) into pieces: the ends of each piece are a pair of
dots, so every level can be solved with every cell covered."""
import json, os, random, sys
sys.path.insert(0, os.path.dirname(__file__))
from play_scenes import obj, c, rect, image, text, words, call, button, camera, canvas, write, write_json, UI_SOUNDS

DOTS = ["DotBlue", "DotGreen", "DotRed", "DotOrange", "DotWhite"]
TIMERS = {3: 30, 4: 45, 5: 60, 6: 90}
PAIRS = {3: 3, 4: 4, 5: 5, 6: 5}

def snake(n):
    return [(r, c_ if r % 2 == 0 else n - 1 - c_) for r in range(n) for c_ in range(n)]

def spiral(n):
    out, top, left, bottom, right = [], 0, 0, n - 1, n - 1
    while top <= bottom and left <= right:
        out += [(top, x) for x in range(left, right + 1)]
        out += [(y, right) for y in range(top + 1, bottom + 1)]
        if top < bottom: out += [(bottom, x) for x in range(right - 1, left - 1, -1)]
        if left < right: out += [(y, left) for y in range(bottom - 1, top, -1)]
        top, left, bottom, right = top + 1, left + 1, bottom - 1, right - 1
    return out

def turn(path, n, k):
    t = [lambda r, q: (r, q), lambda r, q: (q, n - 1 - r), lambda r, q: (n - 1 - r, n - 1 - q), lambda r, q: (n - 1 - q, r),
         lambda r, q: (q, r), lambda r, q: (r, n - 1 - q), lambda r, q: (n - 1 - r, q), lambda r, q: (n - 1 - q, n - 1 - r)][k]
    return [t(r, q) for r, q in path]

def level(n, rnd):
    path = turn(rnd.choice([snake, spiral])(n), n, rnd.randrange(8))
    k = PAIRS[n]
    while True:  # k pieces of at least 3 cells
        cuts = sorted(rnd.sample(range(3, n * n - 2), k - 1))
        bounds = [0] + cuts + [n * n]
        if all(b - a >= 3 for a, b in zip(bounds, bounds[1:])): break
    cell = lambda rq: rq[0] * n + rq[1] + 1
    return {"size": n, "timer": TIMERS[n],
            "dots": [[DOTS[i], cell(path[a]), cell(path[b - 1])] for i, (a, b) in enumerate(zip(bounds, bounds[1:]))]}

rnd = random.Random(36)
levels = [level(3 + i // 8, rnd) for i in range(32)]
os.makedirs("content/drawlines", exist_ok=True)
with open("content/drawlines/levels.json", "w") as f:
    json.dump({"//": "The draw-lines puzzle's levels (written by scripts/content/drawlines_scene.py): grid size, seconds, and per pair of dots its name and its two cells (1..N², row by row).",
               "levels": levels}, f, indent=1)
    f.write("\n")

# ----------------------------------------------------------------------------------------------
BOARD_C, BOARD = (540, 1000), 900
M = "MainManagerDrawLines."

def grid(n):
    w = BOARD / n
    cells = []
    for k in range(n * n):
        r, q = divmod(k, n)
        cells.append(obj(str(k + 1), (-BOARD / 2 + (q + 0.5) * w, -BOARD / 2 + (r + 0.5) * w),
                         [rect(w - 10, w - 10), image(color="#FFF8FCDD", cornerRadius=w / 5, raycastTarget=False)], [
            obj("Fill", (0, 0), [rect(w - 22, w - 22), image(color="#FFFFFF55", cornerRadius=w / 6, raycastTarget=False)]),
            obj("Dot", (0, 0), [rect(w * 0.56, w * 0.56), image(color="#FFFFFF", cornerRadius=w * 0.28, raycastTarget=False)], [
                obj("Shine", (-w * 0.08, -w * 0.08), [rect(w * 0.16, w * 0.16), image(color="#FFFFFF99", cornerRadius=w * 0.08, raycastTarget=False)])],
                active=False)]))
    return obj(f"Gameplay{n}x{n}", BOARD_C, [rect(BOARD + 30, BOARD + 30), image(color="#E9D8F4", cornerRadius=60, raycastTarget=False)],
               cells, active=False)

def panel(name, title_key, buttons, active=False, color="#2B1E3699"):
    return obj(name, (540, 960), [rect(1080, 1920), image(color=color, raycastTarget=True)], [
        obj("Card", (0, 0), [rect(860, 760), image("hud_panel")], [
            obj("Title", (0, -240), [rect(760, 140), text("", 66, "#5A3350", wrap=True), c("tx_LOC", STRING=title_key)])] + buttons)],
        active=active)

def size_page(k):
    n = 3 + k
    return obj(f"Size{k}", (540, 900), [rect(700, 700)], [
        button("Open", (0, 0), 560, 560, ["#8FD3FF", "#7CCB5E", "#FFB14D", "#F27BA6"][k], None, [call(M + "OpenGameLevels")],
               symbol=f"{n} × {n}", label_size=120)], active=k == 0)

def level_page(k):
    kids = []
    for j in range(8):
        i = k * 8 + j
        kids.append(button(f"Level{i}", (-240 + (j % 3) * 240, -300 + (j // 3) * 240), 200, 200, "#B79CFF", None,
                           [call(M + "StartPlay", i)], symbol=str(i + 1), label_size=72, children=[
            obj("Lock", (60, 64), [rect(72, 60), image(color="#5A3350", cornerRadius=14, raycastTarget=False)], [
                obj("Shackle", (0, -38), [rect(44, 44), image(color="#5A3350", cornerRadius=22, raycastTarget=False)], [
                    obj("Hole", (0, 6), [rect(24, 30), image(color="#B79CFF", cornerRadius=12, raycastTarget=False)])]),
                obj("Key", (0, 4), [rect(14, 22), image(color="#FFD166", cornerRadius=7, raycastTarget=False)])])]))
    kids.append(button("Back", (240, 180), 200, 200, "#FF9A3D", None, [call(M + "CloseGameLevels")], symbol="↩", label_size=80))
    return obj(f"Page{k}", (540, 960), [rect(800, 900)], kids, active=False)

write("DrawLines", "The draw-lines puzzle: title, level chooser by grid size, the board and its panels.", [
    camera("#F7E6F2"),
    obj("Manager", (0, 0), [
        c("MainManagerDrawLines", LevelVreme="Canvas/Play/Top/Time/Value", Gameplay3x3="Canvas/Play/Gameplay3x3",
          Gameplay4x4="Canvas/Play/Gameplay4x4", Gameplay5x5="Canvas/Play/Gameplay5x5", Gameplay6x6="Canvas/Play/Gameplay6x6",
          Menu="Canvas/Menu", CanvasGamePlay="Canvas/Play", GameOverPanel="Canvas/GameOver", CompletedPanel="Canvas/Completed",
          CoomingSoon="Canvas/ComingSoon", WatchVideoPanel="Canvas/WatchVideo", QuitPanel="Canvas/Quit", SettingsPanel="Canvas/Settings",
          HeadingMenu="Canvas/Menu/Heading", PlayButton="Canvas/Menu/Play", Levels="Canvas/Levels", LevelsPanel="Canvas/Levels/Sizes",
          ArrowL="Canvas/Levels/ArrowL", ArrowR="Canvas/Levels/ArrowR",
          PanelsSwitch=[f"Canvas/Levels/Sizes/Size{k}" for k in range(4)], LevelsSwitch=[f"Canvas/Levels/Page{k}" for k in range(4)],
          SoundBUtton="Canvas/Settings/Card/Sound", CoinsAll="Canvas/Play/Top/Coins/Value"),
        c("DetectionScript", ParentLine="Lines", LineBlue="Lines/CreateLineBlue", LineGreen="Lines/CreateLineGreen",
          LineRed="Lines/CreateLineRed", LineOrange="Lines/CreateLineOrange", LineWhite="Lines/CreateLineWhite",
          LineSpawnBlue="Lines/CreateLineBlue", LineSpawnGreen="Lines/CreateLineGreen", LineSpawnRed="Lines/CreateLineRed",
          LineSpawnOrange="Lines/CreateLineOrange", LineSpawnWhite="Lines/CreateLineWhite", BoardCenter=list(BOARD_C), BoardSize=BOARD),
        c("AudioManager", Klik="ui_00_click", Completed="ui_16_level_up", GameOver="ui_04_buy", Swipe="ui_08_switch",
          Loptice="ui_19_pop", BackZvuk="ui_03_open_panel", Source="Manager")] + [c("AudioSource")]),
    obj("Lines", (0, 0), [], [obj(f"CreateLine{n}", (0, 0), [c(f"LineColor{n}")], active=False)
                              for n in ["Blue", "Green", "Red", "Orange", "White"]]),
    UI_SOUNDS,
    canvas([
        obj("Menu", (540, 960), [rect(1080, 1920)], [
            obj("Heading", (0, -480), [rect(900, 200)] + words("game_lines", 110, "#5A3350")),
            obj("Picture", (0, -140), [rect(360, 360), image(color="#E9D8F4", cornerRadius=60, raycastTarget=False)], [
                obj("A", (-90, -90), [rect(100, 100), image(color="#4F9DFF", cornerRadius=50, raycastTarget=False)]),
                obj("B", (90, 90), [rect(100, 100), image(color="#FF5E6C", cornerRadius=50, raycastTarget=False)]),
                obj("Line", (-90, 20), [rect(40, 220), image(color="#4F9DFF", cornerRadius=20, raycastTarget=False)])]),
            button("Play", (0, 260), 560, 170, "#7CCB5E", "lines_play", [call(M + "OpenLevelPanel")], label_size=64),
            button("Settings", (-200, 500), 150, 150, "#8FD3FF", None, [call(M + "OpenSettings")], symbol="⚙", label_size=80),
            button("QuitIcon", (200, 500), 150, 150, "#FF7A7A", None, [call(M + "QuitIcon")], symbol="✕", label_size=70)]),
        obj("Levels", (0, 0), [rect(1080, 1920, pivot=[0, 0]), image(color="#F7E6F2", raycastTarget=True)], [
            obj("Heading", (540, 300), [rect(900, 140)] + words("lines_levels", 80, "#5A3350")),
            obj("Sizes", (0, 0), [rect(1080, 1920, pivot=[0, 0])], [size_page(k) for k in range(4)]),
            button("ArrowL", (110, 900), 150, 150, "#B79CFF", None, [call(M + "Previous")], symbol="◀", label_size=70),
            button("ArrowR", (970, 900), 150, 150, "#B79CFF", None, [call(M + "Next")], symbol="▶", label_size=70),
            button("Close", (540, 1560), 420, 140, "#FF9A3D", "lines_menu", [call(M + "CloseLevelPanel")], label_size=56)]
            + [level_page(k) for k in range(4)], active=False),
        obj("Play", (0, 0), [rect(1080, 1920, pivot=[0, 0])], [
            obj("Top", (0, 0), [rect(1080, 260, pivot=[0, 0])], [
                button("Menu", (110, 130), 150, 150, "#FF9A3D", None, [call(M + "GotoMenu")], symbol="≡", label_size=80),
                obj("Time", (540, 130), [rect(260, 130), image(color="#FFFFFFDD", cornerRadius=65)], [
                    obj("Value", (0, 0), [rect(240, 120), text("30", 80, "#5A3350")])]),
                obj("Coins", (900, 130), [rect(260, 110), image(color="#FFFFFFDD", cornerRadius=55)], [
                    obj("Icon", (-80, 0), [rect(80, 80), image("hud_coin", raycastTarget=False)]),
                    obj("Value", (35, 0), [rect(150, 90), text("0", 56, "#7A4B12")])])]),
            button("MoreTime", (540, 1700), 460, 150, "#B79CFF", "lines_more_time", [call(M + "WatchVideo")], label_size=52)]
            + [grid(n) for n in (3, 4, 5, 6)], active=False),
        panel("Completed", "lines_solved", [
            button("Continue", (0, 40), 520, 150, "#7CCB5E", "lines_next", [call(M + "ContinuePlay")], label_size=58),
            button("Menu", (0, 230), 520, 150, "#FF9A3D", "lines_menu", [call(M + "GotoMenu")], label_size=58)]),
        panel("GameOver", "lines_time_up", [
            button("Restart", (0, -40), 520, 140, "#7CCB5E", "lines_again", [call(M + "Restart")], label_size=56),
            button("MoreTime", (0, 120), 520, 140, "#B79CFF", "lines_more_time", [call(M + "WatchVideo")], label_size=52),
            button("Menu", (0, 280), 520, 140, "#FF9A3D", "lines_menu", [call(M + "GotoMenu")], label_size=56)]),
        panel("WatchVideo", "lines_watch_question", [
            button("Watch", (0, 60), 520, 150, "#7CCB5E", "lines_watch", [call(M + "WatchVideoButton")], label_size=56),
            button("Close", (0, 240), 520, 150, "#FF7A7A", "lines_no", [call(M + "CloseWatchVideo")], label_size=56)]),
        panel("ComingSoon", "lines_coming_soon", [
            button("Menu", (0, 200), 520, 150, "#FF9A3D", "lines_menu", [call(M + "GotoMenu")], label_size=58)]),
        panel("Settings", "lines_settings", [
            obj("Sound", (0, -60), [rect(520, 130), image(color="#7CCB5E", cornerRadius=40),
                                    c("Toggle", isOn=True, checkmark="Canvas/Settings/Card/Sound/On", onValueChanged=[call(M + "ToggleSound")])], [
                obj("Label", (-40, 0), [rect(400, 110)] + words("lines_sound", 52)),
                obj("On", (200, 0), [rect(70, 70), image(color="#FFFFFF", cornerRadius=35, raycastTarget=False)])]),
            button("Privacy", (0, 100), 520, 130, "#8FD3FF", "lines_privacy", [call(M + "OpenPrivacy")], label_size=48),
            button("Rate", (0, 250), 520, 130, "#FFC83D", "lines_rate", [call(M + "Rate")], label_size=48),
            button("Close", (360, -330), 110, 110, "#FF7A7A", None, [call(M + "CloseSettings")], symbol="✕", label_size=54)]),
        panel("Quit", "lines_quit_question", [
            button("Yes", (-170, 150), 300, 150, "#FF7A7A", "lines_yes", [call(M + "AppQuit")], label_size=58),
            button("No", (170, 150), 300, 150, "#7CCB5E", "lines_no", [call(M + "NoQuit")], label_size=58)])])])
