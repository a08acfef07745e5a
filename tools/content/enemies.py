#!/usr/bin/env python3
"""Writes the enemy gun stickmen and the pickups of the survival arena.

Templates (assets/Resources/...):
  Game/EnemyBlue, Game/EnemyRed          gun stickmen of the SWAT (1) and prisoners (2) sides
  Game/Enemy                             the prisoner the levels' emitters send
  Game/WeaponPickups/Pickup<WeaponType>  the guns the weapon spawners and dying stickmen give
  Game/FoodPickups/PickupBurger, ...Pizza
Clips (assets/Animations/...): the speech bubble's pop and rest, and the pickups' float.

The stickmen are the shared body of stickman.py with what an enemy adds: the enemy component,
a navigation agent, a controller capsule for rays, a wide hit zone, a speech bubble that faces
the camera, blinking eyes and the points where blood and dropped guns appear. Run from anywhere; the output is deterministic.
"""

from __future__ import annotations

from pathlib import Path

import stickman
from stickman import Ids, add_child, add_component, make_object, mesh, ref

ASSETS = Path(__file__).resolve().parents[2] / "assets"

ENEMY_LAYER = 9
# Pickups are triggers that must not get bullet impact marks.
PICKUP_LAYER = 10

# The levels mode's emitters send "Game/Enemy": prisoners, the riot the player puts down.
ENEMIES = {"Game/EnemyBlue": ("EnemyBlue", 1), "Game/EnemyRed": ("EnemyRed", 2),
           "Game/Enemy": ("Enemy", 2)}

# The hit zone is a thin capsule that the enemy component widens by scaling it: 4.27 across on
# a foe, 0.75 on a friend, 5 tall either way. Its scaled height matches the body, and its top
# stays below the 2-unit eye height the stickman looks from, so its own rays never start in it.
HIT_ZONE_RADIUS = 0.1
HIT_ZONE_HEIGHT = stickman.CONTROLLER_HEIGHT / 5
HIT_ZONE_ENEMY_SCALE = [4.27, 5, 4.27]

# The navigation agent stands on the mesh; the body's origin is this far above its soles.
AGENT_BASE_OFFSET = stickman.PIVOT_HEIGHT

# Guns a weapon spawner offers or a dying stickman drops (never pistols, None or the sniper).
PICKUP_WEAPONS = ["MachineGun", "Shotgun", "Ak47", "Uzi", "M16"]
WEAPON_PICKUP_SCALE = 1.6
FOODS = ["Burger", "Pizza"]

# A pickup's trigger reaches from the floor to about the player's waist.
PICKUP_TRIGGER_RADIUS = 1.0
PICKUP_MODEL_HEIGHT = 0.9

SPEECH_BUBBLE_STATE = "EnemyFriendSpeech"
SPEECH_BUBBLE_CLIP = "Animations/Enemy/SpeechBubblePop"
SPEECH_BUBBLE_HIDDEN_CLIP = "Animations/Enemy/SpeechBubbleHidden"
FLOAT_CLIP = "Animations/Pickups/Float"
WEAPON_FLOAT_STATE = "WeaponFloat"

WHITE = [1.0, 1.0, 1.0]
HEART_RED = [0.9, 0.1, 0.15]
# Effects, bubbles and pickups read best unlit, at their own colour in any light.
UNLIT = {"lit": False}


def colour(rgb, lit=True):
    return {"color": rgb} if lit else {"color": rgb, **UNLIT}


# --- Enemy stickmen ---------------------------------------------------------------------------

def _speech_bubble(ids: Ids) -> tuple[dict, int]:
    """A white cloud with a red heart above the head, popped up by its animator."""
    holder = make_object(ids, "SpeechBubble", position=(0, stickman.PIVOT_HEIGHT + 0.5, 0))
    controller = {"layers": [{
        "name": "Base", "default": "Hidden",
        "states": [{"name": "Hidden", "clip": SPEECH_BUBBLE_HIDDEN_CLIP},
                   {"name": SPEECH_BUBBLE_STATE, "clip": SPEECH_BUBBLE_CLIP}],
        "transitions": [{"from": SPEECH_BUBBLE_STATE, "to": "Hidden", "exitTime": 1}]}]}
    animator = add_component(ids, holder, "Animator", controller=controller)
    # Readable from wherever the camera looks, whichever way the stickman faces.
    add_component(ids, holder, "Billboard")
    bubble = add_child(holder, make_object(ids, "Bubble", scale=0.001))
    parts = [
        ("Cloud", "Sphere", WHITE, (0, 0, 0), (0, 0, 0), (0.95, 0.65, 0.14)),
        ("Tail", "Sphere", WHITE, (-0.28, -0.32, 0), (0, 0, 0), (0.22, 0.22, 0.1)),
        ("HeartLeft", "Sphere", HEART_RED, (-0.085, 0.05, 0), (0, 0, 0), (0.2, 0.2, 0.2)),
        ("HeartRight", "Sphere", HEART_RED, (0.085, 0.05, 0), (0, 0, 0), (0.2, 0.2, 0.2)),
        ("HeartTip", "Box", HEART_RED, (0, -0.06, 0), (0, 0, 45), (0.17, 0.17, 0.2)),
    ]
    for name, shape, rgb, position, rotation, scale in parts:
        part, _ = mesh(ids, name, shape, colour(rgb, lit=False), position, rotation, scale)
        add_child(bubble, part)
    return holder, animator


def _hit_zone(ids: Ids) -> dict:
    zone = make_object(ids, "HitZone", scale=HIT_ZONE_ENEMY_SCALE, tag="EnemyHitZone",
                       layer=ENEMY_LAYER)
    add_component(ids, zone, "CapsuleCollider", isTrigger=True, radius=HIT_ZONE_RADIUS,
                  height=HIT_ZONE_HEIGHT)
    return zone


def build_enemy(name: str, team: int) -> dict:
    ids = Ids()
    body = stickman.build_body(ids, name=name, tag="Enemy", layer=ENEMY_LAYER, team=team)
    stickman.add_blinking_eyes(body, stickman.EYELID_COLOURS[team])
    root = body.root

    zone = add_child(root, _hit_zone(ids))
    blood_point = body.add_child(root, "BloodPoint", position=(0, 0.55, 0.1))
    # On the floor in front of the feet, for any of the stickmen's sizes (1 to 1.4).
    drop_point = body.add_child(root, "WeaponDropPos",
                                position=(0, -stickman.PIVOT_HEIGHT / 1.4 + 0.05, 0.6))
    bubble, bubble_animator = _speech_bubble(ids)
    add_child(root, bubble)

    agent = body.add_component(root, "NavMeshAgent", speed=8, acceleration=40, angularSpeed=540,
                               radius=stickman.CONTROLLER_RADIUS,
                               height=stickman.CONTROLLER_HEIGHT, baseOffset=AGENT_BASE_OFFSET,
                               stoppingDistance=0.5)
    body.add_component(root, "CharacterController", radius=stickman.CONTROLLER_RADIUS,
                       height=stickman.CONTROLLER_HEIGHT)
    body.add_component(
        root, "EnemyStickman",
        Team=team, BloodType="RedBlood", BloodPoint=ref(blood_point["id"]),
        _agent=ref(agent), _characterAnimationTop=ref(body.clip_player),
        _weaponsView=ref(body.weapons_view), _sounds=ref(body.sounds),
        _weaponDropPos=ref(drop_point["id"]), _enemyHitZone=ref(zone["id"]),
        _friendSpeechAnimator=ref(bubble_animator), _headRenderer=ref(body.head_renderer))
    return root


# --- Pickups ----------------------------------------------------------------------------------

def _pickup_root(ids: Ids, name: str, component: str, **fields) -> dict:
    root = make_object(ids, name, layer=PICKUP_LAYER)
    add_component(ids, root, component, **fields)
    add_component(ids, root, "SphereCollider", isTrigger=True, radius=PICKUP_TRIGGER_RADIUS)
    return root


def _floating_model(ids: Ids, holder: dict) -> dict:
    return add_child(holder, make_object(ids, "Model", position=(0, PICKUP_MODEL_HEIGHT, 0)))


def build_weapon_pickup(weapon: str) -> dict:
    ids = Ids()
    root = _pickup_root(ids, "Pickup" + weapon, "WeaponPickup", _weaponType=weapon)
    # Floating weapons bob out of step: each starts its float at a random phase.
    holder = add_child(root, make_object(ids, "Float"))
    controller = {"layers": [{"name": "Base", "default": WEAPON_FLOAT_STATE,
                              "states": [{"name": WEAPON_FLOAT_STATE, "clip": FLOAT_CLIP}],
                              "transitions": []}]}
    add_component(ids, holder, "Animator", controller=controller)
    add_component(ids, holder, "SetRandomWeaponAnimationTime")
    model = _floating_model(ids, holder)
    gun = add_child(model, make_object(ids, weapon, rotation=(0, 90, 0),
                                       scale=WEAPON_PICKUP_SCALE))
    stickman.add_weapon_parts(ids, gun, weapon)
    _ground_ring(ids, root, [1.0, 0.85, 0.2])
    return root


def _ground_ring(ids: Ids, root: dict, rgb) -> None:
    """A faint glowing disc on the floor, so a pickup shows from afar."""
    ring, _ = mesh(ids, "Glow", "Cylinder", {"color": rgb + [0.45], "blend": "Additive", **UNLIT},
                   position=(0, 0.03, 0), scale=(1.4, 0.01, 1.4))
    add_child(root, ring)


def _burger(ids: Ids, model: dict) -> None:
    bun = colour([0.85, 0.55, 0.22])
    layers = [
        ("BunBottom", "Cylinder", bun, (0, 0, 0), (0.8, 0.07, 0.8)),
        ("Patty", "Cylinder", colour([0.35, 0.18, 0.08]), (0, 0.13, 0), (0.86, 0.06, 0.86)),
        ("Cheese", "Box", colour([1.0, 0.8, 0.1]), (0, 0.2, 0), (0.7, 0.03, 0.7)),
        ("Lettuce", "Cylinder", colour([0.3, 0.75, 0.2]), (0, 0.24, 0), (0.9, 0.02, 0.9)),
        ("BunTop", "Sphere", bun, (0, 0.28, 0), (0.82, 0.42, 0.82)),
    ]
    for name, shape, material, position, scale in layers:
        rotation = (0, 45, 0) if name == "Cheese" else (0, 0, 0)
        part, _ = mesh(ids, name, shape, material, position, rotation, scale)
        add_child(model, part)


def _pizza(ids: Ids, model: dict) -> None:
    tilted = add_child(model, make_object(ids, "Pizza", rotation=(-35, 0, 0)))
    part, _ = mesh(ids, "Crust", "Cylinder", colour([0.85, 0.6, 0.3]), scale=(1.1, 0.04, 1.1))
    add_child(tilted, part)
    part, _ = mesh(ids, "Cheese", "Cylinder", colour([1.0, 0.85, 0.35]), position=(0, 0.02, 0),
                   scale=(0.95, 0.04, 0.95))
    add_child(tilted, part)
    pepperoni = colour([0.75, 0.12, 0.1])
    for index, (x, z) in enumerate([(0, 0), (0.27, 0.12), (-0.25, 0.17), (0.1, -0.3),
                                    (-0.18, -0.22), (0.3, -0.12)]):
        part, _ = mesh(ids, f"Pepperoni{index}", "Cylinder", pepperoni, position=(x, 0.05, z),
                       scale=(0.17, 0.02, 0.17))
        add_child(tilted, part)


def build_food_pickup(food: str) -> dict:
    ids = Ids()
    root = _pickup_root(ids, "Pickup" + food, "FoodPickup")
    holder = add_child(root, make_object(ids, "Float"))
    add_component(ids, holder, "ClipPlayer", clips=[{"name": "Float", "clip": FLOAT_CLIP}],
                  defaultClip="Float")
    model = _floating_model(ids, holder)
    {"Burger": _burger, "Pizza": _pizza}[food](ids, model)
    _ground_ring(ids, root, [0.4, 1.0, 0.4])
    return root


# --- Clips ------------------------------------------------------------------------------------

def speech_bubble_clips() -> dict:
    pop = {"length": 2.2, "wrap": "Once", "curves": [{
        "path": "Bubble",
        "scale": [[0, [0.001] * 3], [0.15, [1.25] * 3], [0.3, [1.0] * 3], [1.9, [1.0] * 3],
                  [2.2, [0.001] * 3]],
        "position": [[0, [0, 0, 0]], [1.0, [0, 0.15, 0]], [2.2, [0, 0.25, 0]]]}]}
    hidden = {"length": 0.1, "wrap": "Once",
              "curves": [{"path": "Bubble", "scale": [[0, [0.001] * 3]]}]}
    return {SPEECH_BUBBLE_CLIP: pop, SPEECH_BUBBLE_HIDDEN_CLIP: hidden}


def float_clip() -> dict:
    """A slow turn with a gentle bob, for every floating pickup's "Model"."""
    length = 3.0
    quarter = length / 4
    rotation = [[i * quarter, [0, 90 * i, 0]] for i in range(5)]
    base = [0, PICKUP_MODEL_HEIGHT, 0]
    high = [0, PICKUP_MODEL_HEIGHT + 0.2, 0]
    position = [[0, base], [length / 2, high], [length, base]]
    return {"length": length, "wrap": "Loop",
            "curves": [{"path": "Model", "rotation": rotation, "position": position}]}


def main() -> None:
    for path, (name, team) in ENEMIES.items():
        stickman.write_template(ASSETS, path, build_enemy(name, team))
    for weapon in PICKUP_WEAPONS:
        stickman.write_template(ASSETS, "Game/WeaponPickups/Pickup" + weapon,
                                build_weapon_pickup(weapon))
    for food in FOODS:
        stickman.write_template(ASSETS, "Game/FoodPickups/Pickup" + food, build_food_pickup(food))
    clips = {**speech_bubble_clips(), FLOAT_CLIP: float_clip()}
    for path, document in clips.items():
        stickman.write_json(ASSETS / f"{path}.json", document)


if __name__ == "__main__":
    main()
