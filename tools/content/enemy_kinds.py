#!/usr/bin/env python3
"""Writes the enemies beside the gun stickmen: zombies, melee fighters, spiders with their lava
balls and the training dummy, with their ragdolls, clips and materials.

Templates (assets/Resources/...):
  Game/EnemyZombie, Game/EnemyMelee, Game/EnemySpider   what level emitters and scenes create
  Game/RagdollZombie, Game/SpiderRagdoll                 their corpses
  Game/LavaBall, Game/ExplosionLavaBall                  a spider's throw and its blast (the
                                                         robot's energy ball blasts the same)
  Game/TrainingDummy                                     a practice target with its wake zone
Clips: assets/Animations/Zombie/, Melee/, Spider/, TrainingDummy/.

Zombies and melee fighters are the shared stickman body of stickman.py, unarmed, repainted and
moved by their own clips; the spider and the dummy are built here from primitives. Run from
anywhere; the output is deterministic.
"""

from __future__ import annotations

import math
from pathlib import Path

import stickman
import stickman_clips
from stickman import Ids, add_child, add_component, make_object, mesh, ref

ASSETS = Path(__file__).resolve().parents[2] / "assets"

ENEMY_LAYER = 9
# Lava balls and blasts stay out of every ray: the spider's own sight line starts behind them.
IGNORE_RAYCAST_LAYER = 2
RAGDOLL_LAYER = 11

UNLIT = {"lit": False}

MATERIALS = {
    "Zombie/Skin": {"color": [0.52, 0.66, 0.38, 1]},
    "Zombie/Shirt": {"color": [0.42, 0.3, 0.22, 1]},
    "Zombie/Trousers": {"color": [0.22, 0.24, 0.33, 1]},
    "Zombie/Eye": {"color": [1.0, 0.15, 0.05, 1], **UNLIT},
    "Melee/Skin": {"color": [0.86, 0.68, 0.52, 1]},
    "Melee/Outfit": {"color": [0.12, 0.12, 0.14, 1]},
    "Melee/Bandana": {"color": [0.85, 0.45, 0.05, 1]},
    "Melee/Steel": {"color": [0.78, 0.8, 0.84, 1]},
    "Melee/Grip": {"color": [0.3, 0.17, 0.08, 1]},
    "Spider/Shell": {"color": [0.13, 0.09, 0.08, 1]},
    "Spider/Leg": {"color": [0.2, 0.13, 0.1, 1]},
    "Spider/Lava": {"color": [1.0, 0.42, 0.05, 1], **UNLIT},
    "Spider/Eye": {"color": [1.0, 0.9, 0.2, 1], **UNLIT},
    "Effects/Lava": {"color": [1.0, 0.55, 0.1, 1], **UNLIT},
    "Effects/LavaGlow": {"color": [1.0, 0.35, 0.05, 0.5], "blend": "Additive", **UNLIT},
    "Dummy/Straw": {"color": [0.86, 0.72, 0.38, 1]},
    "Dummy/Wood": {"color": [0.45, 0.3, 0.15, 1]},
    "Dummy/Target": {"color": [0.9, 0.12, 0.1, 1]},
    "Dummy/White": {"color": [0.95, 0.95, 0.92, 1]},
}


def _paint(obj: dict, choose, path: str = "") -> None:
    """Gives every mesh below `obj` the material `choose(path of names)` returns, if any."""
    path = f"{path}/{obj['name']}"
    for component in obj["components"]:
        if component["type"] == "MeshRenderer":
            material = choose(path)
            if material is not None:
                component["material"] = material
    for child in obj["children"]:
        _paint(child, choose, path)


def _find(obj: dict, name: str):
    """The first object named `name` at or below `obj`, depth first; None when there is none."""
    if obj["name"] == name:
        return obj
    for child in obj["children"]:
        found = _find(child, name)
        if found is not None:
            return found
    return None


def _body_material(skin: str, shirt: str, trousers: str):
    def choose(path: str):
        if "Eye" in path:
            return None
        if "Arm" in path or "Hand" in path or "Head" in path:
            return skin
        if "Leg" in path or "Foot" in path or "Pelvis" in path:
            return trousers
        return shirt
    return choose


def _agent(body: stickman.Body, root: dict, speed: float, radius: float) -> int:
    # The offset is for size 1; the enemy scales it with its body.
    return body.add_component(root, "NavMeshAgent", speed=speed, acceleration=30,
                              angularSpeed=540, radius=radius, height=stickman.CONTROLLER_HEIGHT,
                              baseOffset=stickman.PIVOT_HEIGHT, stoppingDistance=0.5)


def _clip_player(obj: dict, folder: str, names, default: str) -> None:
    for component in obj["components"]:
        if component["type"] == "ClipPlayer":
            component["clips"] = [{"name": n, "clip": f"Animations/{folder}/{n}"} for n in names]
            component["defaultClip"] = default


# --- Zombie -----------------------------------------------------------------------------------

ZOMBIE_CLIPS = ["Idle", "Run", "Walk0", "Walk1", "Attack0", "Attack1"]
ZOMBIE_STRIKE_SOUNDS = ["Sounds/ZombieGroan.wav", "Sounds/Punch.wav"]


def build_zombie() -> dict:
    ids = Ids()
    body = stickman.build_body(ids, name="EnemyZombie", tag="Enemy", layer=ENEMY_LAYER, team=0,
                               weapons=False)
    root = body.root
    _paint(root, _body_material("Zombie/Skin", "Zombie/Shirt", "Zombie/Trousers"))
    _paint(_find(root, "Head"), lambda path: "Zombie/Eye" if "Eye" in path else None)
    skeleton = _find(root, "Body")
    _clip_player(skeleton, "Zombie", ZOMBIE_CLIPS, "Idle")
    blood_point = body.add_child(root, "BloodPoint", position=(0, 0.55, 0.1))
    strike = body.add_child(root, "StrikeSound")
    strike_source = body.add_component(strike, "AudioSource", playOnAwake=False, volume=0.9)
    agent = _agent(body, root, speed=2.5, radius=0.25)
    body.add_component(root, "CharacterController", radius=stickman.CONTROLLER_RADIUS,
                       height=stickman.CONTROLLER_HEIGHT)
    body.add_component(root, "EnemyStickmanZombie", Team=0, BloodType="ZombieBlood",
                       BloodPoint=ref(blood_point["id"]), _audioSourceAttack=ref(strike_source),
                       _clipsAttack=list(ZOMBIE_STRIKE_SOUNDS), _agent=ref(agent),
                       _characterAnimation=ref(body.clip_player))
    return root


def _arms_forward(lift: float, sway: float = 0.0) -> dict:
    """Both empty hands stretched ahead, the way zombies reach for the living."""
    return {"NoWeapon/LeftUpperArm": [-80 - lift + sway, 0, 8],
            "NoWeapon/RightUpperArm": [-80 - lift - sway, 0, -8],
            "NoWeapon/LeftLowerArm": [-5, 0, 0], "NoWeapon/RightLowerArm": [-5, 0, 0]}


def _shamble(length: float, stride: float, limp: float, hunch: float, arm_sway: float):
    clip = stickman_clips.ClipBuilder(length, "Loop", ["NoWeapon"])
    steps = 8
    for step in range(steps + 1):
        p = step / steps
        phase = 2 * math.pi * p
        swing = stride * math.cos(phase)
        knee_left = 8 + (stride + 10) * max(0.0, -math.sin(phase))
        knee_right = 8 + (stride + 10) * max(0.0, math.sin(phase)) * (1 - limp)
        rotations = {
            "LeftUpperLeg": [-swing, 0, 0], "RightUpperLeg": [swing * (1 - limp), 0, 4 * limp],
            "LeftLowerLeg": [knee_left, 0, 0], "RightLowerLeg": [knee_right, 0, 0],
            "Spine": [hunch, 0, 6 * limp * math.sin(phase)],
            "Chest": [6, 8 * math.sin(phase), 0],
            "Head": [14, -10 * math.sin(phase), 12 * math.sin(phase / 2)],
        }
        rotations.update(_arms_forward(0, arm_sway * math.cos(phase)))
        positions = {"Hips": [0, 0.03 * math.cos(2 * phase) - 0.03 - 0.05 * limp, 0]}
        clip.key(p * length, rotations, positions)
    return clip


def _zombie_idle():
    clip = stickman_clips.ClipBuilder(3.0, "Loop", ["NoWeapon"])
    for step in range(9):
        p = step / 8
        sway = math.sin(2 * math.pi * p)
        rotations = dict(stickman_clips._stance())
        rotations.update({"Spine": [18, 0, 4 * sway], "Chest": [6, 0, 0],
                          "Head": [16, 0, 18 * sway]})
        rotations.update(_arms_forward(-25 + 4 * sway))
        clip.key(p * 3.0, rotations, {"Hips": [0, -0.04, 0]})
    return clip


def _zombie_claw():
    """Both arms raised high and brought down onto the victim."""
    length = 0.6
    clip = stickman_clips.ClipBuilder(length, "Once", ["NoWeapon"])
    for time, lift, lean in ((0.0, 0, 15), (0.2, 70, 5), (0.35, -20, 30), (length, 0, 15)):
        rotations = dict(stickman_clips._stance())
        rotations.update({"Spine": [lean, 0, 0], "Head": [10, 0, 0]})
        rotations.update(_arms_forward(lift))
        clip.key(time, rotations, {"Hips": [0, -0.04, 0]})
    return clip


def _zombie_bite():
    """A lunge with the head first, arms grabbing."""
    length = 0.5
    clip = stickman_clips.ClipBuilder(length, "Once", ["NoWeapon"])
    for time, amount in ((0.0, 0.0), (0.2, 1.0), (length, 0.0)):
        rotations = {"LeftUpperLeg": [-5 - 25 * amount, 0, -3], "RightUpperLeg": [4, 0, 3],
                     "LeftLowerLeg": [6 + 30 * amount, 0, 0], "RightLowerLeg": [4, 0, 0],
                     "Spine": [15 + 25 * amount, 0, 0], "Chest": [6, 0, 0],
                     "Head": [10 - 30 * amount, 0, 0]}
        rotations.update(_arms_forward(-10 * amount, 25 * amount))
        clip.key(time, rotations, {"Hips": [0, -0.04 - 0.1 * amount, 0.1 * amount]})
    return clip


def zombie_clips() -> dict:
    return {
        "Idle": _zombie_idle(),
        "Walk0": _shamble(1.3, 22, 0.0, 20, 6),
        "Walk1": _shamble(1.5, 18, 0.6, 24, 3),
        "Run": _shamble(0.7, 38, 0.0, 28, 14),
        "Attack0": _zombie_claw(),
        "Attack1": _zombie_bite(),
    }


def build_zombie_ragdoll() -> dict:
    root = stickman.build_ragdoll(Ids(), name="RagdollZombie", team=0, lifetime=15.0)
    _paint(root, _body_material("Zombie/Skin", "Zombie/Shirt", "Zombie/Trousers"))
    _drop_team_colours(root)
    return root


def _drop_team_colours(root: dict) -> None:
    """Corpses in their own colours need no team painter."""
    root["components"] = [c for c in root["components"] if c["type"] != "TeamMaterialSetter"]


# --- Melee stickman ---------------------------------------------------------------------------

MELEE_CLIPS = ["Idle", "Run", "Attack"]
# Hand weapons as (name, parts); parts are (shape, material, position, rotation, scale) in the
# hand's axes, the blade or head pointing along -Y (down the forearm, out of the fist).
MELEE_WEAPONS = [
    ("Bat", [("Grip", "Cylinder", "Melee/Grip", (0, -0.05, 0), (0, 0, 0), (0.06, 0.12, 0.06)),
             ("Barrel", "Cylinder", "Dummy/Wood", (0, -0.5, 0), (0, 0, 0), (0.11, 0.38, 0.11))]),
    ("Machete", [("Grip", "Cylinder", "Melee/Grip", (0, -0.05, 0), (0, 0, 0), (0.06, 0.1, 0.06)),
                 ("Blade", "Box", "Melee/Steel", (0, -0.5, 0.04), (0, 0, 0),
                  (0.03, 0.75, 0.16))]),
    ("Axe", [("Handle", "Cylinder", "Dummy/Wood", (0, -0.35, 0), (0, 0, 0), (0.06, 0.4, 0.06)),
             ("Head", "Box", "Melee/Steel", (0, -0.68, 0.12), (0, 0, 0), (0.04, 0.22, 0.28))]),
    ("Pipe", [("Pipe", "Cylinder", "Melee/Steel", (0, -0.4, 0), (0, 0, 0), (0.07, 0.45, 0.07)),
              ("Elbow", "Cylinder", "Melee/Steel", (0, -0.82, 0.05), (90, 0, 0),
               (0.1, 0.08, 0.1))]),
]


def build_melee() -> dict:
    ids = Ids()
    body = stickman.build_body(ids, name="EnemyMelee", tag="Enemy", layer=ENEMY_LAYER, team=0,
                               weapons=False)
    root = body.root
    _paint(root, _body_material("Melee/Skin", "Melee/Outfit", "Melee/Outfit"))
    head = _find(root, "Head")
    bandana, _ = mesh(ids, "Bandana", "Cylinder", "Melee/Bandana",
                      position=(0, stickman.HEAD_SIZE * 0.72, 0), scale=(0.45, 0.05, 0.45))
    add_child(head, bandana)
    _clip_player(_find(root, "Body"), "Melee", MELEE_CLIPS, "Idle")
    hand = _find(_find(root, "ArmsNoWeapon"), "RightLowerArm")
    weapons = []
    for name, parts in MELEE_WEAPONS:
        weapon = add_child(hand, make_object(ids, name, position=(0, -stickman.LOWER_ARM, 0),
                                             rotation=(-90, 0, 0)))
        for part_name, shape, material, position, rotation, scale in parts:
            part, _ = mesh(ids, part_name, shape, material, position, rotation, scale)
            add_child(weapon, part)
        weapons.append(weapon)
    blood_point = body.add_child(root, "BloodPoint", position=(0, 0.55, 0.1))
    agent = _agent(body, root, speed=4.5, radius=0.3)
    body.add_component(root, "CharacterController", radius=stickman.CONTROLLER_RADIUS,
                       height=stickman.CONTROLLER_HEIGHT)
    body.add_component(root, "EnemyStickmanMelee", Team=0, BloodType="RedBlood",
                       BloodPoint=ref(blood_point["id"]), _agent=ref(agent),
                       _characterAnimation=ref(body.clip_player),
                       _weapons=[ref(w["id"]) for w in weapons])
    return root


def _weapon_ready(raise_degrees: float) -> dict:
    """The weapon hand up at the shoulder, the other fist guarding."""
    return {"NoWeapon/RightUpperArm": [-40 - raise_degrees, 0, -25],
            "NoWeapon/RightLowerArm": [-80, 0, 0],
            "NoWeapon/LeftUpperArm": [-35, 0, 15], "NoWeapon/LeftLowerArm": [-90, 0, 0]}


def _melee_idle():
    clip = stickman_clips.ClipBuilder(2.0, "Loop", ["NoWeapon"])
    for step in range(9):
        p = step / 8
        breath = math.sin(2 * math.pi * p)
        rotations = dict(stickman_clips._stance())
        rotations.update({"Spine": [6, 0, 0], "Chest": [-2 * breath, -10, 0],
                          "Head": [2 * breath, 10, 0]})
        rotations.update(_weapon_ready(6 * breath))
        clip.key(p * 2.0, rotations, {"Hips": [0, -0.01 * (1 - breath), 0]})
    return clip


def _melee_run():
    length = 0.6
    clip = stickman_clips.ClipBuilder(length, "Loop", ["NoWeapon"])
    for step in range(9):
        p = step / 8
        phase = 2 * math.pi * p
        swing = 40 * math.cos(phase)
        rotations = {
            "LeftUpperLeg": [-swing, 0, 0], "RightUpperLeg": [swing, 0, 0],
            "LeftLowerLeg": [10 + 65 * max(0.0, -math.sin(phase)), 0, 0],
            "RightLowerLeg": [10 + 65 * max(0.0, math.sin(phase)), 0, 0],
            "Spine": [16, 0, 0], "Chest": [0, 8 * math.cos(phase), 0],
            "Head": [-12, -8 * math.cos(phase), 0],
        }
        rotations.update(_weapon_ready(20 + 8 * math.sin(2 * phase)))
        clip.key(p * length, rotations, {"Hips": [0, 0.03 * math.cos(2 * phase) - 0.02, 0]})
    return clip


def _melee_strike():
    """An overhead blow: wind up behind the head, bring the weapon down in front."""
    length = 0.55
    clip = stickman_clips.ClipBuilder(length, "Once", ["NoWeapon"])
    for time, arm, elbow, lean in ((0.0, -60, -80, 6), (0.15, -170, -60, -8),
                                   (0.3, -45, -5, 22), (length, -60, -80, 6)):
        rotations = dict(stickman_clips._stance())
        rotations.update({"Spine": [lean, 0, 0], "Chest": [0, -10, 0], "Head": [0, 10, 0]})
        rotations.update(_weapon_ready(0))
        rotations["NoWeapon/RightUpperArm"] = [arm, 0, -20]
        rotations["NoWeapon/RightLowerArm"] = [elbow, 0, 0]
        clip.key(time, rotations)
    return clip


def melee_clips() -> dict:
    return {"Idle": _melee_idle(), "Run": _melee_run(), "Attack": _melee_strike()}


# --- Spider -----------------------------------------------------------------------------------

SPIDER_CLIPS = ["Idle", "Walk", "Shoot"]
SPIDER_PIVOT = 1.1
# Legs per side, front to back: (angle from straight ahead in degrees).
SPIDER_LEG_ANGLES = [35, 75, 110, 145]
SPIDER_THIGH = 1.3
SPIDER_SHIN = 2.1
SPIDER_THIGH_LIFT = 40
SPIDER_KNEE_BEND = 115


def _spider_leg_paths():
    paths = {}
    for side in ("Left", "Right"):
        for index in range(len(SPIDER_LEG_ANGLES)):
            leg = f"Leg{side}{index}"
            paths[leg] = f"Thorax/{leg}"
            paths[leg + "Knee"] = f"Thorax/{leg}/Knee"
    return paths


def _spider_leg_rest(side: str, index: int):
    sign = -1 if side == "Left" else 1
    # A leg bone's -Y runs along the leg: turned about Z it reaches up and out, then about Y it
    # points towards its angle from straight ahead.
    return [0, sign * (SPIDER_LEG_ANGLES[index] - 90), sign * (90 + SPIDER_THIGH_LIFT)]


def build_spider() -> dict:
    ids = Ids()
    root = make_object(ids, "EnemySpider", tag="Enemy", layer=ENEMY_LAYER)
    skeleton = add_child(root, make_object(ids, "Body"))
    clip_player = add_component(
        ids, skeleton, "ClipPlayer",
        clips=[{"name": n, "clip": f"Animations/Spider/{n}"} for n in SPIDER_CLIPS],
        defaultClip="Idle")
    thorax = add_child(skeleton, make_object(ids, "Thorax", position=(0, 0.1, 0.3)))
    for name, shape, material, position, scale in (
            ("ThoraxMesh", "Sphere", "Spider/Shell", (0, 0, 0), (1.1, 0.75, 1.2)),
            ("HeadMesh", "Sphere", "Spider/Shell", (0, 0.05, 0.75), (0.75, 0.55, 0.6)),
            ("FangLeft", "Capsule", "Spider/Lava", (-0.15, -0.25, 1.05), (0.08, 0.18, 0.08)),
            ("FangRight", "Capsule", "Spider/Lava", (0.15, -0.25, 1.05), (0.08, 0.18, 0.08))):
        part, _ = mesh(ids, name, shape, material, position, (20, 0, 0) if "Fang" in name
                       else (0, 0, 0), scale)
        add_child(thorax, part)
    for index, (x, y) in enumerate([(-0.13, 0.2), (0.13, 0.2), (-0.25, 0.12), (0.25, 0.12),
                                    (-0.07, 0.1), (0.07, 0.1)]):
        size = 0.13 if index < 2 else 0.08
        eye, _ = mesh(ids, f"Eye{index}", "Sphere", "Spider/Eye",
                      position=(x, y, 1.0 + (0.02 if index < 2 else -0.02)), scale=size)
        add_child(thorax, eye)
    abdomen = add_child(skeleton, make_object(ids, "Abdomen", position=(0, 0.45, -0.9)))
    part, _ = mesh(ids, "AbdomenMesh", "Sphere", "Spider/Shell", scale=(1.7, 1.4, 2.0))
    add_child(abdomen, part)
    for index, (y, z, w) in enumerate([(0.55, 0.2, 0.9), (0.45, -0.35, 0.8), (0.3, -0.75, 0.5)]):
        stripe, _ = mesh(ids, f"LavaStripe{index}", "Box", "Spider/Lava",
                         position=(0, y, z), rotation=(-20 - 25 * index, 0, 0),
                         scale=(w, 0.06, 0.16))
        add_child(abdomen, stripe)
    for side in ("Left", "Right"):
        sign = -1 if side == "Left" else 1
        for index in range(len(SPIDER_LEG_ANGLES)):
            leg = add_child(thorax, make_object(ids, f"Leg{side}{index}",
                                                position=(sign * 0.45, 0, 0.35 - 0.25 * index),
                                                rotation=_spider_leg_rest(side, index)))
            part, _ = mesh(ids, "ThighMesh", "Capsule", "Spider/Leg",
                           position=(0, -SPIDER_THIGH / 2, 0), scale=(0.16, SPIDER_THIGH / 2, 0.16))
            add_child(leg, part)
            knee = add_child(leg, make_object(ids, "Knee", position=(0, -SPIDER_THIGH, 0),
                                              rotation=(0, 0, -sign * SPIDER_KNEE_BEND)))
            part, _ = mesh(ids, "ShinMesh", "Capsule", "Spider/Leg",
                           position=(0, -SPIDER_SHIN / 2, 0), scale=(0.12, SPIDER_SHIN / 2, 0.12))
            add_child(knee, part)
            tip, _ = mesh(ids, "Tip", "Sphere", "Spider/Lava", position=(0, -SPIDER_SHIN, 0),
                          scale=0.13)
            add_child(knee, tip)
    lava_point = add_child(root, make_object(ids, "LavaBallPos", position=(0, 1.2, 1.8)))
    blood_point = add_child(root, make_object(ids, "BloodPoint", position=(0, 0.3, 0.5)))
    agent = add_component(ids, root, "NavMeshAgent", speed=3.5, acceleration=20,
                          angularSpeed=360, radius=1.2, height=2.0, baseOffset=SPIDER_PIVOT,
                          stoppingDistance=1.0)
    add_component(ids, root, "CharacterController", radius=SPIDER_PIVOT, height=2 * SPIDER_PIVOT)
    add_component(ids, root, "EnemySpider", Team=0, BloodType="ZombieBlood",
                  BloodPoint=ref(blood_point["id"]), _agent=ref(agent),
                  _characterAnimation=ref(clip_player), _lavaBallPos=ref(lava_point["id"]),
                  _attackDistMin=8, _attackDistMax=14)
    return root


class SpiderClip:
    """Keys the spider's legs (swing about the vertical, lift out, bend the knee) and body."""

    def __init__(self, length: float, wrap: str):
        self.length = length
        self.wrap = wrap
        self.keys = []

    def key(self, time: float, legs, thorax=(0, 0, 0), abdomen=(0, 0, 0), bob=0.0):
        self.keys.append((time, legs, thorax, abdomen, bob))

    def document(self) -> dict:
        curves = [
            {"path": "Thorax",
             "rotation": [[round(t, 4), list(th)] for t, _, th, _, _ in self.keys],
             "position": [[round(t, 4), [0, round(0.1 + b, 4), 0.3]]
                          for t, _, _, _, b in self.keys]},
            {"path": "Abdomen",
             "rotation": [[round(t, 4), list(ab)] for t, _, _, ab, _ in self.keys],
             "position": [[round(t, 4), [0, round(0.45 + b, 4), -0.9]]
                          for t, _, _, _, b in self.keys]},
        ]
        paths = _spider_leg_paths()
        for side in ("Left", "Right"):
            sign = -1 if side == "Left" else 1
            for index in range(len(SPIDER_LEG_ANGLES)):
                name = f"Leg{side}{index}"
                rest = _spider_leg_rest(side, index)
                hip, knee = [], []
                for t, legs, _, _, _ in self.keys:
                    swing, lift, bend = legs(side, index)
                    hip.append([round(t, 4), [round(rest[0], 3), round(rest[1] + sign * swing, 3),
                                              round(rest[2] + sign * lift, 3)]])
                    knee.append([round(t, 4), [0, 0, round(-sign * (SPIDER_KNEE_BEND + bend), 3)]])
                curves.append({"path": paths[name], "rotation": hip})
                curves.append({"path": paths[name + "Knee"], "rotation": knee})
        return {"length": self.length, "wrap": self.wrap, "curves": curves}


def _spider_walk():
    length = 1.0
    clip = SpiderClip(length, "Loop")
    for step in range(9):
        p = step / 8

        def legs(side, index, p=p):
            # Alternating sets of four, as spiders walk: a leg swings forward while lifted.
            group = (index + (0 if side == "Left" else 1)) % 2
            phase = 2 * math.pi * (p + 0.5 * group)
            return 18 * math.cos(phase), 14 * max(0.0, math.sin(phase)), 0.0
        clip.key(p * length, legs, bob=0.04 * math.cos(4 * math.pi * p),
                 abdomen=(4 * math.sin(2 * math.pi * p), 0, 0))
    return clip


def _spider_idle():
    length = 2.4
    clip = SpiderClip(length, "Loop")
    for step in range(9):
        p = step / 8
        breath = math.sin(2 * math.pi * p)

        def legs(side, index, breath=breath):
            return 0.0, 2 * breath, 3 * breath
        clip.key(p * length, legs, bob=0.03 * breath, abdomen=(3 * breath, 0, 0))
    return clip


def _spider_throw():
    """Rears up on the back legs and flings the ball from above its head."""
    length = 0.8
    clip = SpiderClip(length, "Once")
    for time, amount in ((0.0, 0.0), (0.3, 1.0), (0.45, 0.6), (length, 0.0)):
        def legs(side, index, amount=amount):
            front = index < 2
            return 0.0, (25 if front else -10) * amount, (-30 if front else 10) * amount
        clip.key(time, legs, thorax=(-25 * amount, 0, 0), abdomen=(15 * amount, 0, 0),
                 bob=0.35 * amount)
    return clip


def spider_clips() -> dict:
    return {"Idle": _spider_idle(), "Walk": _spider_walk(), "Shoot": _spider_throw()}


def build_spider_ragdoll() -> dict:
    """The spider's corpse: a shell and eight stiff legs on joints, falling in a heap that
    freezes once it lies still."""
    ids = Ids()
    root = make_object(ids, "SpiderRagdoll", layer=RAGDOLL_LAYER)

    def part(name, position, rotation, visual, collider, mass, parent=None, anchor=None):
        obj = add_child(root, make_object(ids, name, position, rotation, layer=RAGDOLL_LAYER))
        for shape, material, offset, scale in visual:
            piece, _ = mesh(ids, name + "Mesh", shape, material, position=offset, scale=scale)
            piece["layer"] = RAGDOLL_LAYER
            add_child(obj, piece)
        add_component(ids, obj, collider[0], **collider[1])
        # Settles and freezes like the stickmen's corpses: a heap lying still for its 15 s
        # would otherwise keep the solver busy with nine bodies and eight joints.
        body = add_component(ids, obj, "Rigidbody", mass=mass, drag=0.1, angularDrag=0.5,
                             rollingFriction=stickman.RAGDOLL_ROLLING_FRICTION,
                             freezeDelay=stickman.RAGDOLL_FREEZE_DELAY)
        if parent is not None:
            add_component(ids, obj, "CharacterJoint", connectedBody=ref(parent), anchor=anchor,
                          axis=[0, 0, 1], swingLimit=45, twistLimit=20)
        return body

    shell = part("Shell", (0, 0.3, 0), (0, 0, 0),
                 [("Sphere", "Spider/Shell", (0, 0, 0.3), (1.1, 0.75, 1.2)),
                  ("Sphere", "Spider/Shell", (0, 0.3, -0.9), (1.7, 1.4, 2.0)),
                  ("Box", "Spider/Lava", (0, 1.0, -0.7), (0.9, 0.06, 0.16))],
                 ("SphereCollider", {"radius": 0.8, "center": [0, 0.1, -0.3]}), 12.0)
    for side in ("Left", "Right"):
        sign = -1 if side == "Left" else 1
        for index, angle in enumerate(SPIDER_LEG_ANGLES):
            yaw = math.radians(angle)
            reach = 1.1
            position = (sign * (0.45 + reach * math.sin(yaw)), 0.35,
                        0.35 - 0.25 * index + reach * math.cos(yaw))
            part(f"Leg{side}{index}", position, (0, sign * angle, sign * 90),
                 [("Capsule", "Spider/Leg", (0, 0, 0), (0.14, 1.1, 0.14))],
                 ("CapsuleCollider", {"radius": 0.08, "height": 2.2}), 0.6, parent=shell,
                 anchor=[0, 1.1, 0])
    add_component(ids, root, "DestroyAfterTime", TimerMax=15)
    return root


# --- Lava ball and blast ----------------------------------------------------------------------

LAVA_BALL_RADIUS = 0.35
BLAST_RADIUS = 3.5
BLAST_LIFETIME = 2.0


def build_lava_ball() -> dict:
    ids = Ids()
    root = make_object(ids, "LavaBall", layer=IGNORE_RAYCAST_LAYER)
    add_component(ids, root, "SphereCollider", radius=LAVA_BALL_RADIUS)
    add_component(ids, root, "Rigidbody", mass=1.0, drag=0.3, angularDrag=0.5)
    add_component(ids, root, "LavaBall")
    core, _ = mesh(ids, "Core", "Sphere", "Effects/Lava", scale=LAVA_BALL_RADIUS * 2)
    add_child(root, core)
    glow, _ = mesh(ids, "Glow", "Sphere", "Effects/LavaGlow", scale=LAVA_BALL_RADIUS * 3.2)
    add_child(root, glow)
    smoke = add_child(root, make_object(ids, "Smoke", layer=IGNORE_RAYCAST_LAYER))
    add_component(ids, smoke, "ParticleEmitter", material="Effects/Particle", effect={
        "rate": 14, "burst": 0, "lifetime": [0.5, 1.0], "speed": [0.3, 0.9], "spread": 40,
        "startSize": 0.3, "endSize": 0.9, "startColor": [1.0, 0.5, 0.1, 0.8],
        "endColor": [0.2, 0.18, 0.16, 0], "gravity": -0.3, "maxParticles": 20,
        "blend": "Transparent"})
    return root


def build_explosion() -> dict:
    ids = Ids()
    root = make_object(ids, "ExplosionLavaBall", layer=IGNORE_RAYCAST_LAYER)
    add_component(ids, root, "SphereCollider", isTrigger=True, radius=BLAST_RADIUS)
    add_component(ids, root, "ExplosionDamage")
    add_component(ids, root, "ParticleEmitter", material="Effects/Particle", effect={
        "rate": 0, "burst": 70, "lifetime": [0.5, 1.1], "speed": [3.0, 9.0], "spread": 180,
        "startSize": 0.7, "endSize": 1.8, "startColor": [1.0, 0.75, 0.25, 1],
        "endColor": [0.3, 0.2, 0.15, 0], "gravity": -0.15, "maxParticles": 120,
        "blend": "Additive"})
    smoke = add_child(root, make_object(ids, "Smoke", layer=IGNORE_RAYCAST_LAYER))
    add_component(ids, smoke, "ParticleEmitter", material="Effects/Particle", effect={
        "rate": 0, "burst": 25, "lifetime": [1.0, 1.8], "speed": [0.8, 2.5], "spread": 90,
        "startSize": 1.0, "endSize": 2.6, "startColor": [0.3, 0.27, 0.25, 0.8],
        "endColor": [0.15, 0.15, 0.15, 0], "gravity": -0.4, "maxParticles": 40,
        "blend": "Transparent"})
    add_component(ids, root, "AudioSource", clip="Sounds/Explosion.wav", volume=1.0)
    add_component(ids, root, "AutoDestruct", _timerMax=BLAST_LIFETIME)
    return root


# --- Training dummy ---------------------------------------------------------------------------

DUMMY_CLIP_FOLDER = "Animations/TrainingDummy"
# The dummy lies flat until it is woken, stands for shooting, and falls back when shot down.
DUMMY_STATES = {"Down": (0.1, [(0, -88)]), "Start": (0.6, [(0, -88), (0.4, 8), (0.6, 0)]),
                "Death": (0.7, [(0, 0), (0.5, -92), (0.7, -88)])}
DUMMY_HIT_SIZE = [1.2, 2.6, 0.8]
# The wake zone lies ahead of the dummy, clear of it and above the floor, so neither wakes it.
DUMMY_ZONE_CENTRE = (0, 1.6, 8)
DUMMY_ZONE_SIZE = [12, 3, 8]


def build_training_dummy() -> dict:
    ids = Ids()
    root = make_object(ids, "TrainingDummy")
    target = add_child(root, make_object(ids, "Target", tag="Enemy", layer=ENEMY_LAYER))
    controller = {"layers": [{
        "name": "Base", "default": "Down",
        "states": [{"name": n, "clip": f"{DUMMY_CLIP_FOLDER}/{n}"} for n in DUMMY_STATES],
        "transitions": []}]}
    animator = add_component(ids, target, "Animator", controller=controller)
    hit = add_component(ids, target, "BoxCollider", enabled=False, navigationStatic=False,
                        center=[0, 1.3, 0], size=DUMMY_HIT_SIZE)
    dummy = add_component(ids, target, "TrainingEnemy", BloodType="None", _animator=ref(animator),
                          _colliderHit=ref(hit))
    pivot = add_child(target, make_object(ids, "Pivot", rotation=(-88, 0, 0)))
    parts = [
        ("Post", "Cylinder", "Dummy/Wood", (0, 0.7, 0), (0, 0, 0), (0.14, 0.7, 0.14)),
        ("Torso", "Capsule", "Dummy/Straw", (0, 1.55, 0), (0, 0, 0), (0.6, 0.55, 0.42)),
        ("Arms", "Cylinder", "Dummy/Wood", (0, 1.75, 0), (0, 0, 90), (0.1, 0.65, 0.1)),
        ("Head", "Sphere", "Dummy/Straw", (0, 2.35, 0), (0, 0, 0), (0.45, 0.45, 0.45)),
        ("Ring", "Cylinder", "Dummy/Target", (0, 1.55, 0.2), (90, 0, 0), (0.5, 0.02, 0.5)),
        ("RingWhite", "Cylinder", "Dummy/White", (0, 1.55, 0.215), (90, 0, 0),
         (0.32, 0.02, 0.32)),
        ("Bullseye", "Cylinder", "Dummy/Target", (0, 1.55, 0.23), (90, 0, 0),
         (0.14, 0.02, 0.14)),
    ]
    for name, shape, material, position, rotation, scale in parts:
        part, _ = mesh(ids, name, shape, material, position, rotation, scale)
        add_child(pivot, part)
    # The stand stays on the floor while the dummy swings up and down on it.
    stand, _ = mesh(ids, "Stand", "Cylinder", "Dummy/Wood", position=(0, 0.05, 0),
                    scale=(0.7, 0.05, 0.7))
    add_child(target, stand)
    zone = add_child(root, make_object(ids, "ActivateZone", position=DUMMY_ZONE_CENTRE,
                                       layer=IGNORE_RAYCAST_LAYER))
    add_component(ids, zone, "BoxCollider", isTrigger=True, size=DUMMY_ZONE_SIZE)
    add_component(ids, zone, "TrainingEnemyActivateTrigger", enemy=ref(dummy),
                  _colliderHit=ref(hit))
    return root


def dummy_clips() -> dict:
    clips = {}
    for name, (length, keys) in DUMMY_STATES.items():
        clips[f"{DUMMY_CLIP_FOLDER}/{name}"] = {
            "length": length, "wrap": "Once",
            "curves": [{"path": "Pivot", "rotation": [[t, [x, 0, 0]] for t, x in keys]}]}
    return clips


# --- Files ------------------------------------------------------------------------------------

def main() -> None:
    for path, document in MATERIALS.items():
        stickman.write_json(ASSETS / "Materials" / f"{path}.json", document)
    templates = {
        "Game/EnemyZombie": build_zombie(),
        "Game/RagdollZombie": build_zombie_ragdoll(),
        "Game/EnemyMelee": build_melee(),
        "Game/EnemySpider": build_spider(),
        "Game/SpiderRagdoll": build_spider_ragdoll(),
        "Game/LavaBall": build_lava_ball(),
        "Game/ExplosionLavaBall": build_explosion(),
        "Game/TrainingDummy": build_training_dummy(),
    }
    for path, root in templates.items():
        stickman.write_template(ASSETS, path, root)
    clips = {}
    for folder, documents in (("Zombie", zombie_clips()), ("Melee", melee_clips()),
                              ("Spider", spider_clips())):
        for name, clip in documents.items():
            clips[f"Animations/{folder}/{name}"] = clip.document()
    clips.update(dummy_clips())
    for path, document in clips.items():
        stickman.write_json(ASSETS / f"{path}.json", document)


if __name__ == "__main__":
    main()
