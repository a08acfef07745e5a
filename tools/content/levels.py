#!/usr/bin/env python3
"""Builds the levels mode as content: the host scene and the fifteen levels.

Writes, deterministically:
  assets/Scenes/GameLevels.json       the host: levels controller, lighting, levels HUD
  assets/Scenes/Level1..15.json       one level each, loaded on top of the host
  assets/Animations/Levels/*.json     floor-button and gate clips
  assets/Materials/Levels/*.json      the levels' own surfaces

    python3 tools/content/levels.py

Every level is a walled yard of its own shape: the player's stickman (with a gun to pick up
beside it), enemies placed in it, level emitters, and some of finish zones, acid (health
drain), pits with a restart zone under them, and floor buttons that open gates. A level
without a finish zone is won by clearing it. docs/levels.md describes them. Physics layers as
in the arena: 12 level geometry, 2 zones that rays pass through, 5 UI.
"""

import math

import survival
from services import privacy_canvas
from survival import (Builder, animator, bar, call, image, label, panel_button, rect, ref,
                      round_button, stretch, text_object, write_json)

LAYER_UI = survival.LAYER_UI
LAYER_LEVEL = survival.LAYER_LEVEL
# Zones are triggers that the player's and the enemies' rays must pass through.
LAYER_ZONE = 2

WHITE = survival.WHITE
GOLD = survival.GOLD
GREEN = [0.3, 0.85, 0.4, 1]

CONTROLLER = "GameControllerLevels"
LAST_LEVEL = 15

NAVIGATION = survival.SURVIVAL_SETTINGS["navigation"]

# --- Materials and clips ----------------------------------------------------------------------

MATERIALS = {
    "Grass": {"color": [0.42, 0.56, 0.32, 1], "texture": "Images/Arena/Concrete.png",
              "scale": [12, 12]},
    "Sand": {"color": [0.78, 0.7, 0.52, 1], "texture": "Images/Arena/Concrete.png",
             "scale": [12, 12]},
    "Asphalt": {"color": [0.36, 0.37, 0.4, 1], "texture": "Images/Arena/Concrete.png",
                "scale": [14, 14]},
    "Brick": {"color": [0.62, 0.34, 0.26, 1]},
    "Hedge": {"color": [0.2, 0.4, 0.22, 1]},
    "Acid": {"color": [0.45, 1.0, 0.2, 0.78], "blend": "Transparent", "lit": False},
    "Finish": {"color": [0.25, 1.0, 0.45, 0.5], "blend": "Transparent", "lit": False},
    "FinishPost": {"color": [1.0, 0.85, 0.2, 1]},
    "Void": {"color": [0.04, 0.04, 0.06, 1], "lit": False},
    "Gate": {"color": [0.3, 0.32, 0.36, 1]},
    "GateFrame": {"color": [0.18, 0.18, 0.2, 1]},
    "ButtonBase": {"color": [0.24, 0.24, 0.26, 1]},
    "ButtonRed": {"color": [0.95, 0.15, 0.12, 1], "lit": False},
    "ButtonGreen": {"color": [0.2, 0.95, 0.3, 1], "lit": False},
    "DummyStand": {"color": [0.55, 0.42, 0.3, 1]},
}

# A button cap sinks when pressed; a gate slides down into the ground.
GATE_HEIGHT = 3.6
CLIPS = {
    "ButtonIdle": {"length": 0.1, "curves": [{"path": "Cap", "position": [[0, [0, 0.2, 0]]]}]},
    "ButtonPress": {"length": 0.25, "curves": [{"path": "Cap", "position": [
        [0, [0, 0.2, 0]], [0.25, [0, 0.06, 0]]]}]},
    "GateClosed": {"length": 0.1, "curves": [{"path": "Door", "position": [
        [0, [0, GATE_HEIGHT / 2, 0]]]}]},
    "GateOpen": {"length": 1.6, "curves": [{"path": "Door", "position": [
        [0, [0, GATE_HEIGHT / 2, 0]], [1.6, [0, -GATE_HEIGHT / 2 - 0.05, 0]]]}]},
}


def write_materials():
    for name, material in MATERIALS.items():
        write_json(f"Materials/Levels/{name}.json", material)


def write_clips():
    for name, clip in CLIPS.items():
        write_json(f"Animations/Levels/{name}.json", clip)


def two_state_animator(b, rest, rest_clip, action, action_clip):
    return animator(b, [{"name": rest, "clip": f"Animations/Levels/{rest_clip}"},
                        {"name": action, "clip": f"Animations/Levels/{action_clip}"}], [], rest)


# --- The levels HUD ---------------------------------------------------------------------------

class LevelsHud:
    """The canvas of the host scene. The buttons call the controller on `controller`, whose id
    is taken before the canvas so the bindings can name it."""

    def __init__(self, b, controller):
        self.b = b
        self.controller = controller
        self.wiring = {}

    def on(self, method):
        return call(self.controller, CONTROLLER, method)

    def build(self):
        b = self.b
        view = b.comp("GameUIViewLevels")
        blood = survival.Hud.blood_screen(self)
        game = self.game_panel()
        pause = self.pause_panel()
        survival.Hud.add_settings(self, pause)
        over = self.end_panel("GameOver", "LEVEL FAILED", [1, 0.3, 0.25, 1],
                              "Try it once more.", [
                                  ("RESTART", [0.85, 0.3, 0.18, 0.95], "OnRestart"),
                                  ("MENU", [0.2, 0.24, 0.32, 0.95], "OnLoadMenu")])
        win = self.end_panel("GameWin", "LEVEL CLEARED!", GREEN,
                             "The next level is open.", [
                                 ("NEXT LEVEL", [0.16, 0.6, 0.32, 0.95], "OnNextLevel"),
                                 ("RESTART", [0.85, 0.3, 0.18, 0.95], "OnRestart"),
                                 ("MENU", [0.2, 0.24, 0.32, 0.95], "OnLoadMenu")])
        complete = self.end_panel("GameComplete", "ALL LEVELS DONE!", GOLD,
                                  f"You cleared all {LAST_LEVEL} levels of the yard.", [
                                      ("SURVIVAL", [0.85, 0.3, 0.18, 0.95], "OnLoadSurvival"),
                                      ("MENU", [0.2, 0.24, 0.32, 0.95], "OnLoadMenu")])
        loading = self.loading_overlay()
        view.update(self.wiring)
        view.update(_uiGame=ref(game), _uiGamePause=ref(pause), _uiGameOver=ref(over),
                    _uiGameWin=ref(win), _uiGameComplete=ref(complete))
        canvas = b.obj("Canvas", [b.comp("UiCanvas", referenceResolution=[1280, 720],
                                         matchWidthOrHeight=0.5), view],
                       [blood, game, pause, over, win, complete, loading], layer=LAYER_UI)
        return canvas, view

    def game_panel(self):
        b = self.b
        turn_area = survival.Hud.touch_turn_area(self)
        top_left = (0, 0)
        health = bar(b, "HealthBar", top_left, (300, 26), (78, 26), [0.9, 0.15, 0.15, 1],
                     "Heart", icon_color=[1, 0.3, 0.3, 1])
        ammo = bar(b, "AmmoBar", top_left, (300, 18), (78, 68), [1.0, 0.88, 0.3, 1], "Bullet",
                   icon_color=[1, 0.9, 0.5, 1])
        survived = b.obj("TimeSurvived", [rect(b, (0.5, 0), (260, 60), (0, 20)),
                                          label(b, "", 22, WHITE, "MiddleCenter")])
        survived["components"][1]["raycastTarget"] = False
        pause = round_button(b, "ButtonPause", (76, 76), (1, 0), (-22, 22), [0, 0, 0, 0.5],
                             "Pause", [self.on("OnPauseGame")], pivot=(1, 0), navigable=False)
        joystick, shoot, turn = survival.player_controls(b)
        self.wiring.update(_healthBar=ref(health), _ammoBar=ref(ammo),
                           _textTimeSurvived=ref(survived), _weaponShootButton=ref(shoot),
                           ButtonShootGO=ref(shoot), ButtonTurnGO=ref(turn))
        return b.obj("Game", [stretch(b)],
                     [turn_area, health, ammo, survived, pause, joystick, shoot, turn])

    def dimmer(self):
        return survival.Hud.dimmer(self)

    def buttons(self, specs, top):
        b = self.b
        return [panel_button(b, "Button" + text.title().replace(" ", ""), text, (320, 72),
                             (0, top + 90 * i), color, [self.on(method)])
                for i, (text, color, method) in enumerate(specs)]

    def pause_panel(self):
        b = self.b
        return b.obj("GamePause", [stretch(b)], [
            self.dimmer(),
            text_object(b, "Title", "PAUSED", 72, (600, 100), offset=(0, -190)),
            *self.buttons([("RESUME", [0.16, 0.6, 0.32, 0.95], "OnUnPauseGame"),
                           ("RESTART", [0.85, 0.3, 0.18, 0.95], "OnRestart"),
                           ("MENU", [0.2, 0.24, 0.32, 0.95], "OnLoadMenu")], -60)],
            active=False)

    def end_panel(self, name, title, color, subline, specs):
        b = self.b
        return b.obj(name, [stretch(b)], [
            self.dimmer(),
            text_object(b, "Title", title, 76, (900, 110), offset=(0, -200), color=color),
            text_object(b, "Subline", subline, 30, (900, 50), offset=(0, -120),
                        color=[0.9, 0.92, 0.95, 1]),
            *self.buttons(specs, -30)], active=False)

    def loading_overlay(self):
        """A white flash over the first second of a level while it settles."""
        b = self.b
        picture = image(b, [1, 1, 1, 1], raycast=False)
        return b.obj("Loading", [stretch(b), picture, b.comp("UILoading", _image=ref(picture))])


def host_scene():
    b = Builder()
    # The controller's object comes first and is named "GameController": a level loaded on top
    # finds it and does not redirect again.
    controller_id = b.ids.next()
    controller = {"id": controller_id}
    canvas, view = LevelsHud(b, controller).build()
    lighting = b.comp("ApplyLevelSettings")
    levels = b.comp(CONTROLLER, _gameView=ref(view), _musicPrefab="Audio/Music",
                    _applyLevelSettings=ref(lighting))
    controller_entry = {"id": controller_id, "name": "GameController",
                        "components": [levels, lighting], "children": []}
    # The privacy banner shows while a level is played; the HUD hides it with the first pause
    # or end panel. Top centre, clear of the bars, the joystick and the buttons.
    privacy, banner = privacy_canvas(b, start_dialog=False, banner_corner=(0.5, 0))
    view["_bannerPrivacy"] = ref(banner)
    preload = b.obj("PreloadStuff", [b.comp("PreloadStuff", _textures=[
        "Images/Hud/Pill.png", "Images/Hud/Circle.png", "Images/Hud/BloodVignette.png"])])
    # The presets' fog fades into the colour the player's camera clears the sky with.
    render = {"ambient": [0.46, 0.48, 0.54],
              "fog": {"enabled": False, "mode": "Linear", "color": [0.19, 0.3, 0.47]}}
    return {"settings": {"render": render},
            "objects": [controller_entry, canvas, privacy, preload]}


# --- Level building blocks --------------------------------------------------------------------

class Level:
    """One level scene. Coordinates are in units, +Z forward from the player's start."""

    def __init__(self, number, lighting, ground="Asphalt", sun=(52, -35),
                 sun_color=(1, 0.96, 0.88)):
        self.b = Builder()
        self.number = number
        self.lighting = lighting
        self.ground = ground
        self.objects = []
        b = self.b
        self.objects.append(b.obj("LevelSetup", [
            b.comp("LoadGameController", _levelIndex=number),
            b.comp("LevelSettings", LightingStyle=lighting)]))
        self.objects.append(b.obj("Sun", [b.comp("Light", color=list(sun_color),
                                                 intensity=1.05)],
                                  rotation=(sun[0], sun[1], 0)))
        self.counts = {}

    def name(self, prefix):
        self.counts[prefix] = self.counts.get(prefix, 0) + 1
        return f"{prefix}{self.counts[prefix]}"

    # Geometry: root objects, so they hide the player from the stickmen's eyes.

    def solid(self, prefix, position, scale, material, yaw=0):
        b = self.b
        self.objects.append(b.obj(self.name(prefix), [
            b.comp("MeshRenderer", mesh="Box", material=material),
            b.comp("BoxCollider", size=[1, 1, 1])],
            position=position, rotation=(0, yaw, 0) if yaw else None, scale=scale,
            layer=LAYER_LEVEL))

    def decor(self, prefix, position, scale, material, mesh="Box", yaw=0):
        b = self.b
        self.objects.append(b.obj(self.name(prefix), [
            b.comp("MeshRenderer", mesh=mesh, material=material)],
            position=position, rotation=(0, yaw, 0) if yaw else None, scale=scale,
            layer=LAYER_LEVEL))

    def floor(self, x0, z0, x1, z1, material=None):
        """A walkable slab whose top is at height 0 from (x0, z0) to (x1, z1)."""
        self.solid("Floor", ((x0 + x1) / 2, -0.5, (z0 + z1) / 2), (x1 - x0, 1, z1 - z0),
                   f"Levels/{material or self.ground}")

    def wall(self, x0, z0, x1, z1, height=3.0, material="Arena/Wall"):
        """A wall one unit thick along a line from (x0, z0) to (x1, z1)."""
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        self.solid("Wall", ((x0 + x1) / 2, height / 2, (z0 + z1) / 2), (1, height, length + 1),
                   material, yaw=round(yaw, 3))

    def yard(self, x0, z0, x1, z1, height=3.0):
        """A floor with walls all round."""
        self.floor(x0, z0, x1, z1)
        self.wall(x0, z0, x1, z0, height)
        self.wall(x0, z1, x1, z1, height)
        self.wall(x0, z0, x0, z1, height)
        self.wall(x1, z0, x1, z1, height)

    def crate(self, x, z, stack=1):
        for level in range(stack):
            self.solid("Crate", (x, 0.7 + 1.4 * level, z), (1.4, 1.4, 1.4), "Arena/Crate",
                       yaw=(len(self.objects) * 23) % 40 - 20)

    def cover(self, x, z, length=4, yaw=0):
        self.solid("Barrier", (x, 0.55, z), (length, 1.1, 0.6), "Arena/Barrier", yaw=yaw)

    def container(self, x, z, yaw=0, color="Red"):
        self.solid("Container", (x, 1.3, z), (6.2, 2.6, 2.5), f"Arena/Container{color}", yaw=yaw)

    # People.

    def player(self, x, z, yaw=0):
        """The player's stickman and, beside it, the gun it starts the level with."""
        self.objects.append({"template": "Game/Stickman", "name": "Stickman",
                             "position": [x, 0, z], "rotation": [0, yaw, 0]})
        side = math.radians(yaw + 90)
        ahead = math.radians(yaw)
        gx = round(x + 2.2 * math.sin(ahead) + 1.2 * math.sin(side), 3)
        gz = round(z + 2.2 * math.cos(ahead) + 1.2 * math.cos(side), 3)
        self.objects.append(self.b.obj("StartWeapon", [self.b.comp("WeaponSpawner")],
                                       position=(gx, 0, gz)))

    def gun(self, team, x, z, yaw=180):
        self.enemy("Game/EnemyBlue" if team == 1 else "Game/EnemyRed", x, z, yaw)

    def enemy(self, path, x, z, yaw=180):
        self.objects.append({"template": path, "name": self.name(path.split("/")[1]),
                             "position": [x, 0, z], "rotation": [0, yaw, 0]})

    def zombie(self, x, z, yaw=180):
        self.enemy("Game/EnemyZombie", x, z, yaw)

    def melee(self, x, z, yaw=180):
        self.enemy("Game/EnemyMelee", x, z, yaw)

    def spider(self, x, z, yaw=180):
        self.enemy("Game/EnemySpider", x, z, yaw)

    def dummy(self, x, z):
        """A training dummy facing the player's side; it wakes when the player walks into the
        zone 4 to 12 units in front of it."""
        self.enemy("Game/TrainingDummy", x, z, 180)

    def emitter(self, x, z, kind="Enemy"):
        b = self.b
        # A manhole the levels' enemies climb out of.
        self.objects.append(b.obj(self.name("Emitter"), [b.comp("LevelEnemySpawner",
                                                                 _enemy=kind)], [
            b.obj("Hatch", [b.comp("MeshRenderer", mesh="Cylinder", material="Levels/Void")],
                  position=(0, 0.02, 0), scale=(1.6, 0.02, 1.6))], position=(x, 0, z)))

    def weapon(self, x, z):
        self.objects.append(self.b.obj(self.name("WeaponSpawner"), [self.b.comp("WeaponSpawner")],
                                       position=(x, 0, z)))

    def health(self, x, z):
        b = self.b
        pack = survival.health_pack(b)
        self.objects.append(b.obj(self.name("HealthSpawner"),
                                  [b.comp("HealthSpawner", _health=ref(pack))], [pack],
                                  position=(x, 0, z)))

    # Zones: triggers on the layer rays pass through.

    def zone(self, prefix, kind, x, z, w, d, height=3.0, y=0.0, children=()):
        b = self.b
        entry = b.obj(self.name(prefix), [
            b.comp(kind),
            b.comp("BoxCollider", size=[w, height, d], center=[0, height / 2, 0],
                   isTrigger=True, navigationStatic=False)], list(children),
            position=(x, y, z), layer=LAYER_ZONE)
        self.objects.append(entry)
        return entry

    def finish(self, x, z, w=4, d=4):
        b = self.b
        pad = b.obj("Pad", [b.comp("MeshRenderer", mesh="Box", material="Levels/Finish")],
                    position=(0, 0.03, 0), scale=(w, 0.04, d))
        glow = b.obj("Glow", [b.comp("MeshRenderer", mesh="Box", material="Levels/Finish")],
                     position=(0, 1.2, 0), scale=(w * 0.96, 2.4, d * 0.96))
        posts = [b.obj(f"Post{i}", [b.comp("MeshRenderer", mesh="Cylinder",
                                           material="Levels/FinishPost")],
                       position=(sx * w / 2, 1.5, sz * d / 2), scale=(0.25, 1.5, 0.25))
                 for i, (sx, sz) in enumerate(((1, 1), (-1, 1), (1, -1), (-1, -1)))]
        self.zone("Finish", "GameFinishTrigger", x, z, w, d, children=[pad, glow, *posts])

    def acid(self, x, z, w, d):
        b = self.b
        pool = b.obj("Pool", [b.comp("MeshRenderer", mesh="Box", material="Levels/Acid")],
                     position=(0, 0.04, 0), scale=(w, 0.06, d))
        self.zone("Acid", "GameHealthDecreaseTrigger", x, z, w, d, height=1.5, children=[pool])

    def pit(self, x0, z0, x1, z1, depth=12):
        """The restart zone under a gap in the floor: a fall starts the level again."""
        self.zone("FallZone", "GameRestartTrigger", (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0 + 6,
                  z1 - z0 + 6, height=4, y=-depth)
        self.decor("PitBottom", ((x0 + x1) / 2, -depth - 0.5, (z0 + z1) / 2),
                   (x1 - x0 + 8, 0.2, z1 - z0 + 8), "Levels/Void")

    def gate(self, x, z, width, button, yaw=0):
        """A gate across an opening `width` wide at (x, z), opened by a floor button at
        `button` (x, z). The door is a child so its clip can slide it into the ground; it stays
        out of the navigation mesh, so enemies are not shut out of the mesh behind it."""
        b = self.b
        motion = two_state_animator(b, "Closed", "GateClosed", "Open", "GateOpen")
        door = b.obj("Door", [b.comp("MeshRenderer", mesh="Box", material="Levels/Gate"),
                              b.comp("BoxCollider", size=[1, 1, 1], navigationStatic=False)],
                     position=(0, GATE_HEIGHT / 2, 0), scale=(width, GATE_HEIGHT, 0.5),
                     layer=LAYER_LEVEL)
        frame = [b.obj(f"Frame{i}", [b.comp("MeshRenderer", mesh="Box",
                                            material="Levels/GateFrame")],
                       position=(side * (width / 2 + 0.3), GATE_HEIGHT / 2 + 0.2, 0),
                       scale=(0.6, GATE_HEIGHT + 0.4, 0.8))
                 for i, side in enumerate((-1, 1))]
        activator = b.comp("GateActivator", _animator=ref(motion))
        gate = b.obj(self.name("Gate"), [motion, activator], [door, *frame], position=(x, 0, z),
                     rotation=(0, yaw, 0) if yaw else None)
        self.objects.append(gate)
        self.floor_button(button[0], button[1], activator)

    def floor_button(self, x, z, activator):
        b = self.b
        red = b.comp("MeshRenderer", mesh="Cylinder", material="Levels/ButtonRed")
        green = b.comp("MeshRenderer", mesh="Cylinder", material="Levels/ButtonGreen")
        cap = b.obj("Cap", [red], [b.obj("Green", [green])], position=(0, 0.2, 0),
                    scale=(1.4, 0.12, 1.4))
        base = b.obj("Base", [b.comp("MeshRenderer", mesh="Cylinder",
                                     material="Levels/ButtonBase")],
                     position=(0, 0.06, 0), scale=(2.0, 0.06, 2.0))
        motion = two_state_animator(b, "Idle", "ButtonIdle", "Press", "ButtonPress")
        sound = b.comp("AudioSource", clip="Sounds/Click.wav", playOnAwake=False, volume=0.9)
        self.objects.append(b.obj(self.name("FloorButton"), [
            motion, sound,
            b.comp("SceneButton", _button=ref(motion), _activator=ref(activator),
                   _audio=ref(sound), _rendererRed=ref(red), _rendererGreen=ref(green)),
            b.comp("BoxCollider", size=[2.0, 1.2, 2.0], center=[0, 0.6, 0], isTrigger=True,
                   navigationStatic=False)], [base, cap], position=(x, 0, z), layer=LAYER_ZONE))

    def document(self):
        # The look (ambient light, fog colour) is the host's; the level brings its own sun.
        return {"settings": {"navigation": NAVIGATION}, "objects": self.objects}


# --- The fifteen levels -----------------------------------------------------------------------
# Each function lays out one level; they grow harder: more enemies, emitters that keep sending
# more, hazards and gates between the player and the goal.

def level_1():
    """Training yard: two unarmed prisoners guard a short yard; the finish pad waits at its end.
    Gunners come from the second level on: one in plain sight kills a player who stands still
    within a second, too soon for someone who has not learnt to move and shoot yet."""
    level = Level(1, "Default", ground="Grass")
    level.yard(-12, -16, 12, 28)
    level.player(0, -5)
    level.cover(-4, 4)
    level.cover(5, 10)
    level.crate(-7, 14)
    level.crate(8, 0)
    level.melee(-3, 12)
    level.melee(5, 18)
    level.dummy(-4, 8)
    level.dummy(5, 10)
    level.finish(0, 24)
    return level


def level_2():
    """The corridor: a long walled run between crates, three prisoners along the way."""
    level = Level(2, "Default")
    level.yard(-6, -10, 6, 60)
    level.player(0, 1)
    for i, z in enumerate((8, 18, 28, 38, 48)):
        level.crate(-3.5 if i % 2 else 3.5, z, stack=1 + i % 2)
    level.cover(2, 22, 3)
    level.cover(-2, 42, 3)
    level.gun(2, 2, 20)
    level.gun(2, -3, 34)
    level.gun(2, 1, 50)
    level.dummy(0, 14)
    level.zombie(-2, 44)
    level.finish(0, 56, 6, 4)
    return level


def level_3():
    """Two sides: SWAT and prisoners already fight in the square; clear it of both."""
    level = Level(3, "FogFar", ground="Sand", sun=(35, 60), sun_color=(1, 0.88, 0.7))
    level.yard(-20, -20, 20, 24)
    level.player(0, -9)
    level.container(-10, 4, 90, "Green")
    level.container(10, 4, 90, "Orange")
    level.cover(0, 0, 6)
    level.crate(-4, 14, 2)
    level.gun(2, -12, 16)
    level.gun(2, -6, 19)
    level.gun(1, 8, 16)
    level.gun(1, 13, 19)
    level.zombie(-16, 8)
    level.zombie(16, 10)
    level.health(-16, -10)
    return level


def level_4():
    """The gatehouse: a floor button in the yard opens the gate to the finish."""
    level = Level(4, "Default")
    level.floor(-14, -14, 14, 40)
    for wall in ((-14, -14, 14, -14), (-14, 40, 14, 40), (-14, -14, -14, 40),
                 (14, -14, 14, 40), (-14, 20, -2.5, 20), (2.5, 20, 14, 20)):
        level.wall(*wall, height=3.6)
    level.player(0, -3)
    level.gate(0, 20, 4, button=(-9, 6))
    level.crate(6, 4, 2)
    level.cover(-4, 12)
    level.gun(2, 7, 12)
    level.gun(2, -8, 30)
    level.gun(2, 7, 32)
    level.melee(-9, 14)
    level.finish(0, 35)
    return level


def level_5():
    """Acid yard: green pools cut the yard; an emitter keeps sending more from the far end."""
    level = Level(5, "FogMedium")
    level.yard(-18, -14, 18, 46)
    level.player(0, -3)
    level.acid(-7, 8, 18, 5)
    level.acid(9, 20, 16, 5)
    level.acid(-6, 32, 20, 4)
    level.crate(12, 8)
    level.crate(-13, 20, 2)
    level.gun(2, -12, 14)
    level.gun(2, 10, 28)
    level.gun(2, 0, 38)
    level.emitter(14, 42)
    level.zombie(14, 14)
    level.zombie(-14, 36)
    level.health(-15, 26)
    level.finish(-12, 42)
    return level


def level_6():
    """The pit: three islands joined by narrow bridges over a drop that restarts the level."""
    level = Level(6, "Default", ground="Asphalt")
    level.floor(-10, -10, 10, 8)
    level.floor(-1.6, 8, 1.6, 20)
    level.floor(-12, 20, 12, 36)
    level.floor(6.4, 36, 9.6, 48)
    level.floor(-10, 48, 14, 62)
    level.pit(-14, 8, 14, 20)
    level.pit(-14, 36, 16, 48)
    level.player(0, -6)
    level.crate(-5, 28)
    level.cover(4, 30)
    level.gun(2, -6, 32)
    level.gun(2, 6, 26)
    level.gun(2, 0, 56)
    level.gun(2, 10, 58)
    level.spider(6, 54)
    level.finish(-6, 58)
    return level


def level_7():
    """Night shift: a dark cell block, guards on patrol and two hatches sending more."""
    level = Level(7, "FogMedium", sun=(60, 20), sun_color=(0.55, 0.6, 0.85))
    level.yard(-20, -12, 20, 50)
    level.player(0, -1)
    for z in (6, 22, 38):
        level.wall(-20, z, -8, z, height=3)
        level.wall(8, z, 20, z, height=3)
    level.crate(0, 14)
    level.crate(-3, 30, 2)
    level.gun(2, -14, 12)
    level.gun(2, 14, 16)
    level.gun(2, -12, 30)
    level.gun(2, 12, 44)
    level.emitter(-16, 46, "Zombie")
    level.emitter(16, 28)
    level.zombie(-14, 20)
    level.zombie(14, 30)
    level.zombie(0, 40)
    level.health(17, 0)
    level.finish(0, 46)
    return level


def level_8():
    """Crossfire: SWAT holds the left flank, prisoners the right; take the far corner."""
    level = Level(8, "FogFar", ground="Sand", sun=(25, -70), sun_color=(1, 0.72, 0.5))
    level.yard(-24, -14, 24, 44)
    level.player(0, -3)
    level.container(-8, 10, 0, "Blue")
    level.container(8, 18, 0, "Red")
    level.cover(-16, 24, 5, 90)
    level.cover(16, 8, 5, 90)
    level.crate(0, 30, 2)
    for x, z in ((-20, 14), (-18, 26), (-14, 36)):
        level.gun(1, x, z, 90)
    for x, z in ((20, 14), (18, 26), (14, 36)):
        level.gun(2, x, z, 270)
    level.melee(-4, 24)
    level.melee(6, 30)
    level.emitter(20, 40)
    level.weapon(-20, -8)
    level.finish(-18, 40)
    return level


def level_9():
    """Locked block: two gates in a row, each opened by its own button."""
    level = Level(9, "Default", ground="Asphalt")
    level.floor(-14, -12, 14, 64)
    for wall in ((-14, -12, 14, -12), (-14, 64, 14, 64), (-14, -12, -14, 64),
                 (14, -12, 14, 64), (-14, 16, -2.5, 16), (2.5, 16, 14, 16),
                 (-14, 40, -2.5, 40), (2.5, 40, 14, 40)):
        level.wall(*wall, height=3.6)
    level.player(0, -1)
    level.gate(0, 16, 4, button=(10, 4))
    level.gate(0, 40, 4, button=(-10, 30))
    level.crate(-6, 2)
    level.cover(5, 26)
    level.gun(2, -8, 10)
    level.gun(2, 8, 24)
    level.gun(2, -5, 34)
    level.gun(2, 8, 48)
    level.gun(2, -8, 56)
    level.melee(-9, 8)
    level.melee(6, 32)
    level.spider(0, 52)
    level.health(-11, 22)
    level.finish(0, 59)
    return level


def level_10():
    """The stepping stones: short bridges over a long drop, a sniper's nest of prisoners."""
    level = Level(10, "FogFar")
    level.floor(-8, -8, 8, 6)
    level.floor(-1.6, 6, 1.6, 14)
    level.floor(-6, 14, 6, 24)
    level.floor(2.4, 24, 5.6, 32)
    level.floor(-4, 32, 10, 42)
    level.floor(-2.6, 42, 0.6, 50)
    level.floor(-12, 50, 12, 66)
    level.pit(-16, 6, 16, 14)
    level.pit(-16, 24, 16, 32)
    level.pit(-16, 42, 16, 50)
    level.player(0, -4)
    level.gun(2, 0, 20)
    level.gun(2, 6, 38)
    level.cover(0, 56, 6)
    level.gun(2, -6, 60)
    level.gun(2, 6, 62)
    level.gun(2, 0, 63)
    level.spider(0, 37)
    level.spider(-8, 56)
    level.emitter(-9, 63)
    level.finish(9, 62, 4, 4)
    return level


def level_11():
    """Toxic maze: hedges and acid lanes, zombies of the riot hiding in the turns."""
    level = Level(11, "FogMedium", ground="Grass")
    level.yard(-24, -12, 24, 52)
    level.player(-18, -1)
    hedges = ((-24, 4, 12, 4), (-12, 18, 24, 18), (-24, 32, 12, 32), (0, 4, 0, -4),
              (12, 32, 12, 40))
    for hedge in hedges:
        level.wall(*hedge, height=2.6, material="Levels/Hedge")
    level.acid(18, 4, 10, 6)
    level.acid(-18, 18, 10, 6)
    level.acid(18, 32, 10, 6)
    level.gun(2, 10, -2)
    level.gun(2, 14, 10)
    level.gun(2, -12, 24)
    level.gun(2, 4, 26)
    level.gun(2, -16, 44)
    level.zombie(-20, 12)
    level.zombie(20, 24)
    level.zombie(-6, 38)
    level.melee(8, 44)
    level.emitter(20, 48, "Zombie")
    level.health(-20, 10)
    level.finish(0, 47, 6, 4)
    return level


def level_12():
    """Courtyard siege: a fortified square full of prisoners; nothing is won until it is clear."""
    level = Level(12, "Default", ground="Sand")
    level.yard(-26, -20, 26, 30)
    level.player(0, -9)
    level.container(-14, 0, 0, "Red")
    level.container(14, 0, 0, "Blue")
    level.container(0, 14, 90, "Orange")
    for x, z in ((-8, 6), (8, 6), (-18, 18), (18, 18), (0, 24)):
        level.cover(x, z)
    level.crate(-22, 24, 2)
    level.crate(22, -14, 2)
    for x, z in ((-20, 8), (-8, 12), (6, 20), (16, 10), (20, 24), (-14, 24), (0, 4),
                 (-4, 20)):
        level.gun(2, x, z)
    level.melee(-10, 22)
    level.melee(12, 24)
    level.spider(0, 26)
    level.health(-23, -16)
    level.health(23, 6)
    level.weapon(10, -16)
    return level


def level_13():
    """The long bridge: one walkway a hundred units long over an acid lake, hatches at both
    ends; the far end shows only through the haze."""
    level = Level(13, "FogFar", ground="Asphalt")
    level.yard(-20, -12, 20, 120)
    level.player(0, -1)
    level.acid(-11.5, 56, 17, 104)
    level.acid(11.5, 56, 17, 104)
    for z in (14, 36, 58, 80):
        level.cover(0, z, 2)
    level.gun(2, 0, 24)
    level.gun(2, 1, 46)
    level.gun(2, -1, 70)
    level.gun(2, 0, 92)
    level.gun(2, -10, 110)
    level.gun(2, 10, 112)
    level.gun(1, -14, 0, 90)
    level.spider(0, 50)
    level.spider(0, 100)
    level.zombie(-2, 30)
    level.zombie(2, 76)
    level.emitter(-16, 116, "Spider")
    level.emitter(16, -8, "Zombie")
    level.health(-16, -8)
    level.health(0, 62)
    level.finish(0, 114, 6, 4)
    return level


def level_14():
    """The fortress: an acid moat, a gate opened from the outside, a full guard inside."""
    level = Level(14, "Default", ground="Grass")
    level.floor(-28, -16, 28, 56)
    for wall in ((-28, -16, 28, -16), (-28, 56, 28, 56), (-28, -16, -28, 56),
                 (28, -16, 28, 56)):
        level.wall(*wall)
    # The keep: brick walls with the gate in the south side.
    for wall in ((-16, 24, -2.5, 24), (2.5, 24, 16, 24), (-16, 24, -16, 50),
                 (16, 24, 16, 50), (-16, 50, 16, 50)):
        level.wall(*wall, height=4, material="Levels/Brick")
    level.acid(0, 18, 36, 4)
    level.player(0, -5)
    level.gate(0, 24, 4, button=(22, 10))
    level.crate(-20, 4, 2)
    level.cover(-8, 6)
    level.cover(8, 6)
    for x, z in ((-10, 12), (12, 14), (-20, 30)):
        level.gun(2, x, z)
    for x, z in ((-10, 32), (10, 32), (-6, 42), (6, 44), (0, 36)):
        level.gun(2, x, z)
    level.gun(1, -22, -10, 45)
    level.melee(-12, 38)
    level.melee(12, 40)
    level.melee(0, 30)
    level.spider(-10, 46)
    level.spider(10, 46)
    level.zombie(-20, 12)
    level.zombie(20, 2)
    level.emitter(24, 52)
    level.health(-24, -12)
    level.weapon(-24, 20)
    level.finish(0, 46)
    return level


def level_15():
    """The final riot: the whole yard is up; both sides, three hatches, acid, a pit and a
    gate before the way out."""
    level = Level(15, "FogMedium", sun=(20, 140), sun_color=(1, 0.55, 0.4))
    level.floor(-30, -16, 30, 40)
    level.floor(-1.6, 40, 1.6, 50)
    level.floor(-18, 50, 18, 74)
    level.pit(-34, 40, 34, 50)
    for wall in ((-30, -16, 30, -16), (-30, -16, -30, 40), (30, -16, 30, 40),
                 (-18, 74, 18, 74), (-18, 50, -18, 74), (18, 50, 18, 74),
                 (-18, 62, -2.5, 62), (2.5, 62, 18, 62)):
        level.wall(*wall)
    level.player(0, -5)
    level.gate(0, 62, 4, button=(14, 56))
    level.container(-16, 10, 90, "Red")
    level.container(16, 10, 90, "Blue")
    level.container(0, 26, 0, "Green")
    level.acid(-20, 28, 12, 8)
    level.acid(20, 28, 12, 8)
    level.cover(-6, 0)
    level.cover(6, 0)
    for x, z in ((-24, 16), (-10, 20), (-22, 34), (-6, 34)):
        level.gun(1, x, z)
    for x, z in ((24, 16), (10, 20), (22, 34), (6, 34), (-10, 56), (10, 54)):
        level.gun(2, x, z)
    for x, z in ((-8, 68), (8, 68), (0, 70)):
        level.gun(2, x, z)
    level.zombie(-14, 4)
    level.zombie(14, 4)
    level.zombie(-24, 24)
    level.zombie(24, 24)
    level.melee(-6, 58)
    level.melee(6, 66)
    level.melee(0, 54)
    level.spider(-12, 66)
    level.spider(12, 60)
    level.emitter(-26, 36, "Zombie")
    level.emitter(26, 36, "Melee")
    level.emitter(-14, 70, "Spider")
    level.health(-26, -12)
    level.health(26, -12)
    level.weapon(-26, 0)
    level.finish(12, 69)
    return level


LEVELS = [level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9,
          level_10, level_11, level_12, level_13, level_14, level_15]


def main():
    write_materials()
    write_clips()
    write_json("Scenes/GameLevels.json", host_scene())
    for build in LEVELS:
        level = build()
        write_json(f"Scenes/Level{level.number}.json", level.document())


if __name__ == "__main__":
    main()
