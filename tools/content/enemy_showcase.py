#!/usr/bin/env python3
"""Writes the small scenes that tools/enemy-screenshots takes its pictures of: a floor, the
sun, a camera and a few enemies of one kind, with the player's stickman where they can see it.

    tools/content/enemy_showcase.py SCENES_DIR
"""

from __future__ import annotations

import math
import sys
from pathlib import Path

import stickman

SETTINGS = {"render": {"ambient": [0.46, 0.48, 0.54],
                       "fog": {"enabled": True, "mode": "Linear", "color": [0.19, 0.3, 0.47],
                               "start": 40, "end": 140}},
            "navigation": {"agentRadius": 0.4, "agentHeight": 1.8, "agentClimb": 0.45,
                           "agentSlope": 40}}


def _look(eye, at):
    """Euler degrees that turn the camera at `eye` towards `at`."""
    dx, dy, dz = (a - e for a, e in zip(at, eye))
    return [math.degrees(math.atan2(-dy, math.hypot(dx, dz))), math.degrees(math.atan2(dx, dz)),
            0]


def _placed(path, position, yaw=180):
    return {"template": path, "position": list(position), "rotation": [0, yaw, 0]}


def showcase(eye, at, enemies, player) -> dict:
    objects = [
        # First, so that it is the main camera rather than the player's.
        {"name": "ShowCamera", "tag": "MainCamera", "position": list(eye), "rotation": _look(eye, at),
         "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3,
                         "farClipPlane": 300}]},
        {"name": "Sun", "rotation": [52, -35, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.88], "intensity": 1.1}]},
        {"name": "Floor", "layer": 12, "position": [0, -0.5, 0], "scale": [120, 1, 120],
         "components": [{"type": "MeshRenderer", "mesh": "Box", "material": [0.42, 0.44, 0.4]},
                        {"type": "BoxCollider", "size": [1, 1, 1]}]},
        _placed("Game/Stickman", player, yaw=0),
    ]
    return {"settings": SETTINGS, "objects": objects + enemies}


def scenes() -> dict:
    return {
        "ShowZombie": showcase((3.5, 1.8, 5), (0, 0.5, 13),
                               [_placed("Game/EnemyZombie", (x, 0, z))
                                for x, z in [(-1.8, 14), (0, 12.5), (1.8, 15), (0.6, 17)]],
                               player=(0, 1.2, -25)),
        "ShowMelee": showcase((2.8, 1.6, 21), (0, 0.7, 27),
                              [_placed("Game/EnemyMelee", (x, 0, z))
                               for x, z in [(-2, 31), (0, 29), (2, 32)]],
                              player=(0, 1.2, -15)),
        "ShowSpider": showcase((7, 3.2, 3), (0, 1.6, 11), [_placed("Game/EnemySpider", (0, 0, 14))],
                               player=(0, 1.2, 0)),
        # The player stands in the right-hand dummy's wake zone only.
        "ShowDummy": showcase((0, 2.6, -6), (0, 1.3, 4),
                              [_placed("Game/TrainingDummy", (x, 0, 4)) for x in (-4, 4)],
                              player=(7, 1.2, -4)),
    }


def main() -> None:
    folder = Path(sys.argv[1])
    for name, document in scenes().items():
        stickman.write_json(folder / f"{name}.json", document)


if __name__ == "__main__":
    main()
