#!/usr/bin/env python3
"""Draws the game's icon: a stickman with a gun over the red and blue halves of the yard.

Writes packaging/icons/riotyard.svg (the scalable icon) and packaging/icons/riotyard-256.png from
the same shapes, with nothing but the standard library. Run it after changing a shape and commit
both files.
"""

import math
import struct
import zlib
from pathlib import Path

SIZE = 256
OUT = Path(__file__).resolve().parent.parent / "packaging" / "icons"

RED = (196, 52, 44)
BLUE = (40, 92, 196)
INK = (250, 246, 236)
GUN = (38, 38, 44)

# Shapes in a 256 x 256 box, drawn in order: ("tile", radius, colour) fills the rounded square,
# the two sides split along the diagonal; ("line", x1, y1, x2, y2, width, colour);
# ("circle", x, y, r, colour).
SHAPES = [
    ("line", 128, 98, 128, 168, 16, INK),  # body
    ("line", 128, 168, 96, 222, 16, INK),  # legs
    ("line", 128, 168, 160, 222, 16, INK),
    ("line", 128, 118, 170, 138, 14, INK),  # arms towards the gun
    ("line", 128, 118, 164, 150, 14, INK),
    ("line", 158, 136, 214, 136, 14, GUN),  # barrel
    ("line", 170, 136, 170, 156, 12, GUN),  # grip
    ("circle", 128, 70, 26, INK),  # head
]
CORNER = 44


def side_colour(x, y):
    return RED if x + y < SIZE else BLUE


def inside_tile(x, y):
    cx = min(max(x, CORNER), SIZE - CORNER)
    cy = min(max(y, CORNER), SIZE - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def segment_distance(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def colour_at(x, y):
    if not inside_tile(x, y):
        return None
    colour = side_colour(x, y)
    for shape in SHAPES:
        if shape[0] == "line":
            _, x1, y1, x2, y2, width, ink = shape
            if segment_distance(x, y, x1, y1, x2, y2) <= width / 2:
                colour = ink
        else:
            _, cx, cy, r, ink = shape
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                colour = ink
    return colour


def render_png(path):
    samples = 3
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    if c is not None:
                        total[0] += c[0]
                        total[1] += c[1]
                        total[2] += c[2]
                        total[3] += 255
            covered = total[3] // 255
            row += bytes([total[i] // covered if covered else 0 for i in range(3)])
            row.append(total[3] // (samples * samples))
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def hex_colour(c):
    return "#%02x%02x%02x" % c


def render_svg(path):
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        f'<clipPath id="tile"><rect width="{SIZE}" height="{SIZE}" rx="{CORNER}"/></clipPath>',
        '<g clip-path="url(#tile)">',
        f'<polygon points="0,0 {SIZE},0 0,{SIZE}" fill="{hex_colour(RED)}"/>',
        f'<polygon points="{SIZE},0 {SIZE},{SIZE} 0,{SIZE}" fill="{hex_colour(BLUE)}"/>',
    ]
    for shape in SHAPES:
        if shape[0] == "line":
            _, x1, y1, x2, y2, width, ink = shape
            parts.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke="{hex_colour(ink)}"/>')
        else:
            _, cx, cy, r, ink = shape
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{hex_colour(ink)}"/>')
    parts += ["</g>", "</svg>", ""]
    path.write_text("\n".join(parts))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    render_svg(OUT / "riotyard.svg")
    render_png(OUT / "riotyard-256.png")


if __name__ == "__main__":
    main()
