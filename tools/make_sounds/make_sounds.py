#!/usr/bin/env python3
"""Synthesizes the game's sound effects and music loop into assets/Sounds/.

Every sound is built from oscillators, noise and filters with fixed seeds, so running this again
writes byte-identical files. Output: 22050 Hz, mono, 16-bit PCM WAV.

    tools/make_sounds/make_sounds.py [--out DIR]     (default: assets/Sounds beside tools/)
"""

import argparse
import math
import struct
import wave
from pathlib import Path

RATE = 22050
TAU = 2.0 * math.pi


class Noise:
    """White noise from a xorshift generator, the same on every machine and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` is a frequency or a function of the sample index."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q):
    """A resonant band-pass (a biquad, constant peak gain), used for vowel formants."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def envelope(count, attack, decay):
    """A quick rise over `attack` seconds, then an exponential fall with time constant `decay`."""
    attack_frames = max(1, frames(attack))
    env = []
    for i in range(count):
        if i < attack_frames:
            env.append(i / attack_frames)
        else:
            env.append(math.exp(-(i - attack_frames) / (decay * RATE)))
    return env


def fade_out(samples, seconds):
    n = min(len(samples), frames(seconds))
    for k in range(n):
        samples[len(samples) - n + k] *= 1.0 - k / n
    return samples


def tone(count, frequency, harmonics=(1.0,), phase=0.0):
    """A band-limited periodic tone; `frequency` may be a function of the sample index."""
    out = []
    for i in range(count):
        f = frequency(i) if callable(frequency) else frequency
        phase += TAU * f / RATE
        value = 0.0
        for n, weight in enumerate(harmonics, start=1):
            if weight and n * f < RATE / 2.2:
                value += weight * math.sin(n * phase)
        out.append(value)
    return out


def saw_harmonics(count):
    return tuple(1.0 / n for n in range(1, count + 1))


def square_harmonics(count):
    return tuple((1.0 / n if n % 2 else 0.0) for n in range(1, count + 1))


def mix(*layers):
    length = max(len(layer) for layer in layers)
    out = [0.0] * length
    for layer in layers:
        for i, x in enumerate(layer):
            out[i] += x
    return out


def scale(samples, gain):
    return [x * gain for x in samples]


def shape(samples, env):
    return [x * e for x, e in zip(samples, env)]


def noise(count, seed):
    source = Noise(seed)
    return [source.next() for _ in range(count)]


def gunshot(seconds, seed, body_hz, crack_cutoff, decay, tail_decay):
    n = frames(seconds)
    crack = shape(lowpass(noise(n, seed), crack_cutoff), envelope(n, 0.001, decay))
    tail = shape(lowpass(noise(n, seed + 1), 900), envelope(n, 0.004, tail_decay))
    thump = shape(tone(n, lambda i: body_hz * (1.0 + 1.5 * math.exp(-i / (0.01 * RATE)))),
                  envelope(n, 0.001, decay * 1.5))
    return fade_out(mix(crack, scale(tail, 0.35), scale(thump, 0.8)), 0.05)


def pistol():
    return gunshot(0.35, 11, 140, 5000, 0.03, 0.09)


def shotgun():
    return gunshot(0.7, 23, 80, 3200, 0.07, 0.2)


def machine_gun():
    """Four quick shots that loop seamlessly: the weapon's firing sound repeats it."""
    interval = frames(0.09)
    loop = [0.0] * (interval * 4)
    for shot in range(4):
        burst = gunshot(0.16, 37 + shot, 120, 4500, 0.018, 0.05)
        start = shot * interval
        for i, x in enumerate(burst):
            loop[(start + i) % len(loop)] += x
    return loop


def voice(seconds, pitch, formants, seed, breath=0.15):
    """A voiced sound: a buzzing source through vowel formants, plus some breath."""
    n = frames(seconds)
    source = tone(n, pitch, saw_harmonics(40))
    air = scale(noise(n, seed), breath)
    buzz = [s + a for s, a in zip(source, air)]
    return mix(*(scale(bandpass(buzz, centre, q), gain) for centre, q, gain in formants))


def hurt():
    n = frames(0.42)
    grunt = voice(0.42, lambda i: 170 - 70 * i / n, ((650, 5, 1.0), (1100, 6, 0.6), (2500, 8, 0.2)),
                  seed=41)
    return fade_out(shape(grunt, envelope(n, 0.015, 0.12)), 0.08)


def zombie_groan():
    n = frames(1.4)

    def pitch(i):
        t = i / RATE
        return 78 - 14 * t / 1.4 + 4 * math.sin(TAU * 5.5 * t)

    groan = voice(1.4, pitch, ((420, 4, 1.0), (800, 5, 0.5), (2300, 7, 0.12)), seed=53, breath=0.3)
    swell = [math.sin(math.pi * min(1.0, i / n)) ** 0.7 for i in range(n)]
    return fade_out(shape(groan, swell), 0.1)


def pickup():
    out = []
    for start, freq in ((0.0, 1318.5), (0.07, 1975.5)):
        n = frames(0.5 - start)
        bell = shape(tone(n, freq, (1.0, 0.0, 0.25, 0.0, 0.1)), envelope(n, 0.002, 0.12))
        out = mix(out, silence(start) + bell)
    return fade_out(out, 0.05)


def explosion():
    n = frames(1.7)
    source = Noise(67)
    brown = []
    level = 0.0
    for _ in range(n):
        level = 0.985 * level + 0.15 * source.next()
        brown.append(level)
    rumble = shape(lowpass(brown, lambda i: 120 + 2500 * math.exp(-i / (0.12 * RATE))),
                   envelope(n, 0.003, 0.45))
    crack = shape(lowpass(noise(n, 71), 6000), envelope(n, 0.001, 0.04))
    boom = shape(tone(n, lambda i: 45 + 60 * math.exp(-i / (0.05 * RATE))), envelope(n, 0.002, 0.3))
    return fade_out(mix(scale(rumble, 2.0), scale(crack, 0.5), boom), 0.3)


def punch():
    n = frames(0.25)
    thump = shape(tone(n, lambda i: 55 + 70 * math.exp(-i / (0.02 * RATE))), envelope(n, 0.002, 0.05))
    slap = shape(highpass(noise(n, 79), 800), envelope(n, 0.001, 0.012))
    return fade_out(mix(thump, scale(slap, 0.5)), 0.04)


def click():
    n = frames(0.06)
    blip = shape(tone(n, 1600, (1.0, 0.3)), envelope(n, 0.001, 0.008))
    tick = shape(highpass(noise(n, 83), 3000), envelope(n, 0.0005, 0.002))
    return fade_out(mix(blip, scale(tick, 0.4)), 0.01)


def footstep():
    n = frames(0.22)
    thud = shape(lowpass(noise(n, 89), 400), envelope(n, 0.003, 0.03))
    scuff = shape(lowpass(highpass(noise(n, 97), 1500), 5000), envelope(n, 0.01, 0.04))
    return fade_out(mix(scale(thud, 2.0), scale(scuff, 0.25)), 0.05)


# Music: 12 bars of 4/4 at 120 beats a minute (24 s), A minor, F, C, G, three times over, the
# last time with a lead tune. Notes that ring past the end wrap round to the start, so the
# file loops without a seam.
BEAT = 0.5
BAR = 4 * BEAT
CHORDS = ((57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62))  # MIDI notes
LEAD = (76, 74, 72, 71, 72, 69, 67, 69, 72, 71, 67, 64, 67, 69, 71, 74)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def add_wrapped(track, start_seconds, samples):
    start = frames(start_seconds)
    for i, x in enumerate(samples):
        track[(start + i) % len(track)] += x


def note(freq, seconds, harmonics, attack, decay):
    n = frames(seconds)
    return shape(tone(n, freq, harmonics), envelope(n, attack, decay))


def drum_kick():
    n = frames(0.3)
    return shape(tone(n, lambda i: 50 + 90 * math.exp(-i / (0.03 * RATE))), envelope(n, 0.001, 0.12))


def drum_snare(seed):
    n = frames(0.2)
    rattle = shape(highpass(noise(n, seed), 1200), envelope(n, 0.001, 0.05))
    body = shape(tone(n, 190), envelope(n, 0.001, 0.04))
    return mix(scale(rattle, 0.6), scale(body, 0.4))


def drum_hat(seed):
    n = frames(0.06)
    return shape(highpass(noise(n, seed), 6000), envelope(n, 0.0005, 0.015))


def music():
    bars = 12
    track = [0.0] * frames(bars * BAR)
    pad_voice = saw_harmonics(12)
    arp_voice = square_harmonics(9)
    for bar in range(bars):
        chord = CHORDS[bar % 4]
        bar_start = bar * BAR
        for pitch in chord:
            pad = note(midi_hz(pitch), BAR + 0.3, pad_voice, 0.25, 1.2)
            detuned = note(midi_hz(pitch) * 1.004, BAR + 0.3, pad_voice, 0.25, 1.2)
            add_wrapped(track, bar_start, scale(lowpass(mix(pad, detuned), 1400), 0.05))
        for step in range(8):
            root = chord[0] - 12 if step % 2 == 0 else chord[0]
            add_wrapped(track, bar_start + step * BEAT / 2,
                        scale(note(midi_hz(root), 0.3, (1.0, 0.4, 0.2), 0.005, 0.12), 0.22))
        arp = (chord[0], chord[1], chord[2], chord[0] + 12)
        for step in range(16):
            pitch = arp[step % 4] + 12
            add_wrapped(track, bar_start + step * BEAT / 4,
                        scale(lowpass(note(midi_hz(pitch), 0.2, arp_voice, 0.003, 0.06), 3000),
                              0.05))
        for beat in range(4):
            at = bar_start + beat * BEAT
            if beat % 2 == 0:
                add_wrapped(track, at, scale(drum_kick(), 0.5))
            else:
                add_wrapped(track, at, scale(drum_snare(100 + bar * 4 + beat), 0.22))
            for half in range(2):
                add_wrapped(track, at + half * BEAT / 2, scale(drum_hat(200 + bar * 8 + beat * 2 + half), 0.08))
        if bar >= 8:
            for step in range(4):
                pitch = LEAD[(bar - 8) * 4 + step]
                add_wrapped(track, bar_start + step * BEAT,
                            scale(note(midi_hz(pitch), BEAT * 1.5, (1.0, 0.5, 0.25, 0.12), 0.02, 0.35),
                                  0.12))
    return track


SOUNDS = {
    "Pistol": pistol,
    "Shotgun": shotgun,
    "MachineGun": machine_gun,
    "Hurt": hurt,
    "Pickup": pickup,
    "Explosion": explosion,
    "Punch": punch,
    "ZombieGroan": zombie_groan,
    "Click": click,
    "Footstep": footstep,
    "Music": music,
}

# Every sound is written at one loudness: its loudest 50 ms are LOUDNESS_DB below full scale
# (the "RMS Pk" of sox's stats, which tools/check_sound_mix.py measures). Peaks that would then
# go past PEAK_LIMIT are rounded off by a soft limiter rather than clipped.
LOUDNESS_DB = -18.0
PEAK_LIMIT = 0.89
WINDOW = int(RATE * 0.05)


def loudest_window_rms(samples):
    loudest = 0.0
    for start in range(0, max(1, len(samples) - WINDOW + 1), WINDOW // 2):
        window = samples[start:start + WINDOW]
        loudest = max(loudest, math.sqrt(sum(x * x for x in window) / len(window)))
    return loudest or 1.0


def soft_limit(x):
    knee = 0.6 * PEAK_LIMIT
    if abs(x) <= knee:
        return x
    room = PEAK_LIMIT - knee
    over = abs(x) - knee
    return math.copysign(knee + room * math.tanh(over / room), x)


def normalised(samples):
    gain = 10.0 ** (LOUDNESS_DB / 20.0) / loudest_window_rms(samples)
    return [soft_limit(x * gain) for x in samples]


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", int(round(x * 32767))) for x in normalised(samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


def main():
    default_out = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=default_out)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        path = args.out / (name + ".wav")
        write_wav(path, make())
        print(f"{path}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
