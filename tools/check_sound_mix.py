#!/usr/bin/env python3
"""Checks the sound mix of the content with sox.

- Every sound in assets/Sounds, the music included, sits at one loudness: its loudest 50 ms are
  LOUDNESS_DB below full scale, within TOLERANCE_DB.
- Nothing clips: every peak stays below PEAK_LIMIT_DB.
- What plays in a loop loops without a click: the step from its last sample back to its first is
  no bigger than the steps inside it.
- Every effect a sound source plays is audible over the music: at the volumes the content gives
  them, the effect is at least HEADROOM_DB louder than the music's average level.

tools/make_sounds/make_sounds.py writes sounds that pass. Usage: check_sound_mix.py [ASSETS_DIR]
"""

import json
import math
import subprocess
import sys
from array import array
from pathlib import Path

LOUDNESS_DB = -18.0
TOLERANCE_DB = 1.5
PEAK_LIMIT_DB = -0.5
HEADROOM_DB = 3.0
MUSIC = "Sounds/Music.wav"
RATE = 22050
WINDOW = int(RATE * 0.05)


def decode(path):
    """The sound as float samples, mono, at RATE, decoded by sox."""
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-c", "1", "-r", str(RATE), "-"],
                         check=True, capture_output=True).stdout
    samples = array("f")
    samples.frombytes(raw)
    return samples


def db(level):
    return 20.0 * math.log10(max(level, 1e-9))


def loudest_window_db(samples):
    loudest = 0.0
    for start in range(0, max(1, len(samples) - WINDOW + 1), WINDOW // 2):
        window = samples[start:start + WINDOW]
        loudest = max(loudest, math.sqrt(sum(x * x for x in window) / max(1, len(window))))
    return db(loudest)


def average_db(samples):
    return db(math.sqrt(sum(x * x for x in samples) / max(1, len(samples))))


def peak_db(path):
    stats = subprocess.run(["sox", str(path), "-n", "stats"], check=True,
                           capture_output=True, text=True).stderr
    for line in stats.splitlines():
        if line.startswith("Pk lev dB"):
            return float(line.split()[-1])
    raise ValueError(f"sox gave no peak level for {path}")


def seam_is_smooth(samples):
    steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
    typical = steps[int(len(steps) * 0.99)] if steps else 0.0
    return abs(samples[0] - samples[-1]) <= max(typical, 1e-3)


# Components that fade a silent source up while they play it, with the volume they fade it to.
FADED_BY = {"WeaponFiring": ("_firingVolume", 0.75)}


def playing_volume(source, components):
    """The volume a source plays at: its own, or for one that starts silent, the one it is faded to."""
    volume = float(source.get("volume", 1.0))
    if volume > 0.0:
        return volume
    for component in components:
        if component.get("type") in FADED_BY:
            field, default = FADED_BY[component["type"]]
            return float(component.get(field, default))
    return volume


def audio_sources(assets):
    """(file, clip, volume, loop) of every sound source the scenes and templates set up."""
    def walk(node, file):
        if isinstance(node, dict):
            components = node.get("components")
            for component in components if isinstance(components, list) else []:
                if component.get("type") == "AudioSource" and isinstance(component.get("clip"), str):
                    yield (file, component["clip"], playing_volume(component, components),
                           bool(component.get("loop")))
            for value in node.values():
                yield from walk(value, file)
        elif isinstance(node, list):
            for value in node:
                yield from walk(value, file)

    files = list(assets.glob("Scenes/*.json")) + list(assets.glob("Resources/**/*.json"))
    for file in sorted(files):
        yield from walk(json.loads(file.read_text()), file.relative_to(assets))


def check(assets):
    problems = []
    sounds = {}
    for path in sorted((assets / "Sounds").glob("*.wav")):
        name = f"Sounds/{path.name}"
        samples = decode(path)
        sounds[name] = samples
        loudness = loudest_window_db(samples)
        if abs(loudness - LOUDNESS_DB) > TOLERANCE_DB:
            problems.append(f"{name}: loudness {loudness:.1f} dB, not {LOUDNESS_DB:.0f} dB")
        peak = peak_db(path)
        if peak > PEAK_LIMIT_DB:
            problems.append(f"{name}: peaks at {peak:.2f} dB, above {PEAK_LIMIT_DB} dB")

    sources = list(audio_sources(assets))
    music_level = None
    for _, clip, volume, _ in sources:
        if clip == MUSIC and clip in sounds:
            music_level = average_db(sounds[clip]) + db(volume)
    for file, clip, volume, loop in sources:
        if clip not in sounds:
            problems.append(f"{file}: plays {clip}, which is not in assets/Sounds")
            continue
        if loop and not seam_is_smooth(sounds[clip]):
            problems.append(f"{file}: loops {clip}, which clicks where it starts again")
        if clip != MUSIC and music_level is not None:
            level = loudest_window_db(sounds[clip]) + db(volume)
            if level < music_level + HEADROOM_DB:
                problems.append(f"{file}: {clip} at volume {volume} is {level:.1f} dB, lost in "
                                f"the music at {music_level:.1f} dB")
    return problems


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    problems = check(assets)
    for problem in problems:
        print(problem)
    if problems:
        print("run tools/make_sounds/make_sounds.py, or change the volumes named above")
        return 1
    print("sound mix: every sound at one loudness, no clipping, smooth loops, effects over music")
    return 0


if __name__ == "__main__":
    sys.exit(main())
