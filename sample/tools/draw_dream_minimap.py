#!/usr/bin/env python3
"""Draws the dream realm's minimap picture, MiniMap/1_0.png, in the style of the sea's: the floor's
colour darkened, faint diagonal lines every 37 pixels, and the places as small bright marks. One pixel
is one world unit, so the picture covers the realm's 200 x 200 units with its gate at the centre.

    python3 sample/tools/draw_dream_minimap.py [OUT]

Only the standard library is used; the result is the same on every run.
"""

import random
import struct
import sys
import zlib
from pathlib import Path

SIZE = 200
FLOOR = (59, 47, 99)  # the realm's floor material, #3B2F63
BACKGROUND = tuple(round(c * 0.47) for c in FLOOR)
LINE = tuple(round(c * 0.76) for c in FLOOR)
LINE_SPACING = 37
GATE = (200, 186, 240)
GATE_RING = (124, 107, 196)
MIST = (92, 78, 150)
STARS = ((226, 214, 160), (170, 160, 230), (124, 107, 196))


def write_png(path, pixels):
    """A plain 8-bit RGB PNG of the rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def draw():
    pixels = [[LINE if (x + y) % LINE_SPACING == 0 else BACKGROUND for x in range(SIZE)] for y in range(SIZE)]

    def put(x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            pixels[y][x] = colour

    def disc(cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    put(x, y, colour)

    def star(cx, cy, colour):
        for y in range(cy - 2, cy + 3):
            for x in range(cx - 2, cx + 3):
                if abs(x - cx) + abs(y - cy) <= 2:
                    put(x, y, colour)

    # A drift of mist around the gate, then the scattered lights of the dream.
    centre = SIZE // 2
    for radius, colour in ((34, tuple((a + b) // 2 for a, b in zip(BACKGROUND, MIST))), (22, MIST)):
        disc(centre, centre, radius, colour)
    chance = random.Random(1)
    for _ in range(28):
        x, y = chance.randrange(6, SIZE - 6), chance.randrange(6, SIZE - 6)
        if abs(x - centre) + abs(y - centre) > 30:
            star(x, y, chance.choice(STARS))
    disc(centre, centre, 7, GATE_RING)
    disc(centre, centre, 4, GATE)
    return pixels


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "content/MiniMap/1_0.png"
    write_png(out, draw())


if __name__ == "__main__":
    main()
