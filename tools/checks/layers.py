#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own.

The engine's folders and the game's folders each form a one-way graph; this table is that graph.
A folder may include its own headers and those of every folder it builds on, directly or through
another. A folder not in the table belongs to the nearest one above it (engine/render/text is part
of engine/render). Usage: layers.py [ROOT]; ROOT defaults to the repository.
"""

import re
import sys
from pathlib import Path

# Folders a game folder may use of the engine: everything but the SDL and OpenGL shells, so
# the game runs headless.
ENGINE_FOR_GAME = ["engine/platform", "engine/navigation", "engine/animation", "engine/audio",
                   "engine/input/joystick", "engine/render"]

BUILDS_ON = {
    "engine/core": [],
    "engine/content": ["engine/core"],
    "engine/physics": ["engine/content"],
    "engine/navigation": ["engine/physics"],
    "engine/animation": ["engine/content"],
    "engine/audio": ["engine/content"],
    "engine/audio/sdl": ["engine/audio"],
    "engine/input": ["engine/content"],
    "engine/ui": ["engine/input"],
    "engine/input/joystick": ["engine/ui", "engine/physics"],
    "engine/render": ["engine/content"],
    "engine/render/gl": ["engine/render", "engine/ui"],
    "engine/platform": ["engine/input"],
    "engine/platform/sdl": ["engine/platform", "engine/render/gl"],
    "game/model": ENGINE_FOR_GAME,
    "game/props": ["game/model"],
    "game/stickman": ["game/props"],
    "game/services": ["game/stickman"],
    "game/ui": ["game/services"],
    "game/enemies": ["game/ui"],
    "game/player": ["game/enemies"],
    "game/spawning": ["game/player"],
    "game/flow": ["game/spawning"],
    "game": ["game/flow"],
    "app": ["game", "engine/platform/sdl", "engine/audio/sdl"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game|app)/[^"]+)"')


def layer_of(path: str) -> str | None:
    folder = path
    while "/" in folder:
        folder = folder.rsplit("/", 1)[0]
        if folder in BUILDS_ON:
            return folder
    return None


def reachable(layer: str) -> set[str]:
    seen = {layer}
    pending = [layer]
    while pending:
        for below in BUILDS_ON[pending.pop()]:
            if below not in seen:
                seen.add(below)
                pending.append(below)
    return seen


def check(root: Path) -> list[str]:
    problems = []
    sources = [path for top in ("engine", "game", "app") for path in (root / top).rglob("*")]
    for source in sorted(sources):
        if source.suffix not in (".h", ".cpp") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        allowed = reachable(layer)
        lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if match is None:
                continue
            target = layer_of(match.group(1))
            if target is not None and target not in allowed:
                problems.append(f"{relative}:{number}: {layer} includes {match.group(1)}, "
                                f"which is in {target}, not a layer {layer} builds on")
    return problems


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
