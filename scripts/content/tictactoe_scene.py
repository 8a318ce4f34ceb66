#!/usr/bin/env python3
"""Writes content/scenes/TicTacToe.scene.json, tic-tac-toe: the way back, the title and the
music toggle; the mode buttons (one player against the computer, two players); the X and O
panels that pick a side; the board of nine cells; the visit's tally and counts; the game-over
panel (with its interstitial counter). Run from the repo root, then
python3 scripts/format_content.py. The canvas is 1080 x 1920 (y down)."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
from make_helpers import image, text, ui  # noqa: E402

OUT = 'content/scenes/TicTacToe.scene.json'
INK = '#5A3350'
X_COLOR, O_COLOR = '#4F9BFF', '#FF6FA0'
BOARD = (540, 1185)
STEP = 280
CLICK = {"call": "playSnd.playClickSns"}
# Lines in the order the game tests them: their stroke, its box and its centre on the board.
LINES = ([("ttt_line_h", [860, 60], [0, (r - 1) * STEP]) for r in range(3)] +
         [("ttt_line_v", [60, 860], [(c - 1) * STEP, 0]) for c in range(3)] +
         [("ttt_line_d1", [860, 860], [0, 0]), ("ttt_line_d2", [860, 860], [0, 0])])


def label(name, pos, size, key, font, color=INK, bold=True):
    return ui(name, pos, size, [text("", font, color, bold, minFontSize=int(font * 0.6)),
                                {"type": "tx_LOC", "fields": {"STRING": key}}])


def number(name, pos, size, font, color=INK, value="0"):
    return ui(name, pos, size, [text(value, font, color, True)])


def button(name, pos, size, calls, color='#FFFFFF', sprite_name='hud_button', children=()):
    return ui(name, pos, size, [{"type": "Button", "fields": {"onClick": [CLICK] + calls}},
                                {"type": "Image", "fields": {"sprite": sprite_name, "color": color}}], children)


def cell(i):
    r, c = divmod(i, 3)
    return ui(f"Cell{i}", [(c - 1) * STEP, (r - 1) * STEP], [250, 250], [
        {"type": "Button", "fields": {"onClick": [{"target": f"Canvas/Board/Cell{i}", "call": "GridSpace.SetSpace"}],
                                      "normalColor": "#FFFFFF88", "pressedColor": "#FFE38AFF", "disabledColor": "#FFFFFF55"}},
        {"type": "Image", "fields": {"color": "#FFFFFF", "cornerRadius": 60}},
        {"type": "GridSpace", "fields": {
            "button": f"Canvas/Board/Cell{i}", "buttonText": f"Canvas/Board/Cell{i}/Mark",
            "X_color": X_COLOR, "O_color": O_COLOR, "zvukKlik": "Sound", "Muzika": "ui_18_ball",
            "markX": f"Canvas/Board/Cell{i}/X", "markO": f"Canvas/Board/Cell{i}/O"}}], [
        ui("Mark", [0, 0], [200, 200], [text("", 10, INK, True)], active=False),
        ui("X", [0, 0], [190, 190], [image('ttt_x')], active=False),
        ui("O", [0, 0], [190, 190], [image('ttt_o')], active=False)])


def side_panel(mark, x, color):
    return ui(f"Panel{mark}", [x, 515], [420, 170], [
        {"type": "Button", "fields": {"onClick": [CLICK, {"call": "GameCont.SetStartingSide", "arg": mark}]}},
        {"type": "Image", "fields": {"color": "#F3E3F1", "cornerRadius": 70}}], [
        ui("Mark", [-120, 0], [130, 130], [image(f'ttt_{mark.lower()}')]),
        ui("Label", [60, 0], [220, 140], [text(mark, 96, INK, True)]),
        ui("Dot", [150, -50], [30, 30], [image(color=color, radius=15)])])


def count(name, pos, key, value_name):
    return ui(name, pos, [300, 150], [image(color='#FFFFFFCC', radius=40)], [
        label("Label", [0, -35], [280, 60], key, 36, '#8A4B6B', False),
        number(value_name, [0, 30], [280, 80], 60)])


def main():
    board = ui("Board", list(BOARD), [900, 900], [image('ttt_board')],
               [cell(i) for i in range(9)] +
               [ui(f"Line{k}", pos, size, [image(s)], active=False) for k, (s, size, pos) in enumerate(LINES)])
    top = ui("Top", [540, 110], [1080, 220], [], [
        button("Back", [-430, 0], [160, 130], [{"call": "GameCont.GoTOLoading"}], '#FF9A3D', children=[
            ui("Arrow", [0, 0], [90, 90], [text("<", 80, '#FFFFFF', True)])]),
        label("Title", [0, 0], [560, 130], "game_tictactoe", 80),
        button("Sound", [430, 0], [160, 130], [{"call": "GameCont.ToogleSound"}], '#8C9BFF', children=[
            ui("Note", [0, 0], [90, 90], [text("♪", 80, '#FFFFFF', True)])])])
    modes = ui("Modes", [540, 305], [1080, 160], [], [
        button("OnePlayer", [-250, 0], [460, 140], [{"call": "GameCont.PlayerOne"}], '#7CCB5E', children=[
            label("Label", [0, 0], [420, 120], "ttt_one_player", 48, '#FFFFFF'),
            ui("Marker", [0, 82], [200, 18], [image(color='#7CCB5E', radius=9)])]),
        button("TwoPlayers", [250, 0], [460, 140], [{"call": "GameCont.PlayerTwo"}], '#FFB547', children=[
            label("Label", [0, 0], [420, 120], "ttt_two_players", 48, '#FFFFFF'),
            ui("Marker", [0, 82], [200, 18], [image(color='#FFB547', radius=9)], active=False)])])
    counts = ui("Counts", [540, 1740], [1080, 160], [], [
        count("Wins", [-360, 0], "ttt_x_wins", "Winx"), count("Draws", [0, 0], "ttt_draws", "DrawT"),
        count("WinsO", [360, 0], "ttt_o_wins", "Wino")])
    tally = ui("Tally", [540, 1865], [600, 100], [], [
        label("Label", [-90, 0], [360, 90], "ttt_tally", 40, '#8A4B6B', False),
        ui("Coin", [130, 0], [70, 70], [image('hud_coin')]),
        number("Value", [220, 0], [120, 90], 56)])
    hint = ui("StartInfo", [540, 675], [900, 100], [image(color='#FFFFFFE6', radius=50)], [
        label("Text", [0, 0], [860, 90], "ttt_pick_side", 44)])
    # Between the side panels and the board, so the finished board and its stroke stay in sight.
    over = ui("GameOverPanel", [540, 675], [1040, 130], [], [
        ui("Card", [0, 0], [1040, 130], [image(color='#FFF6FBF2', radius=60)], [
            ui("Text", [-200, 0], [540, 110], [text("", 64, '#C8485E', True, minFontSize=40)]),
            ui("Coin", [110, 0], [70, 70], [image('hud_coin')]),
            button("Again", [330, 0], [330, 110], [{"call": "GameCont.RestartAndClose"}], '#7CCB5E', children=[
                label("Label", [0, 0], [300, 90], "ttt_new_game", 46, '#FFFFFF')])])], active=False)
    over["components"].append({"type": "brojiReklame", "fields": {"xOx": True}})
    canvas = {"name": "Canvas", "components": [
        {"type": "UIRect", "fields": {"size": [1080, 1920], "pivot": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 10}}],
        "children": [top, modes, side_panel("X", 290, X_COLOR), side_panel("O", 790, O_COLOR), hint, board, counts, tally, over]}
    game = {"name": "TicTacToe", "components": [
        {"type": "GameCont", "fields": {
            "buttonList": [f"Canvas/Board/Cell{i}/Mark" for i in range(9)],
            "Pare": "Canvas/Tally/Value", "Winx": "Canvas/Counts/Wins/Winx", "Wino": "Canvas/Counts/WinsO/Wino",
            "DrawT": "Canvas/Counts/Draws/DrawT",
            "playerX": {"panel": "Canvas/PanelX", "text": "Canvas/PanelX/Label", "button": "Canvas/PanelX"},
            "playerO": {"panel": "Canvas/PanelO", "text": "Canvas/PanelO/Label", "button": "Canvas/PanelO"},
            "activePlayerColor": {"panelColor": "#FFE38A", "textColor": INK},
            "inactivePlayerColor": {"panelColor": "#F3E3F1", "textColor": "#B79AB0"},
            "X_color": X_COLOR, "O_color": O_COLOR,
            "OnePlayer1": "Canvas/Modes/OnePlayer/Marker", "TwoPlayer1": "Canvas/Modes/TwoPlayers/Marker",
            "gameOverPanel": "Canvas/GameOverPanel", "gameOverText": "Canvas/GameOverPanel/Card/Text",
            "novcic": "Canvas/GameOverPanel/Card/Coin", "startInfo": "Canvas/StartInfo",
            "winLines": [f"Canvas/Board/Line{k}" for k in range(8)],
            "Muzika": "TicTacToe", "Pozadina": "music_03_bedroom_game", "Pobedio": "ui_16_level_up",
            "BackSound": "ui_wrong_bonk"}},
        {"type": "AudioSource", "fields": {"loop": True, "volume": 0, "outputGroup": "Music"}}]}
    sound = {"name": "Sound", "components": [
        {"type": "AudioSource", "fields": {"outputGroup": "UI"}},
        {"type": "playSnd", "fields": {"clip": "ui_18_ball"}}]}
    scene = {"name": "TicTacToe", "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 9.6, "backgroundColor": "#E8F4FF"}}]},
        game, sound, canvas]}
    with open(OUT, 'w') as f:
        f.write('// Generated by scripts/content/tictactoe_scene.py: edit the script, not this file.\n')
        f.write('// Tic-tac-toe: one player against the computer or two players; the tally pays into the balance.\n')
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write('\n')


main()
