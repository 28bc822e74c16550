#!/usr/bin/env python3
"""Draws the twelve images of the main window's speed-button column.

Run from anywhere: `python3 resources/buttons/make_buttons.py` rewrites the
BMP files beside this script. Only the standard library is used, so the
images can be re-made on any machine; the build uses the committed files.

Each image is a pixel map below, one character per pixel (see PALETTE_KEYS).
The five row buttons and SB_DelEmptyRow are 21 x 21 with a 256-colour
palette on the button-face grey; the other six are 22 x 22 with the classic
16-colour palette on olive (128, 128, 0). As on the platform's speed buttons,
the colour of the bottom-left pixel is the transparent colour of a glyph, so
every map keeps that pixel, and only the background, in the background colour.
"""

import os
import struct
import sys

# The classic 16-colour palette, in its usual order (index = position).
CLASSIC16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def palette256():
    """The 16 classic colours, a 6 x 6 x 6 colour cube and 24 greys."""
    levels = (0, 51, 102, 153, 204, 255)
    cube = [(r, g, b) for r in levels for g in levels for b in levels]
    greys = [(v, v, v) for v in range(8, 248, 10)]
    pal = CLASSIC16 + cube + greys
    assert len(pal) == 256
    return pal


PALETTE_KEYS = {
    "k": (0, 0, 0),        # black
    "m": (128, 0, 0),      # maroon
    "G": (0, 128, 0),      # green
    "o": (128, 128, 0),    # olive
    "n": (0, 0, 128),      # navy
    "t": (0, 128, 128),    # teal
    "s": (192, 192, 192),  # silver (button face)
    "g": (128, 128, 128),  # grey
    "r": (255, 0, 0),      # red
    "y": (255, 255, 0),    # yellow
    "b": (0, 0, 255),      # blue
    "c": (0, 255, 255),    # aqua
    "w": (255, 255, 255),  # white
    # only in the 256-colour images
    "h": (153, 204, 255),  # light blue: cells of the row the command acts on
    "H": (51, 102, 204),   # mid blue
    "R": (204, 0, 0),      # dark red: arrow edge
    "e": (238, 238, 238),  # light grey: row-number cell
    "d": (198, 198, 198),  # darker light grey: row-number cell of the acted row
}


def write_bmp(path, rows, bits, palette, background):
    """Writes an uncompressed, bottom-up BMP with a 4- or 8-bit palette."""
    height = len(rows)
    width = len(rows[0])
    index = {}
    for i, colour in enumerate(palette):
        index.setdefault(colour, i)
    pixels = []
    for y, line in enumerate(rows):
        if len(line) != width:
            sys.exit(f"{path}: row {y} is {len(line)} pixels wide, not {width}")
        out = []
        for x, ch in enumerate(line):
            colour = background if ch == "." else PALETTE_KEYS[ch]
            if ch != "." and colour == background:
                sys.exit(f"{path}: ({x},{y}) draws in the transparent background colour")
            if colour not in index:
                sys.exit(f"{path}: colour {colour} at ({x},{y}) is not in the palette")
            out.append(index[colour])
        pixels.append(out)
    if pixels[-1][0] != index[background]:
        sys.exit(f"{path}: the bottom-left pixel must be the background colour")

    stride = ((width * bits + 31) // 32) * 4
    body = bytearray()
    for out in reversed(pixels):  # BMP rows run from the bottom up
        row = bytearray()
        if bits == 8:
            row.extend(out)
        else:
            for x in range(0, width, 2):
                hi = out[x]
                lo = out[x + 1] if x + 1 < width else 0
                row.append((hi << 4) | lo)
        row.extend(b"\0" * (stride - len(row)))
        body.extend(row)

    colours = len(palette)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(table)
    ppm = 3780  # 96 pixels per inch
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body),
                       ppm, ppm, colours, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + table + body)


SILVER = (192, 192, 192)
OLIVE = (128, 128, 0)

# ---------------------------------------------------------------- 21 x 21 ---

SB_RowDelete = [
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    "................r....",
    "................rr...",
    ".kkkkkkkkkkk....rrr..",
    ".kdkhhhkhhhkrrrrrrrr.",
    ".kdkhhhkhhhkrrrrrrrrr",
    ".kdkhhhkhhhkrrrrrrrr.",
    ".kkkkkkkkkkk....rrr..",
    "................rr...",
    "................r....",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
]

SB_RowInsert = [
    ".....................",
    ".ggggggggggg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".ggggggggggg.........",
    ".....................",
    "....r................",
    "...rr....kkkkkkkkkkk.",
    "..rrrrrrrkdkhhhkhhhk.",
    ".rrrrrrrrkdkhhhkhhhk.",
    "..rrrrrrrkdkhhhkhhhk.",
    "...rr....kkkkkkkkkkk.",
    "....r................",
    ".....................",
    ".ggggggggggg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".ggggggggggg.........",
    ".....................",
]

SB_RowNew = [
    ".....................",
    ".....................",
    ".ggggggggggg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".ggggggggggg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".gegwwwgwwwg.........",
    ".ggggggggggg.........",
    ".....................",
    "...............GGG...",
    ".kkkkkkkkkkk...GGG...",
    ".kdkhhhkhhhk.GGGGGGG.",
    ".kdkhhhkhhhk.GGGGGGG.",
    ".kdkhhhkhhhk.GGGGGGG.",
    ".kkkkkkkkkkk...GGG...",
    "...............GGG...",
    ".....................",
    ".....................",
]

SB_RowMoveup = [
    ".....................",
    ".....................",
    "................bb...",
    "...............bbbb..",
    "..............bbbbbb.",
    ".............bbbbbbbb",
    "................bb...",
    "................bb...",
    "................bb...",
    "................bb...",
    "................bb...",
    "...............bbb...",
    "..............bbb....",
    ".kkkkkkkkkkk.bbb.....",
    ".kdkhhhkhhhkbbb......",
    ".kdkhhhkhhhkbb.......",
    ".kdkhhhkhhhk.........",
    ".kkkkkkkkkkk.........",
    ".....................",
    ".....................",
    ".....................",
]

SB_RowMovedown = list(reversed(SB_RowMoveup))

SB_DelEmptyRow = [
    "................r....",
    ".kkkkkkkkkkk....rr...",
    ".kdkwwwkwwwkrrrrrrr..",
    ".kdkwwwkwwwkrrrrrrrr.",
    ".kdkwwwkwwwkrrrrrrr..",
    ".kkkkkkkkkkk....rr...",
    "................r....",
    ".....................",
    ".ggggggggggg.........",
    ".gegwwwgwwwg.........",
    ".gegkkkgkkkg.........",
    ".gegwwwgwwwg.........",
    ".ggggggggggg.........",
    ".....................",
    "................r....",
    ".kkkkkkkkkkk....rr...",
    ".kdkwwwkwwwkrrrrrrr..",
    ".kdkwwwkwwwkrrrrrrrr.",
    ".kdkwwwkwwwkrrrrrrr..",
    ".kkkkkkkkkkk....rr...",
    "................r....",
]

# ---------------------------------------------------------------- 22 x 22 ---

SB_Sort = [
    "......................",
    "...kkk..........bbb...",
    "...kkk..........bbb...",
    "..kk.kk.........bbb...",
    "..kk.kk.........bbb...",
    ".kk...kk........bbb...",
    ".kkkkkkk........bbb...",
    ".kk...kk........bbb...",
    ".kk...kk........bbb...",
    ".kk...kk........bbb...",
    "................bbb...",
    "................bbb...",
    ".kkkkkkk........bbb...",
    ".kkkkkkk........bbb...",
    ".....kk.........bbb...",
    "....kk.......bbbbbbbbb",
    "...kk.........bbbbbbb.",
    "..kk...........bbbbb..",
    ".kk.............bbb...",
    ".kkkkkkk.........b....",
    ".kkkkkkk..............",
    "......................",
]

# 前 and 后 are drawn pixel by pixel on a 9 x 11 cell each: a CJK font
# rasterised at this size turns into grey smudges once reduced to 16 colours.
SB_ChangeFB = [
    "......................",
    "......................",
    "..k.....k..........kk.",
    "...k...k......kkkkk...",
    ".kkkkkkkkk....k.......",
    "..............kkkkkkkk",
    ".kkkk...k.....k.......",
    ".k..k.k.k.....k.kkkkk.",
    ".kkkk.k.k.....k.k...k.",
    ".k..k.k.k.....k.k...k.",
    ".kkkk.k.k.....k.k...k.",
    ".k..k...k....k..kkkkk.",
    ".k.kk..kk....k..k...k.",
    "......................",
    ".....rr..........rr...",
    ".....rr..........rr...",
    ".....rr..........rr...",
    ".....rrrrrrrrrrrrrr...",
    ".....rrrrrrrrrrrrrr...",
    "......................",
    "......................",
    "......................",
]

SB_FindSame = [
    "......................",
    ".kkkkkkkkkkkkk........",
    ".kwwwswwwswwwk........",
    ".kwwwswwwswwwk........",
    ".kssskkwkksssk........",
    ".kwwwkrrrwwwwk........",
    ".kwwwkrrrkwwwk........",
    ".kssswsssksssk........",
    ".kwwwkrrrwwwwk........",
    ".kwwwkrrrkwwwk........",
    ".kssswkkwkssskkk......",
    ".kwwwswwwswkkwwwkk....",
    ".kwwwswwwswkwccwwk....",
    ".kkkkkkkkkkwcwwwwwk...",
    "..........kwwwwwwwk...",
    "..........kwwwwwwwk...",
    "...........kwwwwwk....",
    "...........kkwwwkkm...",
    ".............kkk.mkm..",
    "..................mkm.",
    "...................mkm",
    "....................mm",
]

SB_FindUseless = [
    "......................",
    ".kkkkkkkkkkkkk........",
    ".kwwwswwwswwwk........",
    ".kwwwswwwswwwk........",
    ".kkwkkwkkwsssk........",
    ".krrrsrrrkwwwk........",
    ".wrrrsrrrkwwwk........",
    ".kkwkkwkkwsssk........",
    ".kwwwswwwswwwk........",
    ".kwwwswwwswwwk........",
    ".kssssssssssskkk......",
    ".kwwwswwwswkkwwwkk....",
    ".kwwwswwwswkwccwwk....",
    ".kkkkkkkkkkwcwwwwwk...",
    "..........kwwwwwwwk...",
    "..........kwwwwwwwk...",
    "...........kwwwwwk....",
    "...........kkwwwkkm...",
    ".............kkk.mkm..",
    "..................mkm.",
    "...................mkm",
    "....................mm",
]

SB_FindSameToFile = [
    "......................",
    "......................",
    "..............kkkkkk..",
    "..............kwwwwkk.",
    "..............kwwwwkwk",
    ".kkkkkk.......kwwwwkkk",
    ".krrrrk.......kwwwwwwk",
    ".krrrrk....b..kwggggwk",
    ".krrrrk....bb.kwwwwwwk",
    ".krrrrkbbbbbbbkwggggwk",
    ".kkkkkkbbbbbbbkwwwwwwk",
    ".krrrrkbbbbbbbkwggggwk",
    ".krrrrk....bb.kwwwwwwk",
    ".krrrrk....b..kwggggwk",
    ".krrrrk.......kwwwwwwk",
    ".kkkkkk.......kwggggwk",
    "..............kwwwwwwk",
    "..............kwwwwwwk",
    "..............kwwwwwwk",
    "..............kkkkkkkk",
    "......................",
    "......................",
]

SB_FindUselessToFile = [
    "......................",
    "......................",
    "..............kkkkkk..",
    "..............kwwwwkk.",
    "..............kwwwwkwk",
    "..............kwwwwkkk",
    "..............kwwwwwwk",
    "...........b..kwggggwk",
    "kkkkkkkkk..bb.kwwwwwwk",
    "krrrkrrrkbbbbbkwggggwk",
    "krrrkrrrkbbbbbkwwwwwwk",
    "krrrkrrrkbbbbbkwggggwk",
    "kkkkkkkkk..bb.kwwwwwwk",
    "...........b..kwggggwk",
    "..............kwwwwwwk",
    "..............kwggggwk",
    "..............kwwwwwwk",
    "..............kwwwwwwk",
    "..............kwwwwwwk",
    "..............kkkkkkkk",
    "......................",
    "......................",
]

IMAGES = [
    ("SB_RowDelete", SB_RowDelete, 8),
    ("SB_RowInsert", SB_RowInsert, 8),
    ("SB_RowNew", SB_RowNew, 8),
    ("SB_RowMoveup", SB_RowMoveup, 8),
    ("SB_RowMovedown", SB_RowMovedown, 8),
    ("SB_Sort", SB_Sort, 4),
    ("SB_DelEmptyRow", SB_DelEmptyRow, 8),
    ("SB_ChangeFB", SB_ChangeFB, 4),
    ("SB_FindSame", SB_FindSame, 4),
    ("SB_FindUseless", SB_FindUseless, 4),
    ("SB_FindSameToFile", SB_FindSameToFile, 4),
    ("SB_FindUselessToFile", SB_FindUselessToFile, 4),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, rows, bits in IMAGES:
        size = 21 if bits == 8 else 22
        if len(rows) != size or len(rows[0]) != size:
            sys.exit(f"{name}: the map is {len(rows[0])} x {len(rows)}, not {size} x {size}")
        if bits == 8:
            write_bmp(os.path.join(here, name + ".bmp"), rows, 8, palette256(), SILVER)
        else:
            write_bmp(os.path.join(here, name + ".bmp"), rows, 4, CLASSIC16, OLIVE)


if __name__ == "__main__":
    main()
