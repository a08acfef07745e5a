#!/usr/bin/env python3
"""Builds the survival arena and everything around it as content.

Writes, deterministically:
  assets/Scenes/Survival.json        the arena, its HUD canvas, controller, spawners, pickups,
                                     the privacy banner and panel (tools/content/services.py)
                                     and the interstitial scheduling
  assets/Scenes/TeamVictory.json     the end-of-match announcements
  assets/Resources/TextEffects/*     the four kill-streak texts
  assets/Resources/Audio/Music.json  the background music that survives scene loads
  assets/Animations/Hud/*.json       the HUD's little animations
  assets/Materials/Arena/*.json      the arena's surfaces

    python3 tools/content/survival.py

The layout is described in docs/survival-scene.md. Physics layers: 12 level geometry, 10 things
that take no bullet marks (pickups), 5 UI.
"""

import json
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

LAYER_UI = 5
LAYER_NO_IMPACT = 10
LAYER_LEVEL = 12

RED = [0.93, 0.22, 0.18, 1]
BLUE = [0.22, 0.5, 1.0, 1]
WHITE = [1, 1, 1, 1]
SHADOW = [0, 0, 0, 0.55]
DARK = [0.05, 0.06, 0.09, 0.6]
GOLD = [1.0, 0.82, 0.2, 1]


# --- Content building blocks ------------------------------------------------------------------

class Ids:
    """Local ids of one file, in creation order."""

    def __init__(self):
        self.last = 0

    def next(self):
        self.last += 1
        return self.last


class Builder:
    def __init__(self):
        self.ids = Ids()

    def obj(self, name, components=(), children=(), position=None, rotation=None, scale=None,
            tag=None, layer=None, active=None):
        entry = {"id": self.ids.next(), "name": name}
        if tag is not None:
            entry["tag"] = tag
        if layer is not None:
            entry["layer"] = layer
        if active is not None:
            entry["active"] = active
        for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
            if value is not None:
                entry[key] = [round(v, 4) for v in value] if isinstance(value, (list, tuple)) \
                    else value
        entry["components"] = list(components)
        entry["children"] = list(children)
        return entry

    def comp(self, kind, **fields):
        entry = {"type": kind, "id": self.ids.next()}
        entry.update(fields)
        return entry


def ref(entry):
    return {"ref": entry["id"]}


def call(target, component, method, arg=None):
    binding = {"object": target["id"], "component": component, "method": method}
    if arg is not None:
        binding["arg"] = arg
    return binding


def write_json(relative, document):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1) + "\n")


# --- UI helpers -------------------------------------------------------------------------------

def rect(b, anchor=(0.5, 0.5), size=(100, 100), offset=(0, 0), pivot=None, anchor_max=None):
    return b.comp("UiRect", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                  pivot=list(pivot or anchor), size=list(size), offset=list(offset))


def stretch(b, inset=0):
    return b.comp("UiRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                  size=[-2 * inset, -2 * inset], offset=[0, 0])


def image(b, color, picture=None, raycast=True, enabled=None):
    fields = {"color": color}
    if picture:
        fields["picture"] = f"Images/Hud/{picture}.png"
    if not raycast:
        fields["raycastTarget"] = False
    entry = b.comp("UiImage", **fields)
    if enabled is not None:
        entry["enabled"] = enabled
    return entry


def label(b, text, size, color=WHITE, align="MiddleCenter"):
    return b.comp("UiLabel", text=text, fontSize=size, color=color, alignment=align)


def text_object(b, name, text, font, box, anchor=(0.5, 0.5), offset=(0, 0), color=WHITE,
                align="MiddleCenter", pivot=None, shadow=True, active=None, scale=None):
    """A label with an optional drop shadow behind it, for static texts over the 3D view."""
    children = []
    if shadow:
        children.append(b.obj("Shadow", [rect(b, (0.5, 0.5), box, (3, 3)),
                                         label(b, text, font, SHADOW, align)]))
    children.append(b.obj("Text", [stretch(b), label(b, text, font, color, align)]))
    return b.obj(name, [rect(b, anchor, box, offset, pivot)], children, active=active,
                 scale=scale)


def icon(b, name, picture, size, anchor=(0.5, 0.5), offset=(0, 0), color=WHITE, pivot=None):
    return b.obj(name, [rect(b, anchor, size, offset, pivot), image(b, color, picture, False)])


def round_button(b, name, size, anchor, offset, color, picture, bindings=None, icon_scale=0.56,
                 pivot=None, navigable=True):
    """`navigable` False keeps the arrow keys' focus off controls of play itself."""
    fields = {}
    if bindings:
        fields["onClick"] = bindings
    if not navigable:
        fields["navigable"] = False
    button = b.comp("UiButton", **fields)
    glyph = icon(b, "Icon", picture, (size[0] * icon_scale, size[1] * icon_scale))
    return b.obj(name, [rect(b, anchor, size, offset, pivot), image(b, color, "Circle"), button],
                 [glyph])


def panel_button(b, name, text, size, offset, color, bindings):
    return b.obj(name, [rect(b, (0.5, 0.5), size, offset), image(b, color, "Pill"),
                        b.comp("UiButton", onClick=bindings)],
                 [b.obj("Label", [stretch(b), label(b, text, 30, WHITE)])])


def bar(b, name, anchor, size, offset, fill_color, picture, pivot=None, icon_color=WHITE,
        extra_children=()):
    """A bar with a dark backing, a fill, and an icon left of it."""
    fill = b.obj("Fill", [stretch(b, 3), image(b, fill_color, raycast=False)])
    glyph = icon(b, "Icon", picture, (size[1] + 14, size[1] + 14), (0, 0.5), (-10, 0),
                 icon_color, pivot=(1, 0.5))
    return b.obj(name, [rect(b, anchor, size, offset, pivot), image(b, DARK, raycast=False),
                        b.comp("UiBar", fill=ref(fill), value=1)],
                 [fill, glyph, *extra_children])


def animator(b, states, transitions, default):
    return b.comp("Animator", controller={
        "layers": [{"name": "Base", "default": default, "states": states,
                    "transitions": transitions}]})


# --- HUD animations ---------------------------------------------------------------------------

def scale_keys(keys):
    return [[t, [s, s, s]] for t, s in keys]


HUD_CLIPS = {
    # The speech bubble pops up, stays a moment and shrinks away.
    "SpeechHidden": {"length": 0.1, "curves": [{"path": "", "scale": scale_keys([(0, 0)])}]},
    "SpeechFriendly": {"length": 2.6, "curves": [{"path": "", "scale": scale_keys(
        [(0, 0), (0.12, 1.15), (0.22, 1), (2.3, 1), (2.6, 0)])}]},
    # The kill ring bursts outwards and hides itself, ready for the next kill.
    "KillRing": {"length": 0.5, "curves": [{"path": "", "scale": scale_keys(
        [(0, 0.6), (0.5, 1.7)]), "active": [[0, True], [0.5, False]]}]},
    # The zombie tip pops in, stays readable for a few seconds and hides itself.
    "TipShow": {"length": 4.0, "curves": [{"path": "", "scale": scale_keys(
        [(0, 0.2), (0.15, 1.08), (0.25, 1), (3.8, 1), (4.0, 0.2)]),
        "active": [[0, True], [4.0, False]]}]},
    # A kill-streak text slams in and shrinks away as its object removes itself.
    "KillTextPop": {"length": 1.3, "curves": [{"path": "", "scale": scale_keys(
        [(0, 2.4), (0.14, 0.92), (0.22, 1), (1.05, 1.04), (1.3, 0)])}]},
}


def write_hud_clips():
    for name, clip in HUD_CLIPS.items():
        write_json(f"Animations/Hud/{name}.json", clip)


def single_clip_animator(b, clip):
    return animator(b, [{"name": "Play", "clip": f"Animations/Hud/{clip}"}], [], "Play")


def player_controls(b):
    """The joystick bottom left, the shoot button and the turn button bottom right."""
    knob = b.obj("Knob", [rect(b, (0.5, 0.5), (100, 100)), image(b, [1, 1, 1, 0.55], "Circle",
                                                                  False)])
    joystick = b.obj("Joystick", [rect(b, (0, 1), (250, 250), (44, -40), pivot=(0, 1)),
                                  image(b, [1, 1, 1, 0.16], "Circle"),
                                  b.comp("VirtualJoystick", knob=ref(knob), radius=80,
                                         moveSpeed=6, turnSpeed=150)],
                     [b.obj("Rim", [stretch(b), image(b, [1, 1, 1, 0.35], "Ring", False)]),
                      knob])
    bottom_right = (1, 1)
    # Held rather than clicked, so keyboard and gamepad focus passes them by.
    shoot = round_button(b, "ButtonShoot", (176, 176), bottom_right, (-48, -44),
                         [0.9, 0.2, 0.15, 0.78], "Crosshair", pivot=bottom_right,
                         navigable=False)
    turn = round_button(b, "ButtonTurn", (104, 104), bottom_right, (-250, -58),
                        [0.1, 0.12, 0.16, 0.62], "Turn", pivot=bottom_right, navigable=False)
    return joystick, shoot, turn


# --- The survival HUD -------------------------------------------------------------------------

class Hud:
    """The canvas of the survival scene. `controller` is the GameController object, which the
    buttons call; its id is taken before the canvas so the bindings can name it."""

    def __init__(self, b, controller):
        self.b = b
        self.controller = controller

    def build(self):
        b = self.b
        # The canvas's id comes first: the version button calls the HUD component on it.
        self.canvas_id = b.ids.next()
        view = b.comp("GameUIView",
                      _colorXpSlider=[0.25, 0.85, 1.0, 1], _colorLevelText=WHITE,
                      _colorXpSliderWhite=WHITE, _colorLevelTextWhite=GOLD)
        blood = self.blood_screen()
        game = self.game_panel()
        pause = self.pause_panel()
        self.add_settings(pause)
        over = self.game_over_panel()
        tip = self.zombie_tip()
        view.update(self.wiring)
        view.update(_uiGame=ref(game), _uiGamePause=ref(pause), _uiGameOver=ref(over))
        canvas = {"id": self.canvas_id, "name": "Canvas", "layer": LAYER_UI,
                  "components": [b.comp("UiCanvas", referenceResolution=[1280, 720],
                                        matchWidthOrHeight=0.5), view],
                  "children": [blood, game, pause, over, tip]}
        return canvas, view

    def add_settings(self, pause):
        """The player's settings on top of the pause panel, opened from a button of its own. A
        part of the pause panel, they go with it when the game resumes."""
        from settings_panel import settings_panel
        b = self.b
        panel = settings_panel(b)
        pause["children"].append(b.obj("ButtonSettings", [
            rect(b, (0, 0), (240, 64), (28, 28), pivot=(0, 0)),
            image(b, [0.2, 0.36, 0.7, 0.95], "Pill"),
            b.comp("UiButton", onClick=[call(panel, "SettingsPanel", "Open")])],
            [b.obj("Label", [stretch(b), label(b, "SETTINGS", 26, WHITE)])]))
        pause["children"].append(panel)

    def blood_screen(self):
        b = self.b
        picture = image(b, [1, 1, 1, 0], "BloodVignette", raycast=False)
        return b.obj("BloodScreen", [stretch(b), picture,
                                     b.comp("BloodScreen", _bloodImage=ref(picture))])

    def game_panel(self):
        b = self.b
        self.wiring = {}
        children = [self.touch_turn_area(), *self.status_bars(), *self.scoreboard(),
                    *self.kill_counters(), *self.controls(), self.experience(),
                    self.speech_bubble()]
        return b.obj("Game", [stretch(b)], children)

    def touch_turn_area(self):
        """An invisible press area behind every widget: a finger dragged over the open screen
        turns the player. Its TouchTurnArea hands the press and release to the player."""
        b = self.b
        return b.obj("TouchTurnArea", [stretch(b), image(b, [1, 1, 1, 0]),
                                       b.comp("UiButton", navigable=False),
                                       b.comp("TouchTurnArea")])

    def status_bars(self):
        b = self.b
        top_left = (0, 0)
        health = bar(b, "HealthBar", top_left, (300, 26), (78, 26), [0.9, 0.15, 0.15, 1], "Heart",
                     icon_color=[1, 0.3, 0.3, 1])
        zombie = bar(b, "HealthBarZombie", top_left, (300, 26), (78, 26), [0.45, 0.9, 0.2, 1],
                     "ZombieHand", icon_color=[0.55, 1, 0.3, 1])
        empty = text_object(b, "FoodEmpty", "HUNGRY!", 20, (280, 26), color=[1, 0.35, 0.25, 1],
                            shadow=False, active=False)
        food = bar(b, "FoodBar", top_left, (300, 26), (78, 66), [1.0, 0.62, 0.12, 1], "Burger",
                   icon_color=[1, 0.75, 0.35, 1], extra_children=[empty])
        ammo = bar(b, "AmmoBar", top_left, (300, 18), (78, 108), [1.0, 0.88, 0.3, 1], "Bullet",
                   icon_color=[1, 0.9, 0.5, 1])
        self.wiring.update(_healthBar=ref(health), _healthBarZombie=ref(zombie),
                           _foodBar=ref(food), _foodBarEmpty=ref(empty), _ammoBar=ref(ammo))
        return [health, zombie, food, ammo]

    def scoreboard(self):
        b = self.b
        top = (0.5, 0)
        backing = b.obj("ScoreBacking", [rect(b, top, (470, 62), (0, 14)),
                                         image(b, [0, 0, 0, 0.45], "Pill", False)])
        red = b.obj("ScoreRed", [rect(b, top, (170, 56), (-150, 17)),
                                 label(b, "PRIS:0", 32, RED, "MiddleCenter")])
        clock = b.obj("MatchTime", [rect(b, top, (130, 56), (0, 17)),
                                    label(b, "00:00", 40, WHITE, "MiddleCenter")])
        blue = b.obj("ScoreBlue", [rect(b, top, (170, 56), (150, 17)),
                                   label(b, "SWAT:0", 32, BLUE, "MiddleCenter")])
        survived = b.obj("TimeSurvived", [rect(b, top, (260, 60), (0, 82)),
                                          label(b, "Survived\n0.0", 22, WHITE, "MiddleCenter")])
        self.wiring.update(_scoreRedText=ref(red), _scoreBlueText=ref(blue),
                           _matchTimeText=ref(clock), _textTimeSurvived=ref(survived))
        for text in (red, clock, blue, survived):
            text["components"][1]["raycastTarget"] = False
        return [backing, red, clock, blue, survived]

    def kill_counter(self, name, picture, offset, color):
        """An icon and a count; the count's font sizes (80, 45) are the label's own, so the
        label is drawn at a smaller scale to fit the corner."""
        b = self.b
        text = b.obj("Count", [rect(b, (0, 0.5), (260, 96), (62, 0), pivot=(0, 0.5)),
                               label(b, "x0", 80, WHITE, "MiddleLeft")], scale=[0.42, 0.42, 1])
        counter = b.comp("KillsStatsLabel", _text=ref(text))
        glyph = icon(b, "Icon", picture, (48, 48), (0, 0.5), (0, 0), color, pivot=(0, 0.5))
        entry = b.obj(name, [rect(b, (1, 0), (170, 52), offset, pivot=(1, 0)), counter],
                      [glyph, text])
        return entry, counter, glyph

    def kill_counters(self):
        b = self.b
        stickmen, stickmen_label, stickman_icon = self.kill_counter(
            "StickmanKills", "Stickman", (-120, 22), WHITE)
        zombies, zombie_label, _ = self.kill_counter(
            "ZombieKills", "ZombieHand", (-120, 80), [0.55, 1, 0.3, 1])
        ring = b.obj("CircleKills", [rect(b, (0.5, 0.5), (70, 70)),
                                     image(b, [1, 0.85, 0.3, 0.9], "Ring", False),
                                     single_clip_animator(b, "KillRing")], active=False)
        stickman_icon["children"].append(ring)
        self.wiring.update(_labelStickmanKills=ref(stickmen_label),
                           _labelZombieKills=ref(zombie_label), CircleKillsAnimation=ref(ring))
        # The pause control (P, Start) does its work; as a focus target it would take the
        # gamepad's A, which shoots, the first time the d-pad walks.
        pause = round_button(b, "ButtonPause", (76, 76), (1, 0), (-22, 22), [0, 0, 0, 0.5],
                             "Pause", [call(self.controller, "GameController", "OnPauseGame")],
                             pivot=(1, 0), navigable=False)
        return [stickmen, zombies, pause]

    def controls(self):
        b = self.b
        joystick, shoot, turn = player_controls(b)
        bottom_right = (1, 1)
        speech = round_button(b, "ButtonSpeech", (104, 104), bottom_right, (-78, -248),
                              [0.16, 0.6, 0.32, 0.8], "Speech",
                              [call(self.controller, "GameController", "OnSpeechFriendly")],
                              pivot=bottom_right, navigable=False)
        self.wiring.update(ButtonShootGO=ref(shoot), ButtonTurnGO=ref(turn),
                           _weaponShootButton=ref(shoot))
        return [joystick, shoot, turn, speech, self.robot_button()]

    def robot_button(self):
        """The special characters' energy ball, above the turn button. Its visible part is
        what a finger presses; ButtonShootRobot hides it during the cooldown and removes the
        whole button on the human sides."""
        b = self.b
        visuals = round_button(b, "Visuals", (110, 110), (0.5, 0.5), (0, 0),
                               [0.15, 0.55, 0.95, 0.8], "EnergyBall", icon_scale=0.62,
                               navigable=False)
        bottom_right = (1, 1)
        robot = b.obj("ButtonShootRobot", [rect(b, bottom_right, (110, 110), (-250, -190),
                                                bottom_right)], [visuals])
        robot["components"].append(b.comp("ButtonShootRobot", _visuals=ref(visuals)))
        button = next(c for c in visuals["components"] if c["type"] == "UiButton")
        button["onPress"] = [call(robot, "ButtonShootRobot", "OnPress")]
        return robot

    def experience(self):
        b = self.b
        fill = b.obj("Fill", [stretch(b, 2), image(b, [0.25, 0.85, 1.0, 1], raycast=False)])
        level = b.obj("LevelText", [rect(b, (0.5, 0), (200, 34), (0, -30), pivot=(0.5, 1)),
                                    label(b, "LVL 1", 26, WHITE, "MiddleCenter")])
        xp = b.obj("XpBar", [rect(b, (0.5, 1), (400, 14), (0, -22), pivot=(0.5, 1)),
                             image(b, DARK, raycast=False), b.comp("UiBar", fill=ref(fill),
                                                                   value=0)],
                   [fill, level])
        self.wiring.update(_xpSlider=ref(xp), _levelText=ref(level))
        return xp

    def speech_bubble(self):
        b = self.b
        picture = image(b, [1, 1, 1, 0.94], "Pill", raycast=False, enabled=False)
        states = [{"name": "Hidden", "clip": "Animations/Hud/SpeechHidden"},
                  {"name": "SpeechFriendly", "clip": "Animations/Hud/SpeechFriendly"}]
        transitions = [{"from": "SpeechFriendly", "to": "Hidden", "exitTime": 1}]
        motion = animator(b, states, transitions, "Hidden")
        words = b.obj("Words", [stretch(b, 10),
                                label(b, "Hey! Let's be friends!", 28, [0.1, 0.12, 0.16, 1])])
        # Above and left of the player, clear of the kill-streak texts.
        bubble = b.obj("SpeechBubble", [rect(b, (0.5, 0.5), (360, 80), (-190, -40)), picture,
                                        motion], [words], scale=[0, 0, 0])
        self.wiring.update(_imageFriendlySpeech=ref(picture), _friendlySpeechAnimator=ref(motion))
        return bubble

    def dimmer(self):
        b = self.b
        return b.obj("Dim", [stretch(b), image(b, [0.02, 0.03, 0.06, 0.72])])

    def pause_panel(self):
        b = self.b
        go_on = call(self.controller, "GameController", "OnUnPauseGame")
        restart = call(self.controller, "GameController", "OnRestart")
        to_sides = call(self.controller, "GameController", "OnLoadMenu")
        to_levels = call(self.controller, "GameController", "OnLoadLevels")
        version = b.obj("VersionText", [rect(b, (0.5, 1), (400, 30), (0, -24), pivot=(0.5, 1)),
                                        label(b, "", 20, [0.8, 0.82, 0.86, 1])])
        pause = b.obj("GamePause", [stretch(b)], [
            self.dimmer(),
            text_object(b, "Title", "PAUSED", 72, (600, 100), offset=(0, -170)),
            panel_button(b, "ButtonResume", "RESUME", (300, 76), (0, -60), [0.16, 0.6, 0.32, 0.95],
                         [go_on]),
            panel_button(b, "ButtonRestart", "RESTART", (300, 76), (0, 30),
                         [0.85, 0.3, 0.18, 0.95], [restart]),
            # The side selection and the menu's level list, the ways out of the arena.
            panel_button(b, "ButtonMenu", "CHANGE SIDE", (300, 76), (-160, 130),
                         [0.2, 0.36, 0.7, 0.95], [to_sides]),
            panel_button(b, "ButtonLevels", "LEVELS", (300, 76), (160, 130),
                         [0.2, 0.36, 0.7, 0.95], [to_levels]),
            version], active=False)
        self.version_text = version
        pause["children"].append(b.obj("ButtonVersion", [
            rect(b, (0.5, 1), (200, 40), (0, -60), pivot=(0.5, 1)),
            image(b, [1, 1, 1, 0.12], "Pill"),
            b.comp("UiButton", onClick=[call({"id": self.canvas_id}, "GameUIView",
                                             "OnButtonVersion")])],
            [b.obj("Label", [stretch(b), label(b, "VERSION", 20, [0.85, 0.87, 0.9, 1])])]))
        self.wiring.update(_textVersion=ref(version))
        return pause

    def game_over_panel(self):
        b = self.b
        seconds = b.obj("SecondsAmount", [rect(b, (0.5, 0.5), (600, 70), (0, -80)),
                                          label(b, "0.0 Seconds", 54, WHITE)])
        best = b.obj("HighScore", [rect(b, (0.5, 0.5), (600, 40), (0, -20)),
                                   label(b, "Your Top Score: 0.0 seconds", 28,
                                         [0.85, 0.87, 0.9, 1])])
        record = text_object(b, "NewRecord", "NEW RECORD!", 40, (500, 56), offset=(0, 32),
                             color=GOLD, active=False)
        levels = b.obj("PlayLevels", [rect(b, (0.5, 0.5), (420, 40), (0, 86)),
                                      label(b, "15 Levels", 26, [0.6, 0.85, 1, 1])])
        screen = b.comp("GameOverUI", _secondsAmountText=ref(seconds), _highScoreText=ref(best),
                        _newRecordText=ref(record), _playLevelsText=ref(levels))
        restart = call(self.controller, "GameController", "OnRestart")
        return b.obj("GameOver", [stretch(b), screen], [
            self.dimmer(),
            text_object(b, "Title", "GAME OVER", 80, (700, 110), offset=(0, -190),
                        color=[1, 0.3, 0.25, 1]),
            seconds, best, record, levels,
            panel_button(b, "ButtonRestart", "PLAY AGAIN", (320, 76), (0, 180),
                         [0.85, 0.3, 0.18, 0.95], [restart])], active=False)

    def zombie_tip(self):
        b = self.b
        visuals = b.obj("Visuals", [rect(b, (0.5, 0), (640, 96), (0, 150), pivot=(0.5, 0)),
                                    image(b, [0.08, 0.2, 0.06, 0.85], "Pill", False),
                                    single_clip_animator(b, "TipShow")],
                        [b.obj("Text", [stretch(b, 12), label(
                            b, "Special characters can't eat or use weapons.\n"
                               "Grab the health packs instead!", 24, [0.8, 1, 0.7, 1])])],
                        active=False)
        return b.obj("ZombieTip", [stretch(b), b.comp("ZombieTip", _visuals=ref(visuals))],
                     [visuals])


# --- The arena --------------------------------------------------------------------------------

MATERIALS = {
    "Floor": {"color": [0.64, 0.64, 0.62, 1], "texture": "Images/Arena/Concrete.png",
              "scale": [19, 19]},
    # Tiles of the yard's size on the corridors (75 x 8) and the mess halls (28 x 28).
    "CorridorFloor": {"color": [0.6, 0.6, 0.58, 1], "texture": "Images/Arena/Concrete.png",
                      "scale": [19, 2]},
    "HallFloor": {"color": [0.56, 0.6, 0.56, 1], "texture": "Images/Arena/Concrete.png",
                  "scale": [7, 7]},
    "Table": {"color": [0.55, 0.4, 0.26, 1], "texture": "Images/Arena/Crate.png",
              "scale": [5, 1]},
    "Wall": {"color": [0.62, 0.6, 0.58, 1]},
    "WallTop": {"color": [0.42, 0.42, 0.44, 1]},
    "Platform": {"color": [0.58, 0.62, 0.68, 1], "texture": "Images/Arena/Metal.png",
                 "scale": [4, 3]},
    "Ramp": {"color": [0.5, 0.54, 0.6, 1], "texture": "Images/Arena/Metal.png",
             "scale": [2, 4]},
    "Crate": {"color": [0.7, 0.5, 0.28, 1], "texture": "Images/Arena/Crate.png"},
    "Barrier": {"color": [0.95, 0.74, 0.12, 1]},
    "BarrierStripe": {"color": [0.12, 0.12, 0.14, 1]},
    "ContainerRed": {"color": [0.7, 0.2, 0.16, 1]},
    "ContainerBlue": {"color": [0.18, 0.34, 0.62, 1]},
    "ContainerGreen": {"color": [0.24, 0.5, 0.3, 1]},
    "ContainerOrange": {"color": [0.86, 0.5, 0.16, 1]},
    "Tower": {"color": [0.5, 0.46, 0.42, 1]},
    "Roof": {"color": [0.3, 0.26, 0.24, 1]},
    "Lamp": {"color": [1, 0.95, 0.7, 1], "lit": False},
    "Pole": {"color": [0.25, 0.26, 0.28, 1]},
    "Line": {"color": [0.95, 0.95, 0.9, 1], "lit": False},
    "ZoneRed": {"color": [0.75, 0.22, 0.18, 0.5], "blend": "Transparent"},
    "ZoneBlue": {"color": [0.2, 0.4, 0.8, 0.5], "blend": "Transparent"},
    "HealthBox": {"color": [0.96, 0.96, 0.96, 1]},
    "HealthCross": {"color": [0.9, 0.12, 0.12, 1]},
}


def write_materials():
    for name, material in MATERIALS.items():
        write_json(f"Materials/Arena/{name}.json", material)


class Arena:
    HALF = 38.0
    WALL_HEIGHT = 4.0
    PLATFORM_TOP = 1.5
    # The gates in the east and west walls open on corridors to the two mess halls, far
    # enough out that food there is more than 120 units from the yard's middle: a food
    # spawner only offers food again while the player is that far away.
    GATE_HALF = 4.0
    HALL_NEAR = 112.0
    HALL_FAR = 140.0
    HALL_HALF = 14.0
    HALL_FOOD_X = 130.0

    def __init__(self, b):
        self.b = b

    def solid(self, name, position, scale, material, rotation=None, mesh="Box"):
        """Level geometry: a drawn primitive with a static collider the navmesh bakes."""
        b = self.b
        return b.obj(name, [b.comp("MeshRenderer", mesh=mesh, material=f"Arena/{material}"),
                            b.comp("BoxCollider", size=[1, 1, 1])],
                     position=position, rotation=rotation, scale=scale, layer=LAYER_LEVEL)

    def decor(self, name, position, scale, material, rotation=None, mesh="Box"):
        b = self.b
        return b.obj(name, [b.comp("MeshRenderer", mesh=mesh, material=f"Arena/{material}")],
                     position=position, rotation=rotation, scale=scale, layer=LAYER_LEVEL)

    def build(self):
        """The level geometry as root objects: stickmen see through anything that has a parent,
        so walls and cover only hide the player when they stand on their own."""
        return [self.floor(), *self.walls(), *self.platform(), *self.containers(),
                *self.crates(), *self.barriers(), *self.towers(), *self.lamps(),
                *self.markings(), *self.mess_hall("East", 1), *self.mess_hall("West", -1)]

    def floor(self):
        size = 2 * self.HALF
        return self.solid("Floor", (0, -0.5, 0), (size, 1, size), "Floor")

    def wall(self, name, centre, scale):
        """A wall standing on the floor, with its cap."""
        height = self.WALL_HEIGHT
        x, z = centre
        return [self.solid(name, (x, height / 2, z), (scale[0], height, scale[1]), "Wall"),
                self.decor(name + "Cap", (x, height + 0.1, z),
                           (scale[0] + 0.2, 0.2, scale[1] + 0.2), "WallTop")]

    def gated_wall(self, name, x, reach):
        """A north-south wall at `x` from z = -reach to reach, with a corridor's gate in its
        middle."""
        gate = self.GATE_HALF
        length = reach - gate
        middle = (gate + reach) / 2
        return [*self.wall(name + "North", (x, middle), (1, length)),
                *self.wall(name + "South", (x, -middle), (1, length))]

    def walls(self):
        h = self.HALF
        length = 2 * h + 2
        return [*self.wall("WallNorth", (0, h + 0.5), (length, 1)),
                *self.wall("WallSouth", (0, -h - 0.5), (length, 1)),
                *self.gated_wall("WallEast", h + 0.5, h + 1),
                *self.gated_wall("WallWest", -h - 0.5, h + 1)]

    def mess_hall(self, side, sign):
        """A corridor from the yard's gate on one side to a walled mess hall with tables."""
        h, gate = self.HALF, self.GATE_HALF
        near, far, half = self.HALL_NEAR, self.HALL_FAR, self.HALL_HALF
        corridor = near - h
        corridor_x = sign * (h + corridor / 2)
        hall_x = sign * (near + far) / 2
        hall_width = far - near
        parts = [
            # The corridor floor reaches a unit into the yard, so the two floors meet.
            self.solid(f"Corridor{side}Floor", (sign * (h - 1 + (corridor + 1) / 2), -0.5, 0),
                       (corridor + 1, 1, 2 * gate), "CorridorFloor"),
            *self.wall(f"Corridor{side}WallNorth", (corridor_x, gate + 0.5), (corridor, 1)),
            *self.wall(f"Corridor{side}WallSouth", (corridor_x, -gate - 0.5), (corridor, 1)),
            self.solid(f"Hall{side}Floor", (hall_x, -0.5, 0), (hall_width, 1, 2 * half),
                       "HallFloor"),
            *self.gated_wall(f"Hall{side}WallInner", sign * (near - 0.5), half + 1),
            *self.wall(f"Hall{side}WallOuter", (sign * (far + 0.5), 0), (1, 2 * half + 2)),
            *self.wall(f"Hall{side}WallNorth", (hall_x, half + 0.5), (hall_width, 1)),
            *self.wall(f"Hall{side}WallSouth", (hall_x, -half - 0.5), (hall_width, 1)),
        ]
        for i, z in enumerate((-8, 8)):
            parts.append(self.solid(f"Hall{side}Table{i}", (hall_x - sign * 3, 0.45, z),
                                    (10, 0.9, 1.8), "Table"))
        return parts

    def ramp(self, name, toward):
        """A ramp from the platform's edge down to the floor, `toward` +1 (north) or -1."""
        run, rise, thickness = 7.0, self.PLATFORM_TOP, 0.4
        angle = math.degrees(math.atan2(rise, run))
        length = math.hypot(run, rise) + 0.6
        edge = 5.0
        mid_z = toward * (edge + run / 2)
        tilt = math.radians(angle)
        # The top face runs from the platform edge to the floor; the box centre sits half its
        # thickness below it.
        centre = (0, rise / 2 - thickness / 2 * math.cos(tilt),
                  mid_z - toward * thickness / 2 * math.sin(tilt))
        return self.solid(name, centre, (4.5, thickness, length), "Ramp",
                          rotation=(toward * angle, 0, 0))

    def platform(self):
        top = self.PLATFORM_TOP
        return [
            self.solid("Platform", (0, top / 2, 0), (14, top, 10), "Platform"),
            self.ramp("RampNorth", 1), self.ramp("RampSouth", -1),
            self.solid("PlatformCoverEast", (6.6, top + 0.5, 0), (0.6, 1.0, 6), "Barrier"),
            self.solid("PlatformCoverWest", (-6.6, top + 0.5, 0), (0.6, 1.0, 6), "Barrier"),
        ]

    def containers(self):
        placements = (("ContainerRed", (-22, 10), 0), ("ContainerBlue", (22, -10), 0),
                 ("ContainerGreen", (-25, -19), 90), ("ContainerOrange", (25, 19), 90))
        return [self.solid(name, (x, 1.3, z), (6.2, 2.6, 2.5), name, rotation=(0, yaw, 0))
                for name, (x, z), yaw in placements]

    def crates(self):
        spots = ((-12, 0.7, 20), (-10.5, 0.7, 20.6), (-11.3, 2.1, 20.3), (12, 0.7, -20),
                 (13.5, 0.7, -19.4), (-29, 0.7, 1), (29, 0.7, 3), (29, 2.1, 3.2),
                 (8, 0.7, 25), (-8, 0.7, -25), (18, 0.7, 7), (-18, 0.7, -7))
        return [self.solid(f"Crate{i}", spot, (1.4, 1.4, 1.4), "Crate",
                           rotation=(0, (i * 23) % 40 - 20, 0))
                for i, spot in enumerate(spots)]

    def barrier(self, name, x, z, yaw):
        b = self.b
        body = self.solid(name, (x, 0.55, z), (4, 1.1, 0.6), "Barrier", rotation=(0, yaw, 0))
        stripe = b.obj("Stripe", [b.comp("MeshRenderer", mesh="Box",
                                         material="Arena/BarrierStripe")],
                       position=(0, 0.1, 0), scale=(1.01, 0.22, 1.02), layer=LAYER_LEVEL)
        body["children"].append(stripe)
        return body

    def barriers(self):
        placements = (("BarrierN1", -6, 18, 0), ("BarrierN2", 6, 18, 0), ("BarrierS1", -6, -18, 0),
                 ("BarrierS2", 6, -18, 0), ("BarrierE", 16, 0, 90), ("BarrierW", -16, 0, 90),
                 ("BarrierNE", 26, 28, 35), ("BarrierSW", -26, -28, 35))
        return [self.barrier(*placement) for placement in placements]

    def towers(self):
        towers = []
        corner = self.HALF - 3
        for i, (sx, sz) in enumerate(((1, 1), (-1, 1), (1, -1), (-1, -1))):
            x, z = sx * corner, sz * corner
            towers.append(self.solid(f"Tower{i}", (x, 3, z), (4, 6, 4), "Tower"))
            towers.append(self.decor(f"TowerRoof{i}", (x, 6.3, z), (5, 0.6, 5), "Roof"))
        return towers

    def lamps(self):
        lamps = []
        for i, (x, z) in enumerate(((-15, 15), (15, 15), (-15, -15), (15, -15))):
            pole = self.solid(f"LampPost{i}", (x, 3, z), (0.3, 6, 0.3), "Pole")
            lamps.append(pole)
            lamps.append(self.decor(f"Lamp{i}", (x, 6.1, z), (0.8, 0.4, 0.8), "Lamp",
                                    mesh="Sphere"))
        return lamps

    def markings(self):
        def line(name, x, z, sx, sz, material="Line"):
            return self.decor(name, (x, 0.01, z), (sx, 0.02, sz), material)

        return [
            line("ZoneBlue", 0, 31, 56, 9, "ZoneBlue"), line("ZoneRed", 0, -31, 56, 9, "ZoneRed"),
            line("LineNorth", 0, 26.3, 56, 0.25), line("LineSouth", 0, -26.3, 56, 0.25),
            line("LineMid", 0, 0, 0.25, 14), line("LineEast", 27.9, 0, 0.25, 52.6),
            line("LineWest", -27.9, 0, 0.25, 52.6),
        ]


def spawn_points(b, prefix, points):
    return [b.obj(f"{prefix}{i}", position=p) for i, p in enumerate(points)]


def enemy_spawner(b):
    # Five points a side in the yard and one a side at the far end of each mess hall, so the
    # halls see fighting too and are no hiding place.
    hall = Arena.HALL_FAR - 6
    swat = spawn_points(b, "SwatPoint", [*((x, 0, 32) for x in (-20, -10, 0, 10, 20)),
                                         (-hall, 0, 10), (hall, 0, 10)])
    prisoners = spawn_points(b, "PrisonersPoint",
                             [*((x, 0, -32) for x in (-20, -10, 0, 10, 20)), (-hall, 0, -10),
                              (hall, 0, -10)])
    other = spawn_points(b, "OtherPoint", [(-11, 0, 11), (11, 0, 11), (-11, 0, -11),
                                           (11, 0, -11)])
    spawner = b.comp("EnemySpawner", _positionsSWAT=[ref(p) for p in swat],
                     _positionsPrisoners=[ref(p) for p in prisoners],
                     _positionsOther=[ref(p) for p in other])
    entry = b.obj("EnemySpawner", [spawner], [
        b.obj("SWAT", children=swat), b.obj("Prisoners", children=prisoners),
        b.obj("Other", children=other)])
    return entry, spawner


def health_pack(b):
    def part(name, scale, material):
        return b.obj(name, [b.comp("MeshRenderer", mesh="Box", material=f"Arena/{material}")],
                     position=(0, 0.5, 0), scale=scale)

    return b.obj("HealthPack", [b.comp("HealthPickup"),
                                b.comp("BoxCollider", size=[1.4, 1.6, 1.4], center=[0, 0.8, 0],
                                       isTrigger=True, navigationStatic=False)],
                 [part("Box", (0.8, 0.6, 0.8), "HealthBox"),
                  part("CrossA", (0.3, 0.62, 0.82), "HealthCross"),
                  part("CrossB", (0.82, 0.62, 0.3), "HealthCross")],
                 layer=LAYER_NO_IMPACT)


def pickup_spawners(b):
    platform = Arena.PLATFORM_TOP
    hall = Arena.HALL_FOOD_X
    food = [b.obj(f"FoodSpawner{i}", [b.comp("FoodSpawner")], position=p)
            for i, p in enumerate(((-hall, 0, 0), (hall, 0, 0), (-4, platform, 0)))]
    health = []
    for i, p in enumerate(((31, 0, 21), (-31, 0, -21), (4, platform, 0))):
        pack = health_pack(b)
        health.append(b.obj(f"HealthSpawner{i}", [b.comp("HealthSpawner", _health=ref(pack))],
                            [pack], position=p))
    weapons = [b.obj(f"WeaponSpawner{i}", [b.comp("WeaponSpawner")], position=p)
               for i, p in enumerate(((-21, 0, 0), (21, 0, 0), (0, 0, 21), (0, 0, -21)))]
    return b.obj("Pickups", [], [*food, *health, *weapons])


SURVIVAL_SETTINGS = {
    "render": {"ambient": [0.46, 0.48, 0.54],
               # The fog fades into the colour the player's camera clears the sky with.
               "fog": {"enabled": True, "mode": "Linear", "color": [0.19, 0.3, 0.47],
                       "start": 30, "end": 120}},
    "navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentClimb": 0.45,
                   "agentSlope": 40},
}


def survival_scene():
    b = Builder()
    # The controller comes first in the file, so it starts first: the game model is reset
    # before the HUD's start-up reads it. The player it creates starts after every object of
    # the scene, so GameUIView.Instance is set by then and the player finds its buttons.
    controller_id = b.ids.next()
    controller = {"id": controller_id}
    canvas, view = Hud(b, controller).build()
    spawner_entry, spawner = enemy_spawner(b)
    game = b.comp("GameController", _gameView=ref(view), _enemySpawner=ref(spawner),
                  _playerPositions=ref(spawner), _musicPrefab="Audio/Music")
    controller_entry = {"id": controller_id, "name": "GameController", "components": [game],
                        "children": []}
    texts = b.obj("KillTexts", [b.comp("GameTextsEffects")], position=(0, 0, 0))
    sun = b.obj("Sun", [b.comp("Light", color=[1, 0.96, 0.88], intensity=1.1)],
                rotation=(52, -35, 0))
    # Imported here: the services generator builds on this file's helpers.
    from services import privacy_canvas
    # The banner sits on the pause panel, so it shows only while the match is paused.
    pause = next(child for child in canvas["children"] if child["name"] == "GamePause")
    privacy, banner = privacy_canvas(b, start_dialog=False, banner_holder=pause)
    view["_bannerPrivacy"] = ref(banner)
    ads = b.obj("Ads", [b.comp("InterstitialIntegration")])
    objects = [controller_entry, canvas, privacy, ads, spawner_entry, texts, sun,
               *Arena(b).build(), pickup_spawners(b)]
    return {"settings": SURVIVAL_SETTINGS, "objects": objects}


# --- The victory scene ------------------------------------------------------------------------

def announcement(b, name, headline, color, subline):
    return b.obj(name, [stretch(b)], [
        b.obj("Banner", [rect(b, (0.5, 0.5), (1400, 190), (0, -30)),
                         image(b, [color[0] * 0.45, color[1] * 0.45, color[2] * 0.45, 0.9])]),
        text_object(b, "Headline", headline, 104, (1200, 140), offset=(0, -40), color=color),
        text_object(b, "Subline", subline, 34, (1000, 50), offset=(0, 40),
                    color=[0.92, 0.93, 0.95, 1])])


def victory_scene():
    b = Builder()
    blue = announcement(b, "TextBlueWins", "SWAT WINS!", [0.45, 0.68, 1, 1],
                        "The blue team held the yard")
    red = announcement(b, "TextRedWins", "PRISONERS WIN!", [1, 0.42, 0.36, 1],
                       "The red team took the yard")
    draw = announcement(b, "TextDraw", "DRAW!", [0.95, 0.9, 0.75, 1],
                        "Nobody owns the yard... yet")
    screen = b.comp("TeamVictoryUI", _textBlueWins=ref(blue), _textRedWins=ref(red),
                    _textDraw=ref(draw))
    canvas = b.obj("Canvas", [b.comp("UiCanvas", referenceResolution=[1280, 720],
                                     matchWidthOrHeight=0.5), screen], [
        b.obj("Background", [stretch(b), image(b, [0.06, 0.07, 0.1, 1])]),
        text_object(b, "MatchOver", "MATCH OVER", 40, (800, 60), anchor=(0.5, 0),
                    offset=(0, 90), color=[0.75, 0.78, 0.84, 1]),
        blue, red, draw,
        text_object(b, "NextMatch", "Next match starting...", 28, (800, 50), anchor=(0.5, 1),
                    offset=(0, -80), color=[0.7, 0.72, 0.78, 1])], layer=LAYER_UI)
    camera = b.obj("Camera", [b.comp("Camera", backgroundColor=[0.06, 0.07, 0.1])],
                   tag="MainCamera", position=(0, 2, -10))
    return {"objects": [canvas, camera]}


# --- Kill-streak texts and music ----------------------------------------------------------------

KILL_TEXTS = {
    "GoodKill": ("GOOD KILL!", 68, [1, 1, 0.85, 1]),
    "DoubleKill": ("DOUBLE KILL!", 76, [1, 0.8, 0.25, 1]),
    "TripleKill": ("TRIPLE KILL!", 84, [1, 0.5, 0.16, 1]),
    "MegaKill": ("MEGA KILL!!", 96, [1, 0.2, 0.3, 1]),
}


def kill_text(name, text, size, color):
    """A screen text of its own canvas, above the HUD, that pops and removes itself."""
    b = Builder()
    words = text_object(b, "Words", text, size, (1000, 140), anchor=(0.5, 0.32), color=color)
    words["components"].append(single_clip_animator(b, "KillTextPop"))
    root = b.obj(name, [b.comp("UiCanvas", referenceResolution=[1280, 720],
                               matchWidthOrHeight=0.5, sortingOrder=10),
                        b.comp("AutoDestruct", _timerMax=1.3)], [words], layer=LAYER_UI)
    return {"object": root}


def music():
    b = Builder()
    root = b.obj("Music", [b.comp("AudioSource", clip="Sounds/Music.wav", loop=True, volume=0.6, group="Music"),
                           b.comp("DontDestroyOnLoad")])
    return {"object": root}


def main():
    write_materials()
    write_hud_clips()
    write_json("Scenes/Survival.json", survival_scene())
    write_json("Scenes/TeamVictory.json", victory_scene())
    for name, (text, size, color) in KILL_TEXTS.items():
        write_json(f"Resources/TextEffects/{name}.json", kill_text(name, text, size, color))
    write_json("Resources/Audio/Music.json", music())


if __name__ == "__main__":
    main()
