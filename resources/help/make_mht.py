#!/usr/bin/env python3
"""Builds the help page resources/quorvel.mht from help/quorvel.html.

Run from anywhere: `python3 resources/help/make_mht.py`. Only the standard
library is used. The page is a MIME multipart/related archive (MHTML): the
HTML part in UTF-8, quoted-printable, followed by one PNG part per tool-button
image, made from the button BMPs with their background colour transparent, so
that the page shows the buttons as the window does. The HTML refers to each
image by a name relative to the HTML part's Content-Location.

The output depends only on the inputs: the boundary and the date are fixed.
"""

import base64
import os
import quopri
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
BUTTONS = os.path.join(RESOURCES, "buttons")

# The archive's own base address; ".example" is reserved and never resolves.
BASE = "http://quorvel.example/help/"
BOUNDARY = "----=_QuorvelHelp_Part_0001"
DATE = "Thu, 01 Jan 2026 00:00:00 +0000"
TITLE = "Quorvel 2.0 使用说明"

BUTTON_NAMES = [
    "SB_RowDelete", "SB_RowInsert", "SB_RowNew", "SB_RowMoveup", "SB_RowMovedown",
    "SB_Sort", "SB_DelEmptyRow", "SB_ChangeFB", "SB_FindSame", "SB_FindUseless",
    "SB_FindSameToFile", "SB_FindUselessToFile",
]


def read_indexed_bmp(path):
    """Reads an uncompressed 4- or 8-bit BMP: (width, height, palette, rows of indices)."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, _planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    used = struct.unpack_from("<I", data, 46)[0]
    if size < 40 or bits not in (4, 8) or compression != 0 or height <= 0:
        sys.exit(f"{path}: expected a bottom-up, uncompressed 4- or 8-bit BMP")
    colours = used or (1 << bits)
    palette = []
    for i in range(colours):
        b, g, r, _ = struct.unpack_from("<BBBB", data, 14 + size + 4 * i)
        palette.append((r, g, b))
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for y in range(height):
        line = data[offset + (height - 1 - y) * stride:][:stride]
        if bits == 8:
            rows.append(list(line[:width]))
        else:
            rows.append([(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 0x0F for x in range(width)])
    return width, height, palette, rows


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def button_png(path):
    """The button image as an indexed PNG whose bottom-left colour is transparent."""
    width, height, palette, rows = read_indexed_bmp(path)
    key = rows[-1][0]
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    alpha = bytes(0 if i == key else 255 for i in range(len(palette)))
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
            + png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
            + png_chunk(b"tRNS", alpha)
            + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def encoded_word(text):
    return "=?utf-8?B?" + base64.b64encode(text.encode("utf-8")).decode("ascii") + "?="


def main():
    html = open(os.path.join(HERE, "quorvel.html"), "rb").read().replace(b"\r\n", b"\n")
    for name in BUTTON_NAMES:
        if f'src="{name}.png"'.encode() not in html:
            sys.exit(f"quorvel.html does not show {name}.png")

    out = [
        "MIME-Version: 1.0",
        "Subject: " + encoded_word(TITLE),
        "Date: " + DATE,
        "Content-Location: " + BASE + "quorvel.htm",
        "Content-Type: multipart/related;",
        '\ttype="text/html";',
        f'\tboundary="{BOUNDARY}"',
        "",
        "This is a multi-part message in MIME format.",
        "",
        "--" + BOUNDARY,
        'Content-Type: text/html; charset="utf-8"',
        "Content-Transfer-Encoding: quoted-printable",
        "Content-Location: " + BASE + "quorvel.htm",
        "",
        quopri.encodestring(html, quotetabs=False).decode("ascii").rstrip("\n"),
    ]
    for name in BUTTON_NAMES:
        png = button_png(os.path.join(BUTTONS, name + ".bmp"))
        out += [
            "",
            "--" + BOUNDARY,
            "Content-Type: image/png",
            "Content-Transfer-Encoding: base64",
            "Content-Location: " + BASE + name + ".png",
            "",
            base64.encodebytes(png).decode("ascii").rstrip("\n"),
        ]
    out += ["", "--" + BOUNDARY + "--", ""]
    with open(os.path.join(RESOURCES, "quorvel.mht"), "wb") as f:
        # MIME lines end in CR LF; the encoded bodies above hold LF only.
        f.write("\n".join(out).replace("\n", "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
