#!/usr/bin/env python3
"""Draws the extrude direction presets (nine 16x16 pictures) and the text wrap presets (four
48x48 pictures) that the effect and wrap dialogs' grids show, into app/res/pictures/. Run it by
hand after a change and commit the pictures."""
import os
import sys

from make_pictures import OUT, Canvas, png, K, W, G, NAVY, SKY

FACE = (192, 192, 192)

# Resource ids of the extrude pictures in cell order: a 3 x 3 arrangement of directions.
EXTRUDE = [312, 307, 313, 310, 316, 311, 315, 309, 314]
WRAP = [328, 329, 330, 331]


def extrude(resource, dx, dy):
    c = Canvas(16, 16, FACE)
    x0, y0 = 5, 5
    if dx == 0 and dy == 0:
        # Straight back: the face with a smaller face behind it, joined at the corners.
        c.box(3, 3, 12, 12, K, SKY)
        c.box(6, 6, 9, 9, NAVY, NAVY)
        for (ax, ay), (bx, by) in (((3, 3), (6, 6)), ((12, 3), (9, 6)), ((3, 12), (6, 9)), ((12, 12), (9, 9))):
            c.line(ax, ay, bx, by, K)
    else:
        bx, by = x0 + dx * 3, y0 + dy * 3
        c.box(bx, by, bx + 6, by + 6, G, G)
        for ox, oy in ((0, 0), (6, 0), (0, 6), (6, 6)):
            c.line(x0 + ox, y0 + oy, bx + ox, by + oy, K)
        c.box(x0, y0, x0 + 6, y0 + 6, K, SKY)
    png(os.path.join(OUT, "extrude_%d.png" % resource), 16, 16, c.px, False)


def text_lines(c, rows, skip):
    for y in rows:
        x = 4
        while x < 44:
            if not skip(x, y):
                c.dot(x, y, K)
            x += 1


def wrap(resource, kind):
    c = Canvas(48, 48, W)
    rows = range(6, 44, 4)
    if kind == 0:
        # No wrap: the text runs under the object.
        text_lines(c, rows, lambda x, y: False)
        c.box(16, 14, 32, 32, NAVY, SKY)
    elif kind == 1:
        # Around the object's box.
        text_lines(c, rows, lambda x, y: 13 <= x <= 35 and 11 <= y <= 35)
        c.box(16, 14, 32, 32, NAVY, SKY)
    elif kind == 2:
        # Along the object's contour.
        text_lines(c, rows, lambda x, y: (x - 24) ** 2 + (y - 23) ** 2 <= 12 ** 2)
        c.ellipse(24, 23, 9, 9, NAVY, SKY)
    else:
        # Above and below only.
        text_lines(c, rows, lambda x, y: 11 <= y <= 35)
        c.box(16, 14, 32, 32, NAVY, SKY)
    png(os.path.join(OUT, "wrap_%d.png" % resource), 48, 48, c.px, False)


def main():
    os.makedirs(OUT, exist_ok=True)
    for cell, resource in enumerate(EXTRUDE):
        extrude(resource, cell % 3 - 1, cell // 3 - 1)
    for kind, resource in enumerate(WRAP):
        wrap(resource, kind)
    print("extrude_*.png: %d, wrap_*.png: %d" % (len(EXTRUDE), len(WRAP)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
