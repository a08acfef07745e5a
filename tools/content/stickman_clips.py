"""The stickman's clips: run, idle and shoot, for handguns and for infantry weapons.

Every clip keys every bone it moves (legs, hips, spine, chest, head, the arm sets of its weapons
and the empty hands), so switching clips never leaves a limb in another clip's pose. The handgun
clips move the unarmed and pistol arms, the infantry clips the rifle and machine-gun arms; arms
that hold a weapon move as a whole set and keep the pose of their template.
"""

from __future__ import annotations

import math

import stickman as body

HANDGUN_ARMS = ["NoWeapon", "Pistol"]
INFANTRY_ARMS = ["Rifle", "MachineGun"]

RUN_LENGTH = 0.64
IDLE_LENGTH = 2.4
HANDGUN_SHOOT_LENGTH = 0.3
INFANTRY_SHOOT_LENGTH = 0.2


def _base_pose(arm_sets):
    """Rest rotation and position of every bone the clips of these arm sets key."""
    rotations = {"Hips": [0, 0, 0], "Spine": [0, 0, 0], "Chest": [0, 0, 0], "Head": [0, 0, 0]}
    positions = {"Hips": [0, body.HIPS_Y, 0]}
    for side in ("Left", "Right"):
        rotations[side + "UpperLeg"] = [0, 0, 0]
        rotations[side + "LowerLeg"] = [0, 0, 0]
    for pose in arm_sets:
        arms = body.ARMS_PREFIX + pose
        rotations[arms] = [0, 0, 0]
        positions[arms] = [0, body.SHOULDER_Y, 0]
    # Arms that hold a weapon keep the pose their template gives them (the weapon model sits in
    # those hands); only the empty hands swing.
    if "NoWeapon" in arm_sets:
        for side in ("Left", "Right"):
            for segment in ("UpperArm", "LowerArm"):
                rotations[f"NoWeapon/{side}{segment}"] = list(
                    body.ARM_POSES["NoWeapon"][side + segment])
    return rotations, positions


def _add(a, b):
    return [x + y for x, y in zip(a, b)]


class ClipBuilder:
    """Keys offsets from the rest pose at chosen times."""

    def __init__(self, length, wrap, arm_sets):
        self.length = length
        self.wrap = wrap
        self.arm_sets = arm_sets
        self.rest_rotations, self.rest_positions = _base_pose(arm_sets)
        self.keys = []

    def key(self, time, rotations=None, positions=None):
        """A key at `time`: Euler offsets by bone name and position offsets by bone name."""
        self.keys.append((time, rotations or {}, positions or {}))

    def document(self):
        paths = body.bone_paths()
        curves = []
        for bone, rest in self.rest_rotations.items():
            curve = {"path": paths[bone],
                     "rotation": [[round(t, 4), _rounded(_add(rest, rot.get(bone, [0, 0, 0])))]
                                  for t, rot, _ in self.keys]}
            if bone in self.rest_positions:
                base = self.rest_positions[bone]
                curve["position"] = [[round(t, 4), _rounded(_add(base, pos.get(bone, [0, 0, 0])))]
                                     for t, _, pos in self.keys]
            curves.append(curve)
        return {"length": self.length, "wrap": self.wrap, "curves": curves}


def _rounded(values):
    return [round(v, 3) + 0.0 for v in values]


def _stance():
    """Feet a little apart, the left one slightly forward."""
    return {"LeftUpperLeg": [-5, 0, -3], "RightUpperLeg": [4, 0, 3],
            "LeftLowerLeg": [6, 0, 0], "RightLowerLeg": [4, 0, 0]}


def _run(arm_sets, held_arms):
    clip = ClipBuilder(RUN_LENGTH, "Loop", arm_sets)
    steps = 8
    for step in range(steps + 1):
        p = step / steps
        swing = 35 * math.cos(2 * math.pi * p)
        knee_left = 10 + 60 * max(0.0, -math.sin(2 * math.pi * p))
        knee_right = 10 + 60 * max(0.0, math.sin(2 * math.pi * p))
        twist = 6 * math.cos(2 * math.pi * p)
        bob = 0.03 * math.cos(4 * math.pi * p) - 0.02
        rotations = {
            "LeftUpperLeg": [-swing, 0, 0], "RightUpperLeg": [swing, 0, 0],
            "LeftLowerLeg": [knee_left, 0, 0], "RightLowerLeg": [knee_right, 0, 0],
            "Spine": [12, 0, 0], "Chest": [0, twist, 0], "Head": [-10, -twist, 0],
        }
        positions = {"Hips": [0, bob, 0]}
        if "NoWeapon" in arm_sets:
            rotations.update({
                "NoWeapon/LeftUpperArm": [40 * math.cos(2 * math.pi * p), 0, 0],
                "NoWeapon/RightUpperArm": [-40 * math.cos(2 * math.pi * p), 0, 0],
                "NoWeapon/LeftLowerArm": [-35, 0, 0], "NoWeapon/RightLowerArm": [-35, 0, 0],
            })
        for pose in held_arms:
            # Held weapons keep pointing ahead against the lean and the shoulders' twist.
            rotations[body.ARMS_PREFIX + pose] = [-12 + 3 * math.sin(4 * math.pi * p), -twist, 0]
        clip.key(p * RUN_LENGTH, rotations, positions)
    return clip


def _idle(arm_sets, held_arms):
    clip = ClipBuilder(IDLE_LENGTH, "Loop", arm_sets)
    steps = 8
    for step in range(steps + 1):
        p = step / steps
        breath = math.sin(2 * math.pi * p)
        rotations = dict(_stance())
        rotations.update({"Spine": [2, 0, 0], "Chest": [-1.5 * breath, 0, 0],
                          "Head": [1.5 * breath, 2 * math.sin(math.pi * p), 0]})
        positions = {"Hips": [0, -0.005 * (1 - breath), 0]}
        if "NoWeapon" in arm_sets:
            rotations["NoWeapon/LeftUpperArm"] = [2 * breath, 0, 0]
            rotations["NoWeapon/RightUpperArm"] = [2 * breath, 0, 0]
        for pose in held_arms:
            rotations[body.ARMS_PREFIX + pose] = [1.5 * breath, 0, 0]
        clip.key(p * IDLE_LENGTH, rotations, positions)
    return clip


def _shoot(arm_sets, held_arms, length, kick_degrees, kick_back):
    clip = ClipBuilder(length, "Once", arm_sets)
    for time, amount in ((0.0, 0.0), (length * 0.18, 1.0), (length, 0.0)):
        rotations = dict(_stance())
        rotations["Chest"] = [-3 * amount, 0, 0]
        positions = {}
        for pose in held_arms:
            rotations[body.ARMS_PREFIX + pose] = [-kick_degrees * amount, 0, 0]
            positions[body.ARMS_PREFIX + pose] = [0, 0, -kick_back * amount]
        if "NoWeapon" in arm_sets:
            # Unarmed stickmen throw a punch.
            rotations["NoWeapon/RightUpperArm"] = [-75 * amount, 0, -8 * amount]
            rotations["NoWeapon/RightLowerArm"] = [10 * amount, 0, 0]
        clip.key(time, rotations, positions)
    return clip


def clips():
    """Clip documents by clip name."""
    handgun = HANDGUN_ARMS
    infantry = INFANTRY_ARMS
    return {
        "handgun_combat_run": _run(handgun, ["Pistol"]).document(),
        "handgun_combat_idle": _idle(handgun, ["Pistol"]).document(),
        "handgun_combat_shoot": _shoot(handgun, ["Pistol"], HANDGUN_SHOOT_LENGTH, 12, 0.04)
        .document(),
        "infantry_combat_run": _run(infantry, infantry).document(),
        "infantry_combat_idle": _idle(infantry, infantry).document(),
        "infantry_combat_shoot": _shoot(infantry, infantry, INFANTRY_SHOOT_LENGTH, 6, 0.07)
        .document(),
    }


def write_clips(assets):
    for name, document in clips().items():
        body.write_json(assets / f"{body.CLIP_FOLDER}/{name}.json", document)
