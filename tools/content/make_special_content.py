#!/usr/bin/env python3
"""Writes the special character's content: its clips, the three looks' materials, the player
template "Game/StickmanZombie" and the energy ball "Game/EnergyBall". Its corpse is the zombie
enemies' "Game/RagdollZombie" (tools/content/enemy_kinds.py), which the look setter repaints
for the looks that are no zombie.

The special character is an unarmed stickman whose upper body and legs play the same clips on
two clip players, each limited to its half by mixing paths. Its three looks (zombie, robot,
superhero) are a body material each and a few parts hung on the bones, which SpecialLookSetter
shows for the look chosen at side selection.

Run from anywhere: python3 tools/content/make_special_content.py [ASSETS_DIR]
"""

from __future__ import annotations

import sys
from pathlib import Path

import stickman
import stickman_clips
from make_player_content import PLAYER_LAYER, add_player_rig
from stickman import Ids, add_child, add_component, make_object, mesh, ref

CLIP_FOLDER = "Animations/Special"
ARMS = ["NoWeapon"]
ATTACK_LENGTH = 0.32
# The ball flies at this speed along its own forward axis and is gone after a few seconds
# should it meet nothing.
ENERGY_BALL_SPEED = 18
ENERGY_BALL_LIFETIME = 4.0
IGNORE_RAYCAST_LAYER = 2

# The two halves of the body, as paths below the clip players' object ("Body").
UPPER_BODY = ["Hips/Spine"]
LEGS = ["Hips/LeftUpperLeg", "Hips/RightUpperLeg"]

LOOKS = ["Zombie", "Robot", "Superhero"]
BODY_MATERIALS = {
    "Zombie": "Special/ZombieSkin",
    "Robot": "Special/RobotMetal",
    "Superhero": "Special/HeroSuit",
}
# The corpse is a zombie's already; the other looks paint it in their body colour.
RAGDOLL_MATERIALS = {"Zombie": None, "Robot": "Special/RobotMetal", "Superhero": "Special/HeroSuit"}
MATERIALS = {
    "Special/ZombieSkin": {"color": [0.5, 0.68, 0.36, 1]},
    "Special/ZombieRags": {"color": [0.36, 0.27, 0.2, 1]},
    "Special/ZombieEyes": {"color": [1.0, 0.85, 0.2, 1], "lit": False},
    "Special/RobotMetal": {"color": [0.66, 0.7, 0.76, 1]},
    "Special/RobotDark": {"color": [0.2, 0.22, 0.26, 1]},
    "Special/RobotGlow": {"color": [0.3, 0.95, 1.0, 1], "lit": False},
    "Special/RobotLamp": {"color": [1.0, 0.2, 0.15, 1], "lit": False},
    "Special/HeroSuit": {"color": [0.14, 0.3, 0.88, 1]},
    "Special/HeroCape": {"color": [0.9, 0.12, 0.14, 1]},
    "Special/HeroGold": {"color": [1.0, 0.8, 0.15, 1]},
    "Effects/EnergyBall": {"color": [0.15, 0.55, 1.0, 0.55], "blend": "Additive", "lit": False},
}

# Where the look parts sit: (name, bone, shape, material, position, rotation, scale). The head's
# centre is half a head above its bone; +Z is the way the character faces.
HEAD_Y = stickman.HEAD_SIZE / 2
EYE_Y = stickman.HEAD_SIZE * 0.58
LOOK_PARTS = {
    "Zombie": [
        ("ZombieLeftEye", "Head", "Sphere", "Special/ZombieEyes", (-0.08, EYE_Y, 0.19), (0, 0, 0),
         (0.085, 0.085, 0.085)),
        ("ZombieRightEye", "Head", "Sphere", "Special/ZombieEyes", (0.08, EYE_Y, 0.19),
         (0, 0, 0), (0.06, 0.06, 0.06)),
        ("ZombieRags", "Chest", "Box", "Special/ZombieRags", (0, 0.12, 0), (0, 0, 6),
         (0.34, 0.26, 0.27)),
        ("ZombieBelt", "Spine", "Box", "Special/ZombieRags", (0, 0.05, 0), (0, 0, -8),
         (0.25, 0.12, 0.22)),
    ],
    "Robot": [
        ("RobotVisor", "Head", "Box", "Special/RobotGlow", (0, EYE_Y, 0.15), (0, 0, 0),
         (0.32, 0.08, 0.14)),
        ("RobotAntenna", "Head", "Cylinder", "Special/RobotDark", (0, 0.5, 0), (0, 0, 0),
         (0.03, 0.1, 0.03)),
        ("RobotAntennaLamp", "Head", "Sphere", "Special/RobotLamp", (0, 0.62, 0), (0, 0, 0),
         (0.08, 0.08, 0.08)),
        ("RobotChestPlate", "Chest", "Box", "Special/RobotDark", (0, 0.2, 0.1), (0, 0, 0),
         (0.27, 0.22, 0.08)),
        ("RobotCore", "Chest", "Sphere", "Special/RobotGlow", (0, 0.2, 0.15), (0, 0, 0),
         (0.09, 0.09, 0.09)),
        ("RobotBackpack", "Chest", "Box", "Special/RobotDark", (0, 0.2, -0.16), (0, 0, 0),
         (0.28, 0.3, 0.12)),
        ("RobotBackpackLight", "Chest", "Box", "Special/RobotGlow", (0, 0.26, -0.225),
         (0, 0, 0), (0.18, 0.05, 0.02)),
    ],
    "Superhero": [
        ("HeroCape", "Chest", "Box", "Special/HeroCape", (0, -0.06, -0.16), (10, 0, 0),
         (0.44, 0.82, 0.03)),
        ("HeroMask", "Head", "Box", "Special/HeroCape", (0, EYE_Y, 0.13), (0, 0, 0),
         (0.36, 0.09, 0.14)),
        ("HeroEmblem", "Chest", "Box", "Special/HeroGold", (0, 0.2, 0.12), (0, 0, 45),
         (0.12, 0.12, 0.04)),
        ("HeroBelt", "Spine", "Box", "Special/HeroGold", (0, 0.04, 0), (0, 0, 0),
         (0.25, 0.06, 0.23)),
    ],
}


def write_materials(assets: Path) -> None:
    for path, document in MATERIALS.items():
        stickman.write_json(assets / "Materials" / f"{path}.json", document)


# --- Clips ----------------------------------------------------------------------------------

def _attack():
    """A two-handed swipe: both arms rise, the chest lunges and the arms slash down, the feet
    planted wide."""
    clip = stickman_clips.ClipBuilder(ATTACK_LENGTH, "Once", ARMS)
    stance = {"LeftUpperLeg": [-22, 0, -4], "RightUpperLeg": [12, 0, 4],
              "LeftLowerLeg": [20, 0, 0], "RightLowerLeg": [8, 0, 0]}
    for time, wind_up, slash in ((0.0, 0.0, 0.0), (0.1, 1.0, 0.0), (0.2, 0.3, 1.0),
                                 (ATTACK_LENGTH, 0.0, 0.0)):
        lean = 18 * slash - 6 * wind_up
        arm = -150 * wind_up - 70 * slash
        rotations = {"Spine": [lean * 0.5, 0, 0], "Chest": [lean, 0, 0],
                     "Head": [-lean * 0.6, 0, 0],
                     "NoWeapon/LeftUpperArm": [arm, 0, -20 * slash],
                     "NoWeapon/RightUpperArm": [arm, 0, 20 * slash],
                     "NoWeapon/LeftLowerArm": [-30 * wind_up, 0, 0],
                     "NoWeapon/RightLowerArm": [-30 * wind_up, 0, 0]}
        settle = 1.0 - (time / ATTACK_LENGTH) ** 2
        rotations.update({bone: [v * settle for v in angles] for bone, angles in stance.items()})
        clip.key(time, rotations)
    return clip


def _shamble_run():
    """The stickman's run with the arms reaching forward, as the zombie it may be."""
    clip = stickman_clips._run(ARMS, [])
    for _, rotations, _ in clip.keys:
        for side in ("Left", "Right"):
            upper = rotations[f"NoWeapon/{side}UpperArm"]
            rotations[f"NoWeapon/{side}UpperArm"] = [upper[0] * 0.4 - 60, 0, 0]
            rotations[f"NoWeapon/{side}LowerArm"] = [-20, 0, 0]
    return clip


def clips() -> dict:
    return {
        "Shoot": _attack().document(),
        "Run": _shamble_run().document(),
        "Idle": stickman_clips._idle(ARMS, []).document(),
    }


def write_clips(assets: Path) -> None:
    for name, document in clips().items():
        stickman.write_json(assets / f"{CLIP_FOLDER}/{name}.json", document)


# --- Templates ------------------------------------------------------------------------------

def _look_parts(body: stickman.Body) -> dict:
    """Hangs every look's parts on their bones, hidden; returns their ids by look."""
    parts = {}
    for look, entries in LOOK_PARTS.items():
        parts[look] = []
        for name, bone, shape, material, position, rotation, scale in entries:
            part, _ = mesh(body.ids, name, shape, material, position, rotation, scale)
            part["active"] = False
            add_child(body.bones[bone], part)
            parts[look].append(ref(part["id"]))
    return parts


def _look_setter(ids: Ids, obj: dict, renderers: list, parts: dict) -> int:
    fields = {"_materials": [BODY_MATERIALS[look] for look in LOOKS],
              "_ragdollMaterials": [RAGDOLL_MATERIALS[look] for look in LOOKS],
              "_renderers": [ref(r) for r in renderers]}
    for look in LOOKS:
        fields[f"_{look[0].lower() + look[1:]}Parts"] = parts[look]
    return add_component(ids, obj, "SpecialLookSetter", **fields)


def _without(obj: dict, component_type: str) -> None:
    obj["components"] = [c for c in obj["components"] if c["type"] != component_type]


def special_template() -> dict:
    ids = Ids()
    body = stickman.build_body(ids, "StickmanZombie", tag="Player", layer=PLAYER_LAYER, team=0,
                               weapons=False, poses=ARMS)
    root = body.root
    # The looks paint the body; no team colours.
    _without(root, "TeamMaterialSetter")
    _look_setter(ids, root, body.team_renderers, _look_parts(body))
    skeleton = root["children"][0]
    clip_entries = [{"name": name, "clip": f"{CLIP_FOLDER}/{name}"} for name in clips()]
    for component in skeleton["components"]:
        if component["id"] == body.clip_player:
            component.update(clips=clip_entries, defaultClip="Idle", mixingPaths=UPPER_BODY)
    legs = add_component(ids, skeleton, "ClipPlayer", clips=clip_entries, defaultClip="Idle",
                         mixingPaths=LEGS)
    controller, camera_id = add_player_rig(body)
    add_component(ids, root, "StickmanControllerZombie", cc=ref(controller),
                  _characterAnimationTop=ref(body.clip_player),
                  _characterAnimationLegs=ref(legs), _sounds=ref(body.sounds),
                  _camera=ref(camera_id))
    return root


def energy_ball() -> dict:
    """A glowing orb that flies straight ahead; a trigger, so only its contacts matter. The
    kinematic body makes it a moving thing to the physics, which static colliders report to."""
    ids = Ids()
    root = make_object(ids, "EnergyBall", layer=IGNORE_RAYCAST_LAYER)
    add_component(ids, root, "SphereCollider", radius=0.45, isTrigger=True)
    add_component(ids, root, "Rigidbody", isKinematic=True, useGravity=False)
    add_component(ids, root, "MoveTransform", _direction=[0, 0, ENERGY_BALL_SPEED], _space="Self")
    add_component(ids, root, "EnergyBall")
    add_component(ids, root, "DestroyAfterTime", TimerMax=ENERGY_BALL_LIFETIME)
    core, _ = mesh(ids, "Core", "Sphere", "Special/RobotGlow", scale=(0.42, 0.42, 0.42))
    core["layer"] = IGNORE_RAYCAST_LAYER
    add_child(root, core)
    halo, _ = mesh(ids, "Halo", "Sphere", "Effects/EnergyBall", scale=(0.8, 0.8, 0.8))
    halo["layer"] = IGNORE_RAYCAST_LAYER
    add_child(root, halo)
    trail = add_child(root, make_object(ids, "Trail", layer=IGNORE_RAYCAST_LAYER))
    add_component(ids, trail, "ParticleEmitter", material="Effects/Particle",
                  effect={"rate": 40, "burst": 0, "lifetime": [0.2, 0.4], "speed": [0.2, 0.6],
                          "spread": 180, "startSize": 0.35, "endSize": 0.05,
                          "startColor": [0.5, 1.0, 1.0, 0.8], "endColor": [0.2, 0.4, 1.0, 0],
                          "gravity": 0, "blend": "Additive"})
    return root


def main() -> None:
    here = Path(__file__).resolve().parent
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[1] / "assets"
    write_materials(assets)
    write_clips(assets)
    templates = {
        "Game/StickmanZombie": special_template(),
        "Game/EnergyBall": energy_ball(),
    }
    for path, root in templates.items():
        stickman.write_template(assets, path, root)


if __name__ == "__main__":
    main()
