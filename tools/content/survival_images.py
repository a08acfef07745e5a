#!/usr/bin/env python3
"""Draws the survival arena's pictures.

HUD pictures are white shapes on transparency, tinted by the HUD's images: signed-distance
drawings rendered with 4x4 supersampling, so edges stay smooth at any size the HUD shows them.
Arena textures are small tiles the floor and crates repeat. Deterministic (a fixed-seed noise);
writes assets/Images/Hud/*.png and assets/Images/Arena/*.png.

    python3 tools/content/survival_images.py
"""

import math
import random
import struct
import zlib
from pathlib import Path

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "Images"
OUT = IMAGES / "Hud"
SIZE = 128
SAMPLES = 4


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


# Shapes: functions of (x, y) in [-1, 1] (y down) giving a signed distance, negative inside.

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, radius=0.0):
    def sdf(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return sdf


def segment(ax, ay, bx, by, thickness):
    def sdf(x, y):
        px, py = x - ax, y - ay
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - thickness
    return sdf


def ring(cx, cy, r, thickness):
    inner = circle(cx, cy, r)
    return lambda x, y: abs(inner(x, y)) - thickness


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def arc(cx, cy, r, thickness, start_deg, end_deg):
    """A ring limited to the angles from start to end (degrees, clockwise from +x, y down)."""
    base = ring(cx, cy, r, thickness)
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    ends = union(circle(cx + r * math.cos(a0), cy + r * math.sin(a0), thickness),
                 circle(cx + r * math.cos(a1), cy + r * math.sin(a1), thickness))

    def sdf(x, y):
        angle = math.atan2(y - cy, x - cx) % (2 * math.pi)
        lo, hi = a0 % (2 * math.pi), a1 % (2 * math.pi)
        inside = lo <= angle <= hi if lo <= hi else angle >= lo or angle <= hi
        return min(base(x, y) if inside else 1.0, ends(x, y))
    return sdf


def triangle(p0, p1, p2):
    def edge(a, b, x, y):
        ex, ey = b[0] - a[0], b[1] - a[1]
        length = math.hypot(ex, ey)
        return ((x - a[0]) * ey - (y - a[1]) * ex) / length

    def sdf(x, y):
        return max(edge(p0, p1, x, y), edge(p1, p2, x, y), edge(p2, p0, x, y))
    return sdf


def render(shape, size=SIZE, width=None):
    """Samples `shape` over y in [-1, 1]; x spans the same scale, so a picture `width` pixels
    wide (default square) covers x in [-width/size, width/size]."""
    width = width or size
    rows = []
    step = 2.0 / size
    left = -width / size
    for py in range(size):
        row = []
        for px in range(width):
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = left + (px + (sx + 0.5) / SAMPLES) * step
                    y = -1.0 + (py + (sy + 0.5) / SAMPLES) * step
                    if shape(x, y) <= 0.0:
                        covered += 1
            alpha = round(255 * covered / (SAMPLES * SAMPLES))
            row.extend((255, 255, 255, alpha))
        rows.append(row)
    return rows


def heart():
    return union(circle(-0.38, -0.25, 0.42), circle(0.38, -0.25, 0.42),
                 triangle((-0.78, -0.08), (0.78, -0.08), (0.0, 0.82)))


def burger():
    return union(box(0.0, -0.38, 0.78, 0.3, 0.3),   # top bun
                 box(0.0, 0.02, 0.86, 0.08, 0.08),  # patty
                 box(0.0, 0.4, 0.78, 0.2, 0.12))    # bottom bun


def bullet():
    return union(box(0.0, 0.2, 0.26, 0.6, 0.05), circle(0.0, -0.4, 0.26),
                 box(0.0, 0.86, 0.32, 0.08, 0.03))


def stickman():
    return union(circle(0.0, -0.62, 0.24),
                 segment(0.0, -0.35, 0.0, 0.3, 0.09),
                 segment(0.0, -0.18, -0.5, 0.12, 0.08), segment(0.0, -0.18, 0.5, 0.12, 0.08),
                 segment(0.0, 0.3, -0.38, 0.86, 0.09), segment(0.0, 0.3, 0.38, 0.86, 0.09))


def zombie_hand():
    palm = box(0.0, 0.35, 0.42, 0.45, 0.18)
    fingers = union(*(box(x, -0.3, 0.09, 0.34, 0.09) for x in (-0.3, -0.1, 0.1, 0.3)))
    return union(palm, fingers, segment(-0.42, 0.2, -0.72, -0.15, 0.1))


def pause():
    return union(box(-0.3, 0.0, 0.16, 0.6, 0.05), box(0.3, 0.0, 0.16, 0.6, 0.05))


def turn():
    head = triangle((0.42, -0.82), (0.42, -0.18), (0.02, -0.5))
    return union(arc(0.0, 0.05, 0.55, 0.12, 300, 240), head)


def speech():
    bubble = box(0.0, -0.12, 0.86, 0.56, 0.36)
    tail = triangle((-0.5, 0.3), (-0.05, 0.3), (-0.62, 0.86))
    dots = union(*(circle(x, -0.12, 0.11) for x in (-0.4, 0.0, 0.4)))
    return subtract(union(bubble, tail), dots)


def crosshair():
    return union(ring(0.0, 0.0, 0.55, 0.08), circle(0.0, 0.0, 0.12),
                 box(0.0, -0.8, 0.06, 0.2), box(0.0, 0.8, 0.06, 0.2),
                 box(-0.8, 0.0, 0.2, 0.06), box(0.8, 0.0, 0.2, 0.06))


def energy_ball():
    """An orb with a ring round it and three sparks flying off, for the robot button."""
    sparks = union(segment(0.55, -0.55, 0.85, -0.85, 0.07), segment(0.7, 0.0, 0.98, 0.0, 0.07),
                   segment(0.55, 0.55, 0.85, 0.85, 0.07))
    return union(circle(-0.1, 0.0, 0.42), ring(-0.1, 0.0, 0.66, 0.07), sparks)


def panel():
    return box(0.0, 0.0, 0.98, 0.98, 0.3)


# Wide pictures (name: width in pixels at a height of 64), for buttons and bubbles that would
# blur the corners of a square picture stretched sideways.
WIDE = {"Pill": 256}


def pill(width, height):
    half = width / height
    return box(0.0, 0.0, half - 0.03, 0.97, 0.62)


def vignette_rows(size=SIZE):
    """Blood screen: clear in the middle, red-white at the edges (tinted by the image)."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x = (px + 0.5) / size * 2.0 - 1.0
            y = (py + 0.5) / size * 2.0 - 1.0
            d = min(1.0, math.hypot(x, y) / math.sqrt(2.0))
            alpha = max(0.0, (d - 0.35) / 0.65) ** 1.6
            row.extend((255, 255, 255, round(255 * alpha)))
        rows.append(row)
    return rows


PICTURES = {
    "Circle": lambda: circle(0.0, 0.0, 0.98),
    "Ring": lambda: ring(0.0, 0.0, 0.86, 0.12),
    "Panel": panel,
    "Heart": heart,
    "Burger": burger,
    "Bullet": bullet,
    "Stickman": stickman,
    "ZombieHand": zombie_hand,
    "Pause": pause,
    "Turn": turn,
    "Speech": speech,
    "Crosshair": crosshair,
    "EnergyBall": energy_ball,
}


def tile_rows(size, base, jitter, line, line_width, planks, seed):
    """A tile with a noisy base colour and darker seams at the edges (and between `planks`
    horizontal boards), so repeated tiles read as slabs or boards."""
    noise = random.Random(seed)
    rows = []
    for py in range(size):
        row = []
        board = py * planks // size
        board_shade = 1.0 + 0.06 * ((board * 7919) % 5 - 2)
        for px in range(size):
            seam = (min(px, size - 1 - px) < line_width or min(py, size - 1 - py) < line_width
                    or (planks > 1 and (py * planks) % size < planks * line_width))
            shade = board_shade * (1.0 + noise.uniform(-jitter, jitter))
            rgb = line if seam else tuple(min(255, max(0, round(c * shade))) for c in base)
            row.extend((*rgb, 255))
        rows.append(row)
    return rows


# Light grey tiles: the materials give the hue, the tiles only the detail, so a surface keeps
# its colour wherever its texture is not drawn.
TILES = {
    "Concrete": dict(base=(236, 236, 236), jitter=0.06, line=(170, 170, 170), line_width=1,
                     planks=1),
    "Crate": dict(base=(240, 240, 240), jitter=0.05, line=(130, 130, 130), line_width=3, planks=4),
    "Metal": dict(base=(236, 236, 236), jitter=0.03, line=(176, 176, 176), line_width=2, planks=1),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in PICTURES.items():
        write_png(OUT / f"{name}.png", SIZE, SIZE, render(make()))
    for name, width in WIDE.items():
        write_png(OUT / f"{name}.png", width, 64, render(pill(width, 64), 64, width))
    write_png(OUT / "BloodVignette.png", SIZE, SIZE, vignette_rows())
    arena = IMAGES / "Arena"
    arena.mkdir(parents=True, exist_ok=True)
    for seed, (name, style) in enumerate(TILES.items()):
        write_png(arena / f"{name}.png", 64, 64, tile_rows(64, seed=seed, **style))


if __name__ == "__main__":
    main()
