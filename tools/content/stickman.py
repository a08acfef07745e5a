"""The stickman body shared by the player, the enemy stickmen and their ragdolls.

A stickman is a bone hierarchy (hips, spine, chest, head, upper and lower arms and legs) with
primitive meshes hung on it. Its origin is the middle of the body, `PIVOT_HEIGHT` above the
soles, which is where the character controller's capsule is centred. The arms come in one set per
weapon pose ("ArmsNoWeapon", "ArmsPistol", "ArmsRifle", "ArmsMachineGun"), each holding its
weapon models; the weapons view shows one set and one model at a time through object groups.

Other generators import this module:

    import stickman
    ids = stickman.Ids()
    body = stickman.build_body(ids, name="EnemyRed", tag="Enemy", layer=9)
    body.add_component(body.root, "NavMeshAgent", speed=8)
    stickman.write_template(assets, "Game/EnemyRed", body.root)

`Body` keeps the component ids that the owners' components reference (clip player, weapons
view, sounds, material setter, head renderer) and the bone objects by name.
"""

from __future__ import annotations

import json
import math
from dataclasses import dataclass, field
from pathlib import Path

# --- Measurements (units; the body is about 2.4 tall) -------------------------------------------

PIVOT_HEIGHT = 1.2
CONTROLLER_RADIUS = 0.4
CONTROLLER_HEIGHT = 2.4

HIPS_Y = -0.05
SPINE_LENGTH = 0.35
CHEST_LENGTH = 0.42
SHOULDER_Y = 0.32
SHOULDER_X = 0.24
HIP_X = 0.13
UPPER_ARM = 0.45
LOWER_ARM = 0.42
UPPER_LEG = 0.55
LOWER_LEG = 0.52
HEAD_SIZE = 0.42

WEAPON_TYPES = ["None", "Pistol1", "Pistol2", "MachineGun", "Sniper", "Shotgun", "Ak47", "Uzi",
                "M16"]
WEAPON_POSES = {"None": "NoWeapon", "Pistol1": "Pistol", "Pistol2": "Pistol",
                "MachineGun": "MachineGun", "Sniper": "Rifle", "Shotgun": "Rifle",
                "Ak47": "MachineGun", "Uzi": "MachineGun", "M16": "MachineGun"}
POSES = ["NoWeapon", "Pistol", "Rifle", "MachineGun"]
ARMS_PREFIX = "Arms"

# Material assets (assets/Materials/<path>.json), indexed by team number: 0 special, 1 SWAT,
# 2 prisoners.
TEAM_MATERIALS = ["Team/Special", "Team/Blue", "Team/Red"]
EYE_MATERIAL = "Stickman/Eye"
GUN_METAL_MATERIAL = "Weapons/GunMetal"
GUN_WOOD_MATERIAL = "Weapons/Wood"
GUN_DARK_MATERIAL = "Weapons/Dark"

# Looping shot sound of the automatic weapons; the single shots are spawned one-shot templates.
AUTOMATIC_SHOT_SOUND = "Sounds/MachineGun.wav"
HURT_SOUNDS = ["Sounds/Hurt.wav"]

CLIP_FOLDER = "Animations/Stickman"
CLIP_NAMES = ["handgun_combat_shoot", "handgun_combat_run", "handgun_combat_idle",
              "infantry_combat_shoot", "infantry_combat_run", "infantry_combat_idle"]
DEFAULT_CLIP = "handgun_combat_idle"

# Arm poses: Euler degrees [x, y, z] of the upper and lower arms, per side. A hanging arm turned
# by x = -90 points forwards; y turns it about the vertical (negative towards the body's left).
ARM_POSES = {
    "NoWeapon": {"LeftUpperArm": [0, 0, -8], "LeftLowerArm": [-12, 0, 0],
                 "RightUpperArm": [0, 0, 8], "RightLowerArm": [-12, 0, 0]},
    "Pistol": {"LeftUpperArm": [-58, 20, 0], "LeftLowerArm": [-48, 0, 0],
               "RightUpperArm": [-82, -12, 0], "RightLowerArm": [-4, 0, 0]},
    "Rifle": {"LeftUpperArm": [-50, 26, 0], "LeftLowerArm": [-54, 0, 0],
              "RightUpperArm": [-10, -20, 0], "RightLowerArm": [-110, 0, 0]},
    "MachineGun": {"LeftUpperArm": [-40, 28, 0], "LeftLowerArm": [-60, 0, 0],
                   "RightUpperArm": [0, -18, 0], "RightLowerArm": [-110, 0, 0]},
}


# --- Small rotation maths, matching engine::EulerDegrees (Z, then X, then Y) --------------------

def _quat_axis(axis, degrees):
    half = math.radians(degrees) / 2.0
    s = math.sin(half)
    return (math.cos(half), axis[0] * s, axis[1] * s, axis[2] * s)


def _quat_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def euler(degrees):
    """The rotation of Euler angles [x, y, z] in degrees, as a (w, x, y, z) quaternion."""
    x, y, z = degrees
    return _quat_mul(_quat_mul(_quat_axis((0, 1, 0), y), _quat_axis((1, 0, 0), x)),
                     _quat_axis((0, 0, 1), z))


def rotate(q, v):
    """Rotates the vector v by the quaternion q."""
    qv = (0.0, v[0], v[1], v[2])
    conj = (q[0], -q[1], -q[2], -q[3])
    r = _quat_mul(_quat_mul(q, qv), conj)
    return (r[1], r[2], r[3])


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _round(values, digits=4):
    return [round(v, digits) + 0.0 for v in values]


# --- Content objects ------------------------------------------------------------------------

class Ids:
    """Local ids for the objects and components of one content file."""

    def __init__(self, first: int = 1):
        self._next = first

    def next(self) -> int:
        value = self._next
        self._next += 1
        return value


def ref(identifier: int) -> dict:
    return {"ref": identifier}


def make_object(ids: Ids, name: str, position=(0, 0, 0), rotation=(0, 0, 0), scale=None,
                active: bool = True, tag: str | None = None, layer: int | None = None) -> dict:
    obj = {"id": ids.next(), "name": name, "position": _round(position),
           "rotation": _round(rotation)}
    if scale is not None:
        obj["scale"] = _round(scale) if isinstance(scale, (list, tuple)) else scale
    if not active:
        obj["active"] = False
    if tag is not None:
        obj["tag"] = tag
    if layer is not None:
        obj["layer"] = layer
    obj["components"] = []
    obj["children"] = []
    return obj


def add_component(ids: Ids, obj: dict, type_name: str, **fields) -> int:
    """Adds a component entry and returns its id."""
    identifier = ids.next()
    obj["components"].append({"type": type_name, "id": identifier, **fields})
    return identifier


def add_child(parent: dict, child: dict) -> dict:
    parent["children"].append(child)
    return child


def set_layer_recursive(obj: dict, layer: int) -> None:
    obj["layer"] = layer
    for child in obj["children"]:
        set_layer_recursive(child, layer)


def mesh(ids: Ids, name: str, shape: str, material: str, position=(0, 0, 0),
         rotation=(0, 0, 0), scale=(1, 1, 1)) -> tuple[dict, int]:
    """A visual part: an object with one MeshRenderer. Returns the object and renderer id."""
    obj = make_object(ids, name, position, rotation, scale)
    renderer = add_component(ids, obj, "MeshRenderer", mesh=shape, material=material)
    return obj, renderer


def limb_mesh(ids: Ids, name: str, length: float, width: float, material: str):
    """A capsule hanging down from its bone, `length` long."""
    return mesh(ids, name, "Capsule", material, position=(0, -length / 2, 0),
                scale=(width, length / 2, width))


@dataclass
class Body:
    ids: Ids
    root: dict
    bones: dict = field(default_factory=dict)
    # Renderers painted in the team colour.
    team_renderers: list = field(default_factory=list)
    head_renderer: int | None = None
    clip_player: int | None = None
    weapons_view: int | None = None
    sounds: int | None = None
    material_setter: int | None = None
    # WeaponFiring component ids by weapon name.
    firing_effects: dict = field(default_factory=dict)

    def add_component(self, obj: dict, type_name: str, **fields) -> int:
        return add_component(self.ids, obj, type_name, **fields)

    def add_child(self, parent: dict, name: str, **kwargs) -> dict:
        return add_child(parent, make_object(self.ids, name, **kwargs))


def bone_paths() -> dict:
    """Paths of every animated bone below the clip player's object ("Body")."""
    chest = "Hips/Spine/Chest"
    paths = {"Hips": "Hips", "Spine": "Hips/Spine", "Chest": chest, "Head": chest + "/Head"}
    for side in ("Left", "Right"):
        paths[side + "UpperLeg"] = f"Hips/{side}UpperLeg"
        paths[side + "LowerLeg"] = f"Hips/{side}UpperLeg/{side}LowerLeg"
    for pose in POSES:
        arms = f"{chest}/{ARMS_PREFIX}{pose}"
        paths[ARMS_PREFIX + pose] = arms
        for side in ("Left", "Right"):
            paths[f"{pose}/{side}UpperArm"] = f"{arms}/{side}UpperArm"
            paths[f"{pose}/{side}LowerArm"] = f"{arms}/{side}UpperArm/{side}LowerArm"
    return paths


def _build_arm(body: Body, parent: dict, side: str, pose: str, team_material: str) -> None:
    sign = -1 if side == "Left" else 1
    rotations = ARM_POSES[pose]
    upper = body.add_child(parent, side + "UpperArm", position=(sign * SHOULDER_X, 0, 0),
                           rotation=rotations[side + "UpperArm"])
    part, renderer = limb_mesh(body.ids, side + "UpperArmMesh", UPPER_ARM, 0.13, team_material)
    add_child(upper, part)
    body.team_renderers.append(renderer)
    lower = body.add_child(upper, side + "LowerArm", position=(0, -UPPER_ARM, 0),
                           rotation=rotations[side + "LowerArm"])
    part, renderer = limb_mesh(body.ids, side + "LowerArmMesh", LOWER_ARM, 0.12, team_material)
    add_child(lower, part)
    body.team_renderers.append(renderer)
    hand, renderer = mesh(body.ids, side + "Hand", "Sphere", team_material,
                          position=(0, -LOWER_ARM, 0), scale=(0.15, 0.15, 0.15))
    add_child(lower, hand)
    body.team_renderers.append(renderer)
    body.bones[f"{pose}/{side}UpperArm"] = upper
    body.bones[f"{pose}/{side}LowerArm"] = lower


def hand_position(pose: str, side: str = "Right") -> tuple:
    """Where a pose puts a hand, in the axes of its arm set (the shoulder line's centre)."""
    sign = -1 if side == "Left" else 1
    upper = euler(ARM_POSES[pose][side + "UpperArm"])
    lower = _quat_mul(upper, euler(ARM_POSES[pose][side + "LowerArm"]))
    elbow = _add((sign * SHOULDER_X, 0, 0), rotate(upper, (0, -UPPER_ARM, 0)))
    return _add(elbow, rotate(lower, (0, -LOWER_ARM, 0)))


# Weapon models: named parts as (name, shape, material, position, scale[, rotation]) in the
# model's axes (+Z along the barrel, the grip at the origin), and the barrel tip.
def weapon_parts(weapon: str):
    metal, wood, dark = GUN_METAL_MATERIAL, GUN_WOOD_MATERIAL, GUN_DARK_MATERIAL
    if weapon in ("Pistol1", "Pistol2"):
        length = 0.34 if weapon == "Pistol1" else 0.28
        return ([("Barrel", "Box", metal, (0, 0.07, length / 2 - 0.06), (0.07, 0.09, length)),
                 ("Grip", "Box", dark, (0, -0.03, -0.02), (0.06, 0.16, 0.08))],
                (0, 0.07, length - 0.04))
    if weapon == "Shotgun":
        return ([("Barrel", "Cylinder", metal, (0, 0.04, 0.45), (0.07, 0.45, 0.07), (90, 0, 0)),
                 ("Stock", "Box", wood, (0, 0.0, -0.12), (0.09, 0.14, 0.5)),
                 ("Grip", "Box", wood, (0, -0.02, 0.4), (0.1, 0.08, 0.25))],
                (0, 0.04, 0.92))
    if weapon == "Sniper":
        return ([("Barrel", "Cylinder", metal, (0, 0.05, 0.55), (0.05, 0.6, 0.05), (90, 0, 0)),
                 ("Stock", "Box", dark, (0, 0.0, -0.05), (0.08, 0.14, 0.6)),
                 ("Scope", "Cylinder", dark, (0, 0.16, 0.15), (0.07, 0.14, 0.07), (90, 0, 0))],
                (0, 0.05, 1.15))
    if weapon == "Uzi":
        return ([("Receiver", "Box", dark, (0, 0.05, 0.12), (0.08, 0.12, 0.36)),
                 ("Magazine", "Box", dark, (0, -0.1, 0.06), (0.06, 0.2, 0.07)),
                 ("Barrel", "Cylinder", metal, (0, 0.05, 0.34), (0.035, 0.06, 0.035), (90, 0, 0))],
                (0, 0.05, 0.4))
    barrel = {"MachineGun": 0.75, "Ak47": 0.6, "M16": 0.65}[weapon]
    body_material = wood if weapon == "Ak47" else dark
    parts = [("Stock", "Box", body_material, (0, 0.0, 0.05), (0.09, 0.14, 0.7)),
             ("Barrel", "Cylinder", metal, (0, 0.03, barrel / 2 + 0.35), (0.05, barrel / 2, 0.05),
              (90, 0, 0)),
             ("Grip", "Box", dark, (0, -0.13, 0.2), (0.06, 0.18, 0.08))]
    if weapon == "MachineGun":
        parts.append(("Magazine", "Box", metal, (0, -0.1, 0.32), (0.16, 0.14, 0.16)))
    return parts, (0, 0.03, barrel + 0.36)


def add_weapon_parts(ids: Ids, model: dict, weapon: str) -> tuple:
    """Builds the weapon's parts under `model`; returns the barrel tip."""
    parts, tip = weapon_parts(weapon)
    for part in parts:
        name, shape, material, position, scale = part[:5]
        rotation = part[5] if len(part) > 5 else (0, 0, 0)
        obj, _ = mesh(ids, name, shape, material, position, rotation, scale)
        add_child(model, obj)
    return tip


def _build_weapon_model(body: Body, arms: dict, weapon: str, pose: str) -> dict:
    model = body.add_child(arms, "Model" + weapon, position=hand_position(pose), active=False)
    tip = add_weapon_parts(body.ids, model, weapon)
    automatic = weapon in ("MachineGun", "Ak47", "Uzi", "M16")
    flash = body.add_child(model, "MuzzleFlash", position=tip, active=False)
    body.add_component(flash, "ParticleEmitter", effect="MuzzleFlash")
    glow, _ = mesh(body.ids, "Glow", "Sphere", "Effects/MuzzleGlow", scale=(0.18, 0.18, 0.3))
    add_child(flash, glow)
    shells = body.add_child(model, "Shells", position=(0.06, 0.08, 0.1), rotation=(-30, 80, 0))
    shells_id = body.add_component(shells, "ParticleEmitter", effect="Shells", emitting=False)
    if automatic:
        body.add_component(model, "AudioSource", clip=AUTOMATIC_SHOT_SOUND, loop=True,
                           playOnAwake=False, volume=0.0)
    body.firing_effects[weapon] = body.add_component(
        model, "WeaponFiring", WeaponType=weapon, _shells=ref(shells_id),
        _firingEffect=ref(flash["id"]))
    return model


def _build_object_groups(body: Body, container: dict, members: dict, default: str) -> int:
    """One ObjectGroup object per name, under `container`, and the controller over them.

    The groups live on objects that are never deactivated, so each group's start-up (which
    applies its default) always runs on the first frame and never later over a choice made.
    """
    groups = []
    for name, objects in members.items():
        group = body.add_child(container, name)
        groups.append(body.add_component(group, "ObjectGroup",
                                         _objects=[ref(o["id"]) for o in objects],
                                         _onByDefault=name == default))
    return body.add_component(container, "ObjectGroupController",
                              _objects=[ref(g) for g in groups], _enableOnlyOne=True)


def build_body(ids: Ids, name: str, tag: str | None = None, layer: int | None = None,
               team: int = 1, weapons: bool = True, poses=tuple(POSES)) -> Body:
    """A stickman root object with its bones, meshes, clip player and weapons view, with one
    arm set per pose in `poses` (an unarmed character needs only "NoWeapon").

    The root carries the StickmanWeaponsView (`_isPlayer` false; the player's generator sets
    it), StickmanSounds and TeamMaterialSetter; the "Body" child carries the ClipPlayer.
    """
    team_material = TEAM_MATERIALS[team]
    root = make_object(ids, name, tag=tag, layer=layer)
    body = Body(ids=ids, root=root)
    skeleton = body.add_child(root, "Body")
    body.clip_player = body.add_component(
        skeleton, "ClipPlayer",
        clips=[{"name": clip, "clip": f"{CLIP_FOLDER}/{clip}"} for clip in CLIP_NAMES],
        defaultClip=DEFAULT_CLIP)

    hips = body.add_child(skeleton, "Hips", position=(0, HIPS_Y, 0))
    spine = body.add_child(hips, "Spine", position=(0, 0.05, 0))
    part, renderer = mesh(ids, "SpineMesh", "Capsule", team_material,
                          position=(0, SPINE_LENGTH / 2, 0), scale=(0.22, 0.26, 0.2))
    add_child(spine, part)
    body.team_renderers.append(renderer)
    chest = body.add_child(spine, "Chest", position=(0, SPINE_LENGTH, 0))
    part, renderer = mesh(ids, "ChestMesh", "Capsule", team_material,
                          position=(0, CHEST_LENGTH / 2 - 0.02, 0), scale=(0.3, 0.24, 0.24))
    add_child(chest, part)
    body.team_renderers.append(renderer)
    head = body.add_child(chest, "Head", position=(0, CHEST_LENGTH, 0))
    part, renderer = mesh(ids, "HeadMesh", "Sphere", team_material,
                          position=(0, HEAD_SIZE / 2, 0), scale=HEAD_SIZE)
    add_child(head, part)
    body.team_renderers.append(renderer)
    body.head_renderer = renderer
    for side, x in (("Left", -0.08), ("Right", 0.08)):
        eye, _ = mesh(ids, side + "Eye", "Sphere", EYE_MATERIAL,
                      position=(x, HEAD_SIZE * 0.58, HEAD_SIZE * 0.43), scale=0.07)
        add_child(head, eye)
    body.bones.update({"Hips": hips, "Spine": spine, "Chest": chest, "Head": head})

    for side, sign in (("Left", -1), ("Right", 1)):
        upper = body.add_child(hips, side + "UpperLeg", position=(sign * HIP_X, 0, 0))
        part, renderer = limb_mesh(ids, side + "UpperLegMesh", UPPER_LEG, 0.17, team_material)
        add_child(upper, part)
        body.team_renderers.append(renderer)
        lower = body.add_child(upper, side + "LowerLeg", position=(0, -UPPER_LEG, 0))
        part, renderer = limb_mesh(ids, side + "LowerLegMesh", LOWER_LEG, 0.15, team_material)
        add_child(lower, part)
        body.team_renderers.append(renderer)
        foot, renderer = mesh(ids, side + "Foot", "Box", team_material,
                              position=(0, -LOWER_LEG - 0.04, 0.07), scale=(0.14, 0.08, 0.28))
        add_child(lower, foot)
        body.team_renderers.append(renderer)
        body.bones[side + "UpperLeg"] = upper
        body.bones[side + "LowerLeg"] = lower

    arm_sets = {}
    models = {}
    for pose in poses:
        arms = body.add_child(chest, ARMS_PREFIX + pose, position=(0, SHOULDER_Y, 0),
                              active=pose == "NoWeapon")
        body.bones[ARMS_PREFIX + pose] = arms
        for side in ("Left", "Right"):
            _build_arm(body, arms, side, pose, team_material)
        arm_sets[ARMS_PREFIX + pose] = [arms]
        if weapons:
            for weapon in WEAPON_TYPES:
                if weapon != "None" and WEAPON_POSES[weapon] == pose:
                    models[weapon] = _build_weapon_model(body, arms, weapon, pose)

    body.material_setter = body.add_component(
        root, "TeamMaterialSetter", _materials=list(TEAM_MATERIALS),
        _renderers=[ref(r) for r in body.team_renderers])
    if weapons:
        weapon_groups = body.add_child(root, "WeaponGroups")
        weapons_controller = _build_object_groups(
            body, weapon_groups,
            {weapon: [models[weapon]] if weapon in models else [] for weapon in WEAPON_TYPES},
            "None")
        arm_groups = body.add_child(root, "ArmGroups")
        arms_controller = _build_object_groups(body, arm_groups, arm_sets,
                                               ARMS_PREFIX + "NoWeapon")
        body.weapons_view = body.add_component(
            root, "StickmanWeaponsView", _weaponsGroup=ref(weapons_controller),
            _armsGroup=ref(arms_controller),
            _weaponsFiringEffects=[ref(body.firing_effects[w]) for w in WEAPON_TYPES
                                   if w in body.firing_effects],
            _isPlayer=False)
    hurt = body.add_child(root, "HurtSound")
    hurt_source = body.add_component(hurt, "AudioSource", playOnAwake=False, volume=0.8)
    body.sounds = body.add_component(root, "StickmanSounds",
                                     _getDamageAudioSource=ref(hurt_source),
                                     _getDamageClips=list(HURT_SOUNDS))
    return body


# --- Ragdoll --------------------------------------------------------------------------------

# Degrees the ragdoll's knees start bent forward.
KNEE_BEND = 12
# Brakes the limbs' rolling on the floor: round capsules would otherwise roll to and fro for
# seconds after the body has come down, all the while costing the physics step.
RAGDOLL_ROLLING_FRICTION = 0.1
# Seconds a corpse lies still before it freezes where it lies.
RAGDOLL_FREEZE_DELAY = 0.25


def build_ragdoll(ids: Ids, name: str = "Ragdoll", team: int = 1, lifetime: float = 6.0,
                  layer: int = 11, freeze_delay: float = RAGDOLL_FREEZE_DELAY) -> dict:
    """A limp stickman of capsules and spheres on rigid bodies joined at hips, shoulders,
    knees, elbows and neck; it falls where it is spawned, freezes once it has lain still for
    `freeze_delay` seconds (a frozen ragdoll costs the physics step nothing) and removes itself
    after `lifetime`.
    """
    team_material = TEAM_MATERIALS[team]
    root = make_object(ids, name, layer=layer)
    renderers = []
    parts = {}

    def part(part_name, position, shape, collider, scale, mass, parent=None, anchor=None,
             rotation=(0, 0, 0)):
        obj = add_child(root, make_object(ids, part_name, position, rotation, layer=layer))
        visual, renderer = mesh(ids, "Mesh", shape, team_material, scale=scale)
        visual["layer"] = layer
        add_child(obj, visual)
        renderers.append(renderer)
        add_component(ids, obj, collider[0], **collider[1])
        body = add_component(ids, obj, "Rigidbody", mass=mass, drag=0.1, angularDrag=0.5,
                             rollingFriction=RAGDOLL_ROLLING_FRICTION, freezeDelay=freeze_delay)
        if parent is not None:
            add_component(ids, obj, "CharacterJoint", connectedBody=ref(parents_body[parent]),
                          anchor=_round(anchor), axis=[0, 1, 0], swingLimit=70,
                          twistLimit=35)
        parents_body[part_name] = body
        parts[part_name] = obj
        return obj

    parents_body = {}
    top = HIPS_Y + 0.05 + SPINE_LENGTH
    part("Pelvis", (0, HIPS_Y + 0.1, 0), "Capsule",
         ("CapsuleCollider", {"radius": 0.13, "height": 0.42}), (0.24, 0.2, 0.22), 3.0)
    part("Torso", (0, top + 0.18, 0), "Capsule",
         ("CapsuleCollider", {"radius": 0.15, "height": 0.5}), (0.3, 0.25, 0.24), 4.0,
         parent="Pelvis", anchor=(0, -0.22, 0))
    part("Head", (0, top + CHEST_LENGTH + HEAD_SIZE / 2, 0), "Sphere",
         ("SphereCollider", {"radius": HEAD_SIZE / 2}), (HEAD_SIZE,) * 3, 1.5,
         parent="Torso", anchor=(0, -HEAD_SIZE / 2, 0))
    shoulder_y = top + SHOULDER_Y
    for side, sign in (("Left", -1), ("Right", 1)):
        x = sign * (SHOULDER_X + 0.02)
        part(side + "UpperArm", (x, shoulder_y - UPPER_ARM / 2, 0), "Capsule",
             ("CapsuleCollider", {"radius": 0.07, "height": UPPER_ARM}),
             (0.13, UPPER_ARM / 2, 0.13), 0.8, parent="Torso", anchor=(0, UPPER_ARM / 2, 0))
        part(side + "LowerArm", (x, shoulder_y - UPPER_ARM - LOWER_ARM / 2, 0), "Capsule",
             ("CapsuleCollider", {"radius": 0.07, "height": LOWER_ARM + 0.1}),
             (0.13, LOWER_ARM / 2 + 0.05, 0.13), 0.6, parent=side + "UpperArm",
             anchor=(0, LOWER_ARM / 2, 0))
        hip_y = HIPS_Y
        part(side + "UpperLeg", (sign * HIP_X, hip_y - UPPER_LEG / 2, 0), "Capsule",
             ("CapsuleCollider", {"radius": 0.09, "height": UPPER_LEG}),
             (0.17, UPPER_LEG / 2, 0.17), 1.5, parent="Pelvis", anchor=(0, UPPER_LEG / 2, 0))
        # Slightly bent knees: a stickman balanced on straight legs would stand for seconds
        # before it topples; bent ones buckle at once.
        knee_y = hip_y - UPPER_LEG - 0.02
        bend = math.radians(KNEE_BEND)
        part(side + "LowerLeg",
             (sign * HIP_X, knee_y - LOWER_LEG / 2 * math.cos(bend), -LOWER_LEG / 2 * math.sin(bend)),
             "Capsule", ("CapsuleCollider", {"radius": 0.08, "height": LOWER_LEG + 0.1}),
             (0.15, LOWER_LEG / 2 + 0.05, 0.15), 1.0, parent=side + "UpperLeg",
             anchor=(0, LOWER_LEG / 2, 0), rotation=(KNEE_BEND, 0, 0))
    add_component(ids, root, "TeamMaterialSetter", _materials=list(TEAM_MATERIALS),
                  _renderers=[ref(r) for r in renderers])
    add_component(ids, root, "DestroyAfterTime", TimerMax=lifetime)
    return root


# --- Files ----------------------------------------------------------------------------------

def _is_flat(value) -> bool:
    """Scalars, references and lists of them fit on one line."""
    if isinstance(value, dict):
        return len(value) <= 2 and all(not isinstance(v, (dict, list)) for v in value.values())
    if isinstance(value, list):
        return all(not isinstance(v, (dict, list)) or (isinstance(v, dict) and _is_flat(v))
                   or (isinstance(v, list) and len(v) <= 4 and _is_flat(v)) for v in value)
    return True


def to_json(value, indent: str = "") -> str:
    """JSON with one line per object field, short lists and references kept on one line."""
    if _is_flat(value) and not (isinstance(value, dict) and len(value) > 2):
        return json.dumps(value)
    inner = indent + "  "
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {to_json(v, inner)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    items = [inner + to_json(v, inner) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + indent + "]"


def write_json(path: Path, document) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(to_json(document) + "\n")


def write_template(assets: Path, resource_path: str, root: dict) -> None:
    write_json(assets / "Resources" / f"{resource_path}.json", {"object": root})


# --- Blinking eyes ------------------------------------------------------------------------------

BLINK_IMAGES = [f"Images/Stickman/Blink{i}.png" for i in range(3)]
BLINK_FRAME_TIME = 0.05
# Eyelids a little darker than each side's body, indexed by team like TEAM_MATERIALS.
EYELID_COLOURS = [[0.28, 0.66, 0.24], [0.13, 0.29, 0.78], [0.76, 0.13, 0.1]]


def add_blinking_eyes(body: Body, lid_rgb, max_interval: float = 4.0) -> None:
    """Eyelids over both eyes, in `lid_rgb`, that close now and then.

    Each lid is a quad just in front of its eye showing one image of the blink at a time and
    nothing between blinks (BlinkImageSequenceEye); the head's BlinksImageSequenceController
    blinks both together. The images close the lid from above and below, so they read the same
    whichever way up the quad maps them.
    """
    head = body.bones["Head"]
    lids = []
    for side, x in (("Left", -0.08), ("Right", 0.08)):
        lid, _ = mesh(body.ids, side + "Eyelid", "Quad",
                      {"color": list(lid_rgb) + [1], "texture": BLINK_IMAGES[0],
                       "blend": "Transparent"},
                      position=(x, HEAD_SIZE * 0.58, HEAD_SIZE * 0.43 + 0.04),
                      rotation=(0, 180, 0), scale=(0.1, 0.1, 1))
        add_child(head, lid)
        lids.append(body.add_component(lid, "BlinkImageSequenceEye",
                                       _eyeAnimationSequence=list(BLINK_IMAGES),
                                       _timePerFrame=BLINK_FRAME_TIME))
    body.add_component(head, "BlinksImageSequenceController",
                       _blinks=[ref(lid) for lid in lids], _maxInterval=max_interval)
