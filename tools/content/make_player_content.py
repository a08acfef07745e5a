#!/usr/bin/env python3
"""Writes the player's content: the stickman clips, the team and effect materials, the particle
looks, the player template "Game/Stickman", the ragdoll, the hit and pickup effects and the
one-shot gun sounds.

Run from anywhere: python3 tools/content/make_player_content.py [ASSETS_DIR]
"""

from __future__ import annotations

import sys
from pathlib import Path

import stickman
import stickman_clips
from stickman import Ids, add_component, make_object, ref

PLAYER_LAYER = 8
NO_IMPACT_LAYER = 10

# Behind and above the stickman, looking ahead and down onto the arena.
CAMERA_POSITION = (0, 3.4, -6.8)
CAMERA_PITCH = 17

MATERIALS = {
    "Team/Special": {"color": [0.35, 0.8, 0.3, 1]},
    "Team/Blue": {"color": [0.16, 0.36, 0.95, 1]},
    "Team/Red": {"color": [0.92, 0.16, 0.12, 1]},
    stickman.EYE_MATERIAL: {"color": [0.05, 0.05, 0.06, 1]},
    stickman.GUN_METAL_MATERIAL: {"color": [0.45, 0.47, 0.5, 1]},
    stickman.GUN_WOOD_MATERIAL: {"color": [0.5, 0.3, 0.14, 1]},
    stickman.GUN_DARK_MATERIAL: {"color": [0.14, 0.14, 0.16, 1]},
    "Effects/MuzzleGlow": {"color": [1.0, 0.82, 0.35, 0.85], "blend": "Additive", "lit": False},
    "Effects/Particle": {"color": [1, 1, 1, 1], "blend": "Transparent", "lit": False},
    "Effects/Glow": {"color": [1, 1, 1, 1], "blend": "Additive", "lit": False},
}


# The particle looks the effects name (assets/Particles/<name>.json).
PARTICLE_LOOKS = {
    "MuzzleFlash": {"rate": 60, "burst": 6, "lifetime": [0.04, 0.08], "speed": [1, 3],
                    "spread": 15, "startSize": 0.25, "endSize": 0.08,
                    "startColor": [1, 0.95, 0.7, 1], "endColor": [1, 0.5, 0.1, 0],
                    "blend": "Additive"},
    "Shells": {"rate": 8, "burst": 0, "lifetime": [0.5, 0.7], "speed": [1.5, 2.5],
               "spread": 20, "startSize": 0.05, "endSize": 0.05,
               "startColor": [0.85, 0.65, 0.25, 1], "endColor": [0.85, 0.65, 0.25, 0.6],
               "gravity": 1},
    "Blood": {"rate": 0, "burst": 20, "lifetime": [0.4, 0.7], "speed": [1.5, 4], "spread": 45,
              "startSize": 0.12, "endSize": 0.05, "startColor": [0.6, 0.02, 0.02, 1],
              "endColor": [0.36, 0.012, 0.012, 0], "gravity": 1},
    "ZombieBlood": {"preset": "Blood", "startColor": [0.25, 0.55, 0.1, 1],
                    "endColor": [0.15, 0.33, 0.06, 0]},
    "Impact": {"rate": 0, "burst": 12, "lifetime": [0.15, 0.35], "speed": [2, 5], "spread": 70,
               "startSize": 0.08, "endSize": 0.02, "startColor": [1, 0.85, 0.5, 1],
               "endColor": [0.5, 0.5, 0.5, 0], "gravity": 0.6, "blend": "Additive"},
    "Explosion": {"rate": 0, "burst": 60, "lifetime": [0.5, 1], "speed": [3, 8], "spread": 180,
                  "startSize": 0.6, "endSize": 1.6, "startColor": [1, 0.8, 0.3, 1],
                  "endColor": [0.25, 0.22, 0.2, 0], "gravity": -0.15, "maxParticles": 120},
    "Smoke": {"rate": 12, "lifetime": [1.5, 2.5], "speed": [0.3, 0.8], "spread": 25,
              "startSize": 0.3, "endSize": 1.2, "startColor": [0.5, 0.5, 0.5, 0.6],
              "endColor": [0.6, 0.6, 0.6, 0], "gravity": -0.05},
}


def write_particle_looks(assets: Path) -> None:
    for name, look in PARTICLE_LOOKS.items():
        stickman.write_json(assets / "Particles" / f"{name}.json", look)


def write_materials(assets: Path) -> None:
    for path, document in MATERIALS.items():
        stickman.write_json(assets / "Materials" / f"{path}.json", document)


def add_player_rig(body: stickman.Body) -> tuple[int, int]:
    """What every player character's body carries: the character controller the joystick kit
    drives and the camera that follows it. Returns the controller's and the camera's ids."""
    root = body.root
    controller = body.add_component(root, "CharacterController",
                                    radius=stickman.CONTROLLER_RADIUS,
                                    height=stickman.CONTROLLER_HEIGHT, center=[0, 0, 0],
                                    stepOffset=0.45, slopeLimit=50)
    body.add_component(root, "JoystickBodyBinding")
    camera = body.add_child(root, "Camera", position=CAMERA_POSITION,
                            rotation=(CAMERA_PITCH, 0, 0), tag="MainCamera")
    camera_id = body.add_component(camera, "Camera", fieldOfView=60, nearClipPlane=0.3,
                                   farClipPlane=400)
    body.add_component(camera, "FollowCameraArm")
    return controller, camera_id


def player_template() -> dict:
    ids = Ids()
    body = stickman.build_body(ids, "Stickman", tag="Player", layer=PLAYER_LAYER, team=1)
    root = body.root
    controller, camera_id = add_player_rig(body)
    for component in root["components"]:
        if component["type"] == "StickmanWeaponsView":
            component["_isPlayer"] = True
    add_component(ids, root, "StickmanController", cc=ref(controller),
                  _characterAnimationTop=ref(body.clip_player),
                  _weaponsView=ref(body.weapons_view), _sounds=ref(body.sounds),
                  _camera=ref(camera_id), _materialSetter=ref(body.material_setter))
    return root


def burst_effect(name: str, effect, lifetime: float, sound: str | None = None,
                 ids: Ids | None = None) -> dict:
    """A short particle burst that removes itself; on the layer that takes no impact marks."""
    ids = ids or Ids()
    root = make_object(ids, name, layer=NO_IMPACT_LAYER)
    add_component(ids, root, "ParticleEmitter", material="Effects/Particle", effect=effect)
    if sound is not None:
        add_component(ids, root, "AudioSource", clip=sound, volume=0.7)
    add_component(ids, root, "AutoDestruct", _timerMax=lifetime)
    return root


def bullet_impact() -> dict:
    ids = Ids()
    root = burst_effect("BulletImpact", "Impact", 1.0, ids=ids)
    smoke = stickman.add_child(root, make_object(ids, "Smoke", layer=NO_IMPACT_LAYER))
    add_component(ids, smoke, "ParticleEmitter", material="Effects/Particle",
                  effect={"preset": "Smoke", "burst": 6, "rate": 0, "startSize": 0.15,
                          "endSize": 0.5, "lifetime": [0.4, 0.8]})
    return root


def pickup_effect() -> dict:
    sparkle = {"rate": 0, "burst": 30, "lifetime": [0.4, 0.8], "speed": [1.5, 3.5],
               "spread": 50, "startSize": 0.18, "endSize": 0.02,
               "startColor": [1.0, 0.95, 0.45, 1], "endColor": [0.4, 1.0, 0.4, 0],
               "gravity": -0.2, "blend": "Additive"}
    root = burst_effect("Pickup", sparkle, 1.5, sound="Sounds/Pickup.wav")
    root["rotation"] = [-90, 0, 0]
    return root


def spawn_pickup_effect() -> dict:
    ring = {"rate": 0, "burst": 40, "lifetime": [0.5, 0.9], "speed": [0.8, 2.0],
            "spread": 180, "startSize": 0.25, "endSize": 0.05,
            "startColor": [0.55, 0.85, 1.0, 0.9], "endColor": [1.0, 1.0, 1.0, 0],
            "gravity": -0.4, "blend": "Additive"}
    return burst_effect("SpawnPickup", ring, 1.5)


def one_shot_sound(name: str, clip: str) -> dict:
    ids = Ids()
    root = make_object(ids, name, layer=NO_IMPACT_LAYER)
    source = add_component(ids, root, "AudioSource", clip=clip, volume=0.9)
    add_component(ids, root, "DestroySoundOnFinish", _audio=ref(source))
    return root


def main() -> None:
    here = Path(__file__).resolve().parent
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[1] / "assets"
    write_materials(assets)
    write_particle_looks(assets)
    stickman_clips.write_clips(assets)
    templates = {
        "Game/Stickman": player_template(),
        "Game/Ragdoll": stickman.build_ragdoll(Ids()),
        "Game/BloodImpact": burst_effect("BloodImpact", "Blood", 1.0),
        "Game/ZombieBloodImpact": burst_effect("ZombieBloodImpact", "ZombieBlood", 1.0),
        "Game/BulletImpact": bullet_impact(),
        "Game/Pickup": pickup_effect(),
        "Game/WeaponPickups/SpawnPickup": spawn_pickup_effect(),
        "Sounds/Pistol": one_shot_sound("PistolSound", "Sounds/Pistol.wav"),
        "Sounds/Shotgun": one_shot_sound("ShotgunSound", "Sounds/Shotgun.wav"),
    }
    for path, root in templates.items():
        stickman.write_template(assets, path, root)


if __name__ == "__main__":
    main()
