#!/usr/bin/env python3
"""Draws the program icon, app/MAINICON.ico: a small window with three selector tabs on top,
the first one highlighted, and the pane it selects below.

One 32x32 image, 32 bits per pixel, every alpha byte zero: what is transparent is said only by
the 1-bit AND mask, as in icons of the program's original era. Run by hand after a change:
    python3 tools/icon/draw_mainicon.py [OUTPUT.ico]
"""

import struct
import sys
from pathlib import Path

SIZE = 32

FRAME = (0x2E, 0x3A, 0x4F)
TITLE = (0x2F, 0x6F, 0xB5)
TITLE_BUTTON = (0xE8, 0xEE, 0xF6)
BODY = (0xD9, 0xDF, 0xE7)
TAB_EDGE = (0x5A, 0x66, 0x77)
TAB = (0xB9, 0xC3, 0xD0)
SELECTED_TAB = (0xF2, 0xA2, 0x3A)
SELECTED_EDGE = (0xB8, 0x6E, 0x12)
PANE = (0xFF, 0xFF, 0xFF)
TEXT_LINE = (0xA7, 0xB1, 0xBE)


def draw():
    """Returns rows top to bottom of (r, g, b) or None for transparent."""
    pixels = [[None] * SIZE for _ in range(SIZE)]

    def fill(left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixels[y][x] = colour

    def box(left, top, right, bottom, edge, inside):
        fill(left, top, right, bottom, edge)
        fill(left + 1, top + 1, right - 1, bottom - 1, inside)

    # The window, its corners rounded off.
    box(1, 2, 30, 29, FRAME, BODY)
    for x, y in ((1, 2), (30, 2), (1, 29), (30, 29)):
        pixels[y][x] = None
    fill(2, 3, 29, 6, TITLE)
    fill(25, 4, 28, 5, TITLE_BUTTON)

    # Three tabs; the selected one stands a pixel taller and opens into its pane.
    box(12, 9, 19, 14, TAB_EDGE, TAB)
    box(21, 9, 28, 14, TAB_EDGE, TAB)
    box(3, 14, 28, 28, SELECTED_EDGE, PANE)
    box(3, 8, 10, 14, SELECTED_EDGE, SELECTED_TAB)
    fill(4, 14, 9, 14, SELECTED_TAB)

    # A few lines of "content" in the pane.
    for y, right in ((17, 24), (20, 20), (23, 25), (26, 16)):
        fill(6, y, right, y, TEXT_LINE)
    return pixels


def encode_ico(pixels):
    height = len(pixels)
    width = len(pixels[0])
    colour_rows = []
    mask_rows = []
    for row in reversed(pixels):  # a DIB stores its bottom row first
        colour = bytearray()
        mask = bytearray((width + 31) // 32 * 4)
        for x, pixel in enumerate(row):
            if pixel is None:
                colour += bytes(4)
                mask[x // 8] |= 0x80 >> (x % 8)
            else:
                r, g, b = pixel
                colour += bytes((b, g, r, 0))
        colour_rows.append(bytes(colour))
        mask_rows.append(bytes(mask))
    image_bits = b"".join(colour_rows) + b"".join(mask_rows)

    # BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(image_bits), 0, 0, 0, 0)
    image = info_header + image_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    default = Path(__file__).resolve().parents[2] / "app" / "MAINICON.ico"
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    output.write_bytes(encode_ico(draw()))
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
