#!/usr/bin/env python3
"""Builds the main menu and the side selection as content.

Writes, deterministically:
  assets/Scenes/Menu.json            the main menu: panels, level list, the menu stickman, the
                                     privacy banner and panel, the review prompt's schedule
  assets/Scenes/SelectTeam.json      the side selection over a small yard diorama, under the
                                     privacy start dialog
  assets/Animations/Menu/*.json      the menu's little animations
  assets/Materials/Menu/*.json       the menu's surfaces
  assets/Images/Menu/*.png, assets/Images/Stickman/Blink*.png

    python3 tools/content/menus.py

The layout is described in docs/menus.md. Both scenes are built on the survival generator's
building blocks, so buttons and texts look the same everywhere.
"""

import math

import enemies
import stickman
import survival
import survival_images as images
from services import privacy_canvas
from settings_panel import settings_panel
from survival import (BLUE, GOLD, LAYER_UI, RED, WHITE, Builder, call, image, label, rect, ref,
                      stretch, text_object, write_json)

MUSIC = "Audio/Music"
LEVEL_COUNT = 15
GREEN = [0.2, 0.7, 0.35, 1]
STEEL = [0.42, 0.5, 0.6, 1]
NIGHT = [0.05, 0.07, 0.12]
DIM_TEXT = [0.78, 0.8, 0.86, 1]

MATERIALS = {
    # Hazard stripes that crawl sideways behind the menu stickman.
    "Stripes": {"color": [0.95, 0.75, 0.15, 1], "texture": "Images/Menu/Stripes.png",
                "scale": [8, 1], "lit": False},
    "Backdrop": {"color": [0.1, 0.12, 0.18, 1], "lit": False},
    "Beam": {"color": [0.16, 0.15, 0.11, 1], "blend": "Additive", "lit": False},
    "Cloud": {"color": [0.85, 0.88, 0.95, 0.85], "blend": "Transparent", "lit": False},
    "Yard": {"color": [0.6, 0.6, 0.58, 1], "texture": "Images/Arena/Concrete.png",
             "scale": [6, 6]},
}

CLIPS = {
    # The main panel pops in whenever it is shown.
    "PanelMain": {"length": 0.35, "curves": [{"path": "", "scale": survival.scale_keys(
        [(0, 0.86), (0.2, 1.03), (0.35, 1)])}]},
    # The title shrugs off a tap.
    "TitleStill": {"length": 0.1, "curves": [{"path": "", "scale": survival.scale_keys([(0, 1)])}]},
    "TitleWobble": {"length": 0.5, "curves": [{"path": "", "scale": survival.scale_keys(
        [(0, 1), (0.1, 1.12), (0.22, 0.94), (0.34, 1.04), (0.5, 1)])}]},
}


# --- Shared pieces ----------------------------------------------------------------------------

def camera(b, name, position, target, active=True):
    """A camera tagged as the main one, looking from `position` at `target`."""
    dx, dy, dz = (t - p for t, p in zip(target, position))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return b.obj(name, [b.comp("Camera", fieldOfView=50, backgroundColor=NIGHT)],
                 position=position, rotation=(pitch, yaw, 0), tag="MainCamera", active=active)


def decor(b, name, material, position, scale, rotation=None, mesh="Box", extra=()):
    return b.obj(name, [b.comp("MeshRenderer", mesh=mesh, material=material), *extra],
                 position=position, rotation=rotation, scale=scale)


def button(b, name, text, size, anchor, offset, color, bindings, font=32, pivot=None,
           picture="Pill", subtitle=None):
    """A coloured button with a centred caption (and a smaller line under it)."""
    children = [b.obj("Label", [stretch(b) if subtitle is None else
                                rect(b, (0.5, 0.5), (size[0], size[1] * 0.5), (0, -size[1] * 0.12)),
                                label(b, text, font, WHITE)])]
    if subtitle is not None:
        children.append(b.obj("Subtitle", [rect(b, (0.5, 0.5), (size[0], 30), (0, size[1] * 0.26)),
                                           label(b, subtitle, 20, [1, 1, 1, 0.8])]))
    return b.obj(name, [rect(b, anchor, size, offset, pivot), image(b, color, picture),
                        b.comp("UiButton", onClick=bindings)], children)


def dressed_stickman(b, name, team, position, yaw, weapon="None", clip=None, blink=True):
    """A stickman of the side `team` for a diorama: holding `weapon`, playing `clip`, blinking."""
    body = stickman.build_body(b.ids, name, team=team)
    root = body.root
    root["position"] = list(position)
    root["rotation"] = [0, yaw, 0]
    pose = stickman.ARMS_PREFIX + stickman.WEAPON_POSES[weapon]
    for holder, chosen in (("WeaponGroups", weapon), ("ArmGroups", pose)):
        groups = next(child for child in root["children"] if child["name"] == holder)
        for group in groups["children"]:
            group["components"][0]["_onByDefault"] = group["name"] == chosen
    if clip is not None:
        skeleton = next(child for child in root["children"] if child["name"] == "Body")
        skeleton["components"][0]["defaultClip"] = clip
    if blink:
        stickman.add_blinking_eyes(body, stickman.EYELID_COLOURS[team])
    return body


# --- The main menu ----------------------------------------------------------------------------

class MainMenu:
    """The canvas of "Menu" and its controller; the menu stickman stands at the right."""

    GRID_COLUMNS = 5
    CELL = (150, 124)
    GAP = (26, 26)
    VIEW = (920, 372)

    def __init__(self, b):
        self.b = b
        self.controller = {"id": b.ids.next()}

    def target(self, method, arg=None):
        return call(self.controller, "MainMenuController", method, arg)

    def main_panel(self):
        b = self.b
        self.settings = settings_panel(b)
        motion = survival.animator(b, [{"name": "PanelMain", "clip": "Animations/Menu/PanelMain"}],
                                   [], "PanelMain")
        # Bottom right: the bottom left holds the privacy banner, the column above it the buttons.
        version_text = b.obj("VersionText", [rect(b, (1, 1), (420, 30), (-48, -26), pivot=(1, 1)),
                                              label(b, "", 20, DIM_TEXT, "MiddleRight")])
        self.version_label = version_text["components"][1]
        column = (0, 0.5)
        panel = b.obj("PanelMain", [stretch(b), motion], [
            button(b, "ButtonSurvival", "SURVIVAL", (400, 88), column, (70, -40), GREEN,
                   [self.target("OnButtonSurvival")], font=38, pivot=(0, 0.5),
                   subtitle="play your last side"),
            button(b, "ButtonSelectTeam", "CHOOSE SIDE", (400, 88), column, (70, 64),
                   [0.22, 0.42, 0.85, 1], [self.target("OnButtonSelectTeam")], font=38,
                   pivot=(0, 0.5), subtitle="prisoners, SWAT or special"),
            button(b, "ButtonLevels", "LEVELS", (400, 88), column, (70, 168),
                   [0.88, 0.45, 0.14, 1], [self.target("OnButtonLevels")], font=38,
                   pivot=(0, 0.5), subtitle=f"{LEVEL_COUNT} hand-built levels"),
            button(b, "ButtonSettings", "SETTINGS", (400, 64), column, (70, 260), STEEL,
                   [call(self.settings, "SettingsPanel", "Open")], font=32, pivot=(0, 0.5)),
            self.title(),
            text_object(b, "Tagline", "Two sides. One yard. No rules.", 28, (640, 40),
                        anchor=(0, 0), offset=(72, 178), pivot=(0, 0), color=DIM_TEXT,
                        align="MiddleLeft"),
            button(b, "ButtonVersion", "VERSION", (150, 40), (1, 1), (-48, -64),
                   [1, 1, 1, 0.14], [self.target("OnButtonVersion")], font=20, pivot=(1, 1)),
            version_text])
        return panel, motion

    def title(self):
        """The game's name; tapping it makes it wobble (AnimationActivator's toggle trigger).
        Not a stop for the arrow keys: it only plays."""
        b = self.b
        entry = text_object(b, "Title", "RIOT YARD", 104, (640, 130), anchor=(0, 0),
                            offset=(64, 54), pivot=(0, 0), color=GOLD, align="MiddleLeft")
        states = [{"name": "Still", "clip": "Animations/Menu/TitleStill"},
                  {"name": "Wobble", "clip": "Animations/Menu/TitleWobble"}]
        transitions = [{"from": "Still", "to": "Wobble", "trigger": "ClickTrigger"},
                       {"from": "Wobble", "to": "Still", "exitTime": 1}]
        entry["components"] += [
            survival.animator(b, states, transitions, "Still"), b.comp("AnimationActivator"),
            b.comp("UiButton", navigable=False, pressedTint=[1, 1, 1, 1],
                   onClick=[call(entry, "AnimationActivator", "PlayToggleAnimation")])]
        return entry

    def level_button(self, level, column, row):
        b = self.b
        x = column * (self.CELL[0] + self.GAP[0]) + self.GAP[0]
        y = row * (self.CELL[1] + self.GAP[1]) + self.GAP[1]
        entry = b.obj(f"Level{level}", [
            rect(b, (0, 0), self.CELL, (x, y), pivot=(0, 0)),
            image(b, [0.3, 0.55, 0.95, 1], "Panel"),
            b.comp("UiButton", onClick=[self.target("OnButtonLoadLevel", level)]),
            b.comp("LevelButton", _levelIndex=level)], [
            b.obj("Number", [rect(b, (0.5, 0.5), (self.CELL[0], 70), (0, -10)),
                             label(b, str(level), 56, WHITE)]),
            b.obj("Caption", [rect(b, (0.5, 1), (self.CELL[0], 30), (0, -12), pivot=(0.5, 1)),
                              label(b, "LEVEL", 18, [1, 1, 1, 0.85])])])
        return entry

    def levels_panel(self):
        b = self.b
        rows = math.ceil(LEVEL_COUNT / self.GRID_COLUMNS)
        buttons = [self.level_button(level, (level - 1) % self.GRID_COLUMNS,
                                     (level - 1) // self.GRID_COLUMNS)
                   for level in range(1, LEVEL_COUNT + 1)]
        content_size = (self.VIEW[0], rows * (self.CELL[1] + self.GAP[1]) + self.GAP[1] + 60)
        content = b.obj("Content", [rect(b, (0, 0), content_size, (0, 0), pivot=(0, 0))],
                        buttons)
        middle = b.obj("MiddleScreenPos", [rect(b, (0.5, 0.5), (10, 10))])
        scroll = b.comp("UiScrollView", content=ref(content), vertical=True, horizontal=False)
        view = b.obj("LevelList", [rect(b, (0.5, 0.5), self.VIEW, (0, 30)),
                                   image(b, [0, 0, 0, 0.35], "Panel"), scroll],
                     [content, middle])
        panel = b.obj("PanelLevels", [stretch(b)], [
            b.obj("Dim", [stretch(b), image(b, [0.02, 0.03, 0.06, 0.55], raycast=False)]),
            text_object(b, "Title", "LEVELS", 64, (600, 90), anchor=(0.5, 0), offset=(0, 30),
                        pivot=(0.5, 0)),
            view,
            button(b, "ButtonBack", "BACK", (220, 64), (0.5, 1), (0, -28),
                   [1, 1, 1, 0.18], [self.target("SetUIMainMenu")], font=28, pivot=(0.5, 1))],
            active=False)
        return panel, scroll, middle, buttons

    def loading_panel(self):
        b = self.b
        return b.obj("PanelLoading", [stretch(b)], [
            b.obj("Cover", [stretch(b), image(b, [0.02, 0.02, 0.04, 0.92])]),
            text_object(b, "Text", "LOADING...", 56, (600, 90))], active=False)

    def build(self):
        b = self.b
        main, motion = self.main_panel()
        levels, scroll, middle, buttons = self.levels_panel()
        loading = self.loading_panel()
        canvas = b.obj("Canvas", [b.comp("UiCanvas", referenceResolution=[1280, 720],
                                         matchWidthOrHeight=0.5)],
                       [main, levels, loading, self.settings], layer=LAYER_UI)
        figure = dressed_stickman(b, "MenuStickman", 2, (2.15, 1.2, 0), 205)
        menu = b.comp("MainMenuController", _mainMenuUI=ref(main), _levelsUI=ref(levels),
                      _loadingUI=ref(loading), _mainMenuAnimator=ref(motion),
                      _scrollRect=ref(scroll), _weaponsView=ref({"id": figure.weapons_view}),
                      _middleScreenPos=ref(middle), _buttons=[ref(x) for x in buttons],
                      _textVersion=ref(self.version_label))
        controller = {"id": self.controller["id"], "name": "MainMenuController",
                      "components": [menu], "children": []}
        privacy, _ = privacy_canvas(b, start_dialog=False)
        review = b.obj("Review", [b.comp("Review")])
        ads = b.obj("Ads", [b.comp("InterstitialIntegration")])
        return [controller, canvas, privacy, review, ads, figure.root, *self.stage()]

    def stage(self):
        """What stands behind the menu stickman: a platform, a wall with crawling hazard
        stripes and two searchlights sweeping the night."""
        b = self.b
        stripes = "Menu/Stripes"
        beams = []
        for name, x, speed in (("SearchlightLeft", 3.5, 24), ("SearchlightRight", 9.5, -31)):
            beam = decor(b, "Beam", "Menu/Beam", (0, 9, 0), (0.9, 18, 0.9), mesh="Cylinder",
                         extra=[b.comp("SetSortingOrder", _setSortingOrderLayer=1)])
            pivot = b.obj(name, [b.comp("Rotate", _vector=[0, speed, 0])],
                          [b.obj("Tilt", [], [beam], rotation=(0, 0, 28))],
                          position=(x, 0, 7))
            beams.append(pivot)
        return [
            camera(b, "Camera", (0, 2.2, -6.5), (0.2, 1.5, 0)),
            b.obj("Sun", [b.comp("Light", color=[1, 0.95, 0.88], intensity=1.15)],
                  rotation=(38, -25, 0)),
            decor(b, "Platform", "Arena/Platform", (2.15, -0.05, 0), (3.2, 0.1, 3.2),
                  mesh="Cylinder"),
            decor(b, "Wall", "Menu/Backdrop", (0, 3, 8), (40, 14, 1), mesh="Quad"),
            decor(b, "StripesBand", stripes, (0, 0.6, 7.9), (40, 1.2, 1), mesh="Quad",
                  extra=[b.comp("AnimatedUVs", uvAnimationRate=[0.25, 0], _material=stripes)]),
            *beams]


# --- The side selection -----------------------------------------------------------------------

class SideSelection:
    """The canvas of "SelectTeam", its controller and the yard diorama its cameras cut between."""

    def __init__(self, b):
        self.b = b
        self.controller = {"id": b.ids.next()}

    def target(self, method):
        return call(self.controller, "SelectTeamController", method)

    def special_button(self, kind, name, caption, x, color, play_label):
        b = self.b
        fade = b.comp("UiFadeGroup", alpha=1)
        action = label(b, play_label, 22, [1, 1, 1, 0.9])
        entry = b.obj(name, [rect(b, (0.5, 1), (230, 104), (x, -26), pivot=(0.5, 1)),
                             image(b, color, "Pill"), fade], [
            b.obj("Icon", [rect(b, (0, 0.5), (64, 64), (16, 0), pivot=(0, 0.5)),
                           image(b, WHITE, "Stickman", raycast=False)]),
            b.obj("Caption", [rect(b, (0, 0.5), (150, 40), (74, -14), pivot=(0, 0.5)),
                              label(b, caption, 28, WHITE, "MiddleLeft")]),
            b.obj("Play", [rect(b, (0, 0.5), (150, 30), (76, 20), pivot=(0, 0.5)), action])])
        entry["components"].append(b.comp("UiButton", onClick=[call(entry, kind, "OnPress")]))
        entry["components"].append(b.comp(kind, _canvasGroup=ref(fade), _label=ref(action)))
        return entry

    def canvas(self):
        b = self.b
        cover = b.obj("BlackLoading", [stretch(b), image(b, [0, 0, 0, 1])],
                      [text_object(b, "Text", "LOADING...", 48, (600, 80), shadow=False)],
                      active=False)
        self.cover = cover
        specials = [
            self.special_button("ZombieModeButton", "ButtonZombie", "ZOMBIE", -250,
                                [0.25, 0.55, 0.2, 0.95], ""),
            self.special_button("RobotModeButton", "ButtonRobot", "ROBOT", 0,
                                [0.4, 0.46, 0.55, 0.95], "Play!"),
            self.special_button("SuperheroModeButton", "ButtonSuperhero", "HERO", 250,
                                [0.8, 0.2, 0.35, 0.95], "Play!"),
        ]
        return b.obj("Canvas", [b.comp("UiCanvas", referenceResolution=[1280, 720],
                                       matchWidthOrHeight=0.5)], [
            b.obj("Shade", [rect(b, (0.5, 1), (1400, 380), (0, 0), pivot=(0.5, 1)),
                            b.comp("UiImage", color=[0.02, 0.03, 0.06, 0.8],
                                   picture="Images/Menu/Shade.png", raycastTarget=False)]),
            text_object(b, "Title", "CHOOSE YOUR SIDE", 60, (900, 90), anchor=(0.5, 0),
                        offset=(0, 22), pivot=(0.5, 0)),
            button(b, "ButtonRed", "PRISONERS", (360, 116), (0.5, 1), (-200, -170),
                   [RED[0] * 0.9, RED[1], RED[2], 0.95], [self.target("OnButtonRed")], font=44,
                   pivot=(0.5, 1), subtitle="the red team"),
            button(b, "ButtonBlue", "SWAT", (360, 116), (0.5, 1), (200, -170),
                   [BLUE[0], BLUE[1] * 0.8, BLUE[2] * 0.9, 0.95], [self.target("OnButtonBlue")],
                   font=44, pivot=(0.5, 1), subtitle="the blue team"),
            text_object(b, "SpecialCaption", "OR PLAY A SPECIAL CHARACTER", 22, (600, 30),
                        anchor=(0.5, 1), offset=(0, -136), pivot=(0.5, 1), color=DIM_TEXT),
            *specials,
            button(b, "ButtonBack", "BACK", (150, 54), (0, 0), (24, 24), [1, 1, 1, 0.18],
                   [self.target("OnButtonBack")], font=26, pivot=(0, 0)),
            cover], layer=LAYER_UI)

    def yard(self):
        """A corner of the prison yard where both sides face off, inactive until the
        controller starts."""
        b = self.b
        figures = [
            dressed_stickman(b, "PrisonerAk", 2, (-2.2, 1.2, 1.2), 60, "Ak47",
                             "infantry_combat_idle"),
            dressed_stickman(b, "PrisonerPistol", 2, (-3.4, 1.2, -0.6), 75, "Pistol1"),
            dressed_stickman(b, "SwatM16", 1, (2.4, 1.2, 1.0), -65, "M16",
                             "infantry_combat_idle"),
            dressed_stickman(b, "SwatShotgun", 1, (3.3, 1.2, -0.9), -80, "Shotgun",
                             "infantry_combat_idle"),
            dressed_stickman(b, "Zombie", 0, (0.2, 1.2, 4.2), 180, blink=False),
        ]
        zombie = figures[-1].root
        groan = b.comp("AudioSource", playOnAwake=False, volume=0.35)
        zombie["components"] += [groan, b.comp("ZombieIdleSounds", _audioSource=ref(groan),
                                               _clips=["Sounds/ZombieGroan.wav"])]
        swat = figures[2].root
        bubble, _ = enemies._speech_bubble(b.ids)
        # Always up, without the enemies' pop-up animation.
        bubble["components"] = [c for c in bubble["components"] if c["type"] == "Billboard"]
        bubble["children"][0]["scale"] = 1
        swat["children"].append(bubble)
        runner = dressed_stickman(b, "Runner", 2, (3.5, 0, 0), 0, "Pistol2", "handgun_combat_run")
        runner.root["position"] = [3.5, 1.2, 0]
        lap = b.obj("RunnerLap", [b.comp("Rotate", _vector=[0, -70, 0])], [runner.root],
                    position=(0, 0, 1))
        shout = b.comp("AudioSource", playOnAwake=False, volume=0.4)
        props = [
            decor(b, "Ground", "Menu/Yard", (0, 0, 0), (3, 1, 3), mesh="Plane"),
            decor(b, "Crate", "Arena/Crate", (-1.6, 0.5, -2.2), (1, 1, 1), (0, 20, 0)),
            decor(b, "Crate2", "Arena/Crate", (-1.1, 0.4, -3.2), (0.8, 0.8, 0.8), (0, -15, 0)),
            decor(b, "Barrier", "Arena/Barrier", (0, 0.5, 0.2), (2.6, 1, 0.3), (0, 90, 0)),
            decor(b, "ContainerRed", "Arena/ContainerRed", (-6.5, 1.3, 4), (2.6, 2.6, 6)),
            decor(b, "ContainerBlue", "Arena/ContainerBlue", (6.5, 1.3, 4.5), (2.6, 2.6, 6)),
            decor(b, "Tower", "Arena/Tower", (0, 3, 9), (2, 6, 2)),
            b.obj("Clouds", [b.comp("MoveTransform", _direction=[0.6, 0, 0], _space="World")], [
                decor(b, "Cloud", "Menu/Cloud", (-8, 14, 18), (7, 1.6, 3), mesh="Sphere"),
                decor(b, "Cloud2", "Menu/Cloud", (6, 16, 22), (9, 2, 4), mesh="Sphere")]),
            b.obj("Shouts", [shout, b.comp("PlayRandomSound", _audioSource=ref(shout),
                                           _clips=["Sounds/Punch.wav", "Sounds/Hurt.wav"])]),
        ]
        return b.obj("Yard", [], [*props, lap, *(f.root for f in figures)], active=False)

    def build(self):
        b = self.b
        canvas = self.canvas()
        yard = self.yard()
        cameras = [
            camera(b, "CameraWide", (0, 5.5, -11), (0, 1, 1.5)),
            camera(b, "CameraRed", (-7, 2.6, -4.5), (0, 1.4, 1), active=False),
            camera(b, "CameraBlue", (7.5, 3, -4), (0, 1.2, 1.5), active=False),
        ]
        select = b.comp("SelectTeamController", _cameras=[ref(c) for c in cameras],
                        _blackLoadingUI=ref(self.cover), _level=ref(yard), _musicPrefab=MUSIC)
        controller = {"id": self.controller["id"], "name": "SelectTeamController",
                      "components": [select], "children": []}
        sun = b.obj("Sun", [b.comp("Light", color=[1, 0.96, 0.88], intensity=1.1)],
                    rotation=(50, -30, 0))
        # A new player accepts the privacy start dialog before the side buttons show.
        privacy, _ = privacy_canvas(b, select_team=canvas, banner_corner=(1, 1))
        return [controller, canvas, privacy, yard, *cameras, sun]


SCENE_SETTINGS = {"render": {"ambient": [0.42, 0.44, 0.52],
                             "fog": {"enabled": True, "mode": "Linear", "color": NIGHT,
                                     "start": 25, "end": 70}}}


# --- Pictures ---------------------------------------------------------------------------------

def stripe_rows(size=64):
    """Diagonal hazard stripes: white and near-black bands, tinted by the material."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            shade = 255 if ((px + py) // (size // 4)) % 2 == 0 else 34
            row.extend((shade, shade, shade, 255))
        rows.append(row)
    return rows


def shade_rows(height=64):
    """A vertical fade from clear at the top to solid at the bottom, tinted by the image."""
    rows = []
    for py in range(height):
        alpha = round(255 * min(1.0, (py + 0.5) / height * 1.6) ** 1.5)
        rows.append([255, 255, 255, alpha] * 4)
    return rows


def blink_frame(closed):
    """An eyelid image: lids from above and below that each cover `closed` of the eye's height
    (0.5 shuts it)."""
    reach = 2.0 * closed
    return images.union(images.box(0.0, -1.0, 1.0, reach), images.box(0.0, 1.0, 1.0, reach))


def write_pictures():
    menu = images.IMAGES / "Menu"
    menu.mkdir(parents=True, exist_ok=True)
    images.write_png(menu / "Stripes.png", 64, 64, stripe_rows())
    images.write_png(menu / "Shade.png", 4, 64, shade_rows())
    eyes = images.IMAGES / "Stickman"
    eyes.mkdir(parents=True, exist_ok=True)
    for index, closed in enumerate((0.28, 0.5, 0.28)):
        images.write_png(eyes / f"Blink{index}.png", 32, 32,
                         images.render(blink_frame(closed), 32))


def main():
    write_pictures()
    for name, material in MATERIALS.items():
        write_json(f"Materials/Menu/{name}.json", material)
    for name, clip in CLIPS.items():
        write_json(f"Animations/Menu/{name}.json", clip)
    b = Builder()
    write_json("Scenes/Menu.json", {"settings": SCENE_SETTINGS, "objects": MainMenu(b).build()})
    b = Builder()
    write_json("Scenes/SelectTeam.json",
               {"settings": SCENE_SETTINGS, "objects": SideSelection(b).build()})


if __name__ == "__main__":
    main()
