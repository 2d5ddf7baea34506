#!/usr/bin/env python3
"""Draws the minimap pictures of the three small realms, MiniMap/<map>_0.png, in the style of the sea's:
the floor's colour darkened, faint diagonal lines every 37 pixels, and the places as small bright marks.
One pixel is one world unit, so each picture covers its realm's 200 x 200 units with the gate at the
centre.

    python3 sample/tools/draw_realm_minimaps.py [OUT_FOLDER]

Only the standard library is used; the result is the same on every run.
"""

import random
import struct
import sys
import zlib
from pathlib import Path

SIZE = 200
LINE_SPACING = 37


def shade(colour, factor):
    return tuple(round(c * factor) for c in colour)


def mix(a, b):
    return tuple((x + y) // 2 for x, y in zip(a, b))


# Each realm: its map id, its floor material's colour, the haze around the gate, the gate and its ring,
# the colours of the scattered marks, and the marks' shape (the dream's stars, the illusion's glints,
# the nether's embers).
REALMS = (
    {"map": 1, "floor": (59, 47, 99), "haze": (92, 78, 150), "gate": (200, 186, 240), "ring": (124, 107, 196),
     "marks": ((226, 214, 160), (170, 160, 230), (124, 107, 196)), "shape": "diamond", "count": 28},
    {"map": 2, "floor": (35, 86, 74), "haze": (52, 122, 104), "gate": (196, 240, 222), "ring": (92, 176, 150),
     "marks": ((214, 240, 190), (140, 212, 190), (92, 176, 150)), "shape": "cross", "count": 24},
    {"map": 3, "floor": (58, 58, 68), "haze": (84, 60, 70), "gate": (240, 176, 150), "ring": (170, 84, 70),
     "marks": ((236, 150, 90), (200, 96, 72), (150, 70, 84)), "shape": "square", "count": 22},
)


def write_png(path, pixels):
    """A plain 8-bit RGB PNG of the rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def draw(realm):
    background = shade(realm["floor"], 0.47)
    line = shade(realm["floor"], 0.76)
    pixels = [[line if (x + y) % LINE_SPACING == 0 else background for x in range(SIZE)] for y in range(SIZE)]

    def put(x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            pixels[y][x] = colour

    def disc(cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    put(x, y, colour)

    shapes = {
        "diamond": lambda dx, dy: abs(dx) + abs(dy) <= 2,
        "cross": lambda dx, dy: dx == 0 or dy == 0,
        "square": lambda dx, dy: abs(dx) <= 1 and abs(dy) <= 1,
    }
    inside = shapes[realm["shape"]]

    def mark(cx, cy, colour):
        for y in range(cy - 2, cy + 3):
            for x in range(cx - 2, cx + 3):
                if inside(x - cx, y - cy):
                    put(x, y, colour)

    # A haze around the gate, then the realm's scattered lights.
    centre = SIZE // 2
    for radius, colour in ((34, mix(background, realm["haze"])), (22, realm["haze"])):
        disc(centre, centre, radius, colour)
    chance = random.Random(realm["map"])
    for _ in range(realm["count"]):
        x, y = chance.randrange(6, SIZE - 6), chance.randrange(6, SIZE - 6)
        if abs(x - centre) + abs(y - centre) > 30:
            mark(x, y, chance.choice(realm["marks"]))
    disc(centre, centre, 7, realm["ring"])
    disc(centre, centre, 4, realm["gate"])
    return pixels


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "content/MiniMap"
    for realm in REALMS:
        write_png(out / f"{realm['map']}_0.png", draw(realm))


if __name__ == "__main__":
    main()
