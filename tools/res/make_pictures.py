#!/usr/bin/env python3
"""Draws Quillomark's toolbar strips (16x15 cells) and cursors (32x32 with alpha) into
app/res/pictures/. Standard library only; the build does not run it: run it by hand after a
change and commit the pictures."""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "app", "res", "pictures"))

# Classic button colours: light grey is the face showing through, white the highlight.
FACE = (192, 192, 192)
K = (0, 0, 0)
W = (255, 255, 255)
G = (128, 128, 128)
PAPER = (254, 254, 254)
RED = (200, 0, 0)
GREEN = (0, 140, 0)
BLUE = (0, 0, 200)
NAVY = (0, 0, 128)
SKY = (120, 170, 230)
YELLOW = (240, 210, 60)
BROWN = (150, 100, 40)
TEAL = (0, 128, 128)


def png(path, width, height, rows, alpha):
    """rows: list of rows of (r, g, b) or (r, g, b, a)."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw.extend(px if alpha else px[:3])
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) or 1
        for i in range(n + 1):
            self.dot(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, c)

    def lines(self, pts, c, closed=False):
        for a, b in zip(pts, pts[1:] + (pts[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1], c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, c, inside=None):
        if inside:
            self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)
        self.lines([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c, True)

    def poly(self, pts, c, inside=None):
        if inside:
            for y in range(self.h):
                for x in range(self.w):
                    if inside_poly(pts, x + 0.5, y + 0.5):
                        self.dot(x, y, inside)
        self.lines(pts, c, True)

    def ellipse(self, cx, cy, rx, ry, c, inside=None):
        if inside:
            for y in range(self.h):
                for x in range(self.w):
                    if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 0.85:
                        self.dot(x, y, inside)
        steps = int(8 * (rx + ry))
        for i in range(steps):
            t = 2 * math.pi * i / steps
            self.dot(cx + rx * math.cos(t), cy + ry * math.sin(t), c)

    def arc(self, cx, cy, r, a0, a1, c):
        steps = int(abs(a1 - a0) * r / 10) + 8
        for i in range(steps + 1):
            t = math.radians(a0 + (a1 - a0) * i / steps)
            self.dot(cx + r * math.cos(t), cy - r * math.sin(t), c)

    def curve(self, p0, p1, p2, p3, c):
        for i in range(41):
            t = i / 40
            x = (1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t * t * p2[0] + t ** 3 * p3[0]
            y = (1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t * t * p2[1] + t ** 3 * p3[1]
            self.dot(x, y, c)

    def node(self, x, y, c=K, inside=W):
        self.box(x - 1, y - 1, x + 1, y + 1, c, None)
        self.dot(x, y, inside)

    def text(self, x, y, s, c, bold=False):
        for ch in ([s] if s in FONT else s):
            rows = FONT[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "#":
                        self.dot(x + i, y + j, c)
                        if bold:
                            self.dot(x + i + 1, y + j, c)
            x += len(rows[0]) + (2 if bold else 1)

    def arrow(self, x0, y0, x1, y1, c, head=3):
        self.line(x0, y0, x1, y1, c)
        a = math.atan2(y1 - y0, x1 - x0)
        for s in (-1, 1):
            b = a + math.pi - s * 0.6
            self.line(x1, y1, x1 + head * math.cos(b), y1 + head * math.sin(b), c)

    def triangle(self, pts, c):
        self.poly(pts, c, c)


def inside_poly(pts, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


FONT = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "1": [".#", "##", ".#", ".#", ".#"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#.."],
    "a": ["..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"],
    "A*": ["..###..", ".##.##.", "##...##", "##...##", "#######", "##...##", "##...##", "##...##"],
    "B*": ["#####.", "##..##", "##..##", "#####.", "##..##", "##..##", "##..##", "#####."],
    "%": ["#.#", "..#", ".#.", "#..", "#.#"],
}


def page(c, x0=3, y0=1, x1=12, y1=14):
    c.poly([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], K, PAPER)
    c.lines([(x1 - 3, y0), (x1 - 3, y0 + 3), (x1, y0 + 3)], K)


def text_lines(c, x0, x1, ys, col=G):
    for y in ys:
        c.line(x0, y, x1, y, col)


# ---- Standard toolbar -------------------------------------------------------------------------

def std_new(c): page(c)
def std_open(c):
    c.poly([(1, 4), (5, 4), (6, 5), (12, 5), (12, 13), (1, 13)], K, YELLOW)
    c.poly([(3, 8), (15, 8), (12, 13), (1, 13)], K, (250, 235, 140))
def std_save(c):
    c.box(1, 1, 14, 14, K, NAVY)
    c.box(4, 2, 11, 7, K, PAPER)
    c.fill(5, 10, 10, 13, G)
def std_cut(c):
    c.line(5, 1, 9, 9, K); c.line(10, 1, 6, 9, K)
    c.ellipse(4.5, 11.5, 2, 2, NAVY); c.ellipse(10.5, 11.5, 2, 2, NAVY)
def std_copy(c):
    page(c, 1, 1, 9, 10); page(c, 6, 4, 14, 14)
def std_paste(c):
    c.box(1, 2, 11, 14, K, BROWN)
    c.box(4, 1, 8, 3, K, G)
    page(c, 6, 6, 14, 14)
def std_undo(c):
    c.arc(8, 9, 5, 160, 0, BLUE); c.arc(8, 9, 4, 160, 0, BLUE)
    c.triangle([(1, 5), (6, 9), (1, 11)], BLUE)
def std_redo(c):
    c.arc(7, 9, 5, 180, 20, BLUE); c.arc(7, 9, 4, 180, 20, BLUE)
    c.triangle([(14, 5), (9, 9), (14, 11)], BLUE)
def std_print(c):
    page(c, 4, 1, 11, 7)
    c.box(1, 7, 14, 12, K, G)
    c.fill(3, 9, 4, 9, GREEN)
    c.box(4, 11, 11, 14, K, PAPER)
def std_preview(c):
    page(c, 1, 1, 10, 14)
    c.ellipse(10, 7, 3, 3, K, SKY)
    c.line(12, 9, 15, 13, K); c.line(11, 10, 14, 14, K)
def std_about(c):
    c.ellipse(7.5, 7, 6.5, 6.5, NAVY, SKY)
    c.text(5, 3, "?", NAVY)
def std_convert_curve(c):
    c.curve((1, 13), (3, 1), (11, 1), (14, 12), K)
    c.node(1, 13); c.node(14, 12); c.node(7, 4, K, K)
def std_custom_frame(c):
    c.ellipse(7.5, 7, 7, 6, K, PAPER)
    text_lines(c, 3, 12, [5, 7, 9], NAVY)
def std_add_text(c):
    c.poly([(1, 3), (14, 3), (14, 12), (1, 12)], K, SKY)
    c.text(5, 4, "a", NAVY)
def std_spell(c):
    c.text(1, 1, "ABC", NAVY)
    c.lines([(3, 10), (6, 13), (13, 6)], RED); c.lines([(3, 11), (6, 14), (13, 7)], RED)
def nav_triangle(c, right, bar):
    if right:
        c.triangle([(5, 3), (11, 7), (5, 11)], NAVY)
    else:
        c.triangle([(10, 3), (4, 7), (10, 11)], NAVY)
    if bar:
        x = 12 if right else 3
        c.fill(x, 3, x, 11, NAVY)
def std_first(c): nav_triangle(c, False, True)
def std_previous(c): nav_triangle(c, False, False)
def std_next(c): nav_triangle(c, True, False)
def std_last(c): nav_triangle(c, True, True)
def std_goto(c):
    page(c, 1, 1, 10, 14)
    c.arrow(6, 8, 14, 8, RED)
def std_add(c):
    page(c, 1, 1, 10, 14)
    c.fill(11, 6, 13, 14, GREEN); c.fill(8, 9, 15, 11, GREEN)
def std_delete(c):
    page(c, 1, 1, 10, 14)
    for d in (0, 1):
        c.line(8 + d, 7, 14 + d, 13, RED); c.line(14 + d, 7, 8 + d, 13, RED)
def std_insert(c):
    page(c, 1, 1, 7, 9); page(c, 8, 5, 14, 14)
    c.arrow(2, 12, 7, 12, GREEN, 2)

STANDARD = [std_new, std_open, std_save, None, std_cut, std_copy, std_paste, std_undo, std_redo, None,
            std_print, std_preview, std_about, None, std_convert_curve, std_custom_frame, std_add_text,
            std_spell, None, std_first, std_previous, std_next, std_last, std_goto, std_add, std_delete,
            std_insert]

# ---- Drawing toolbar --------------------------------------------------------------------------

def pointer(c, x, y, fillc=W):
    c.poly([(x, y), (x, y + 11), (x + 3, y + 8), (x + 5, y + 12), (x + 7, y + 11), (x + 5, y + 7),
            (x + 8, y + 7)], K, fillc)
def draw_select(c): pointer(c, 4, 1)
def draw_shape(c):
    c.triangle([(2, 2), (2, 10), (4, 8), (8, 8)], K)
    c.curve((5, 13), (8, 5), (12, 14), (14, 6), NAVY)
    c.node(5, 13, K, K); c.node(14, 6, K, K)
def draw_zoom(c):
    c.ellipse(6, 6, 4.5, 4.5, K, SKY)
    c.line(9, 9, 14, 14, K); c.line(10, 9, 15, 14, K); c.line(9, 10, 14, 15, K)
def draw_edit_text(c):
    c.text(1, 4, "a", NAVY)
    c.line(11, 2, 11, 12, K); c.line(9, 1, 13, 1, K); c.line(9, 13, 13, 13, K)
def draw_rotate(c):
    c.arc(7.5, 7.5, 5.5, 30, 170, K); c.arc(7.5, 7.5, 5.5, 210, 350, K)
    c.triangle([(0, 6), (5, 6), (2, 10)], K); c.triangle([(10, 9), (15, 9), (13, 5)], K)
def draw_fill(c):
    c.poly([(2, 7), (7, 2), (12, 7), (7, 12)], K, W)
    c.fill(12, 8, 13, 12, RED); c.dot(14, 11, RED)
    c.fill(1, 13, 14, 14, RED)
def draw_outline(c):
    c.poly([(9, 1), (13, 5), (6, 12), (2, 13), (3, 9)], K, YELLOW)
    c.line(3, 9, 6, 12, K)
    c.fill(1, 14, 14, 14, BLUE)
def draw_line(c):
    c.line(1, 13, 14, 2, K); c.line(2, 13, 14, 3, K)
def draw_rect(c): c.box(1, 3, 14, 12, K, SKY)
def draw_ellipse(c): c.ellipse(7.5, 7, 7, 5.5, K, SKY)
def draw_freeform(c):
    pts = [(1, 10), (3, 6), (5, 9), (7, 4), (9, 10), (11, 3), (13, 8), (14, 5)]
    c.lines(pts, K)
    c.lines([(x, y + 1) for x, y in pts], K)
def draw_bezier(c):
    c.curve((1, 13), (2, 2), (13, 13), (14, 2), K)
    c.line(1, 13, 2, 2, G); c.line(14, 2, 13, 13, G)
    c.node(2, 2, K, K); c.node(13, 13, K, K)
def draw_polygon(c): c.poly([(1, 12), (4, 2), (10, 5), (14, 1), (12, 13)], K, SKY)
def draw_artistic(c):
    c.poly([(6, 1), (9, 1), (14, 13), (11, 13), (10, 10), (5, 10), (4, 13), (1, 13)], K, YELLOW)
    c.poly([(7, 4), (8, 4), (9, 8), (6, 8)], K, FACE)
def draw_text_frame(c):
    c.box(1, 1, 14, 13, K, PAPER)
    text_lines(c, 3, 12, [4, 6, 8, 10], NAVY)
def draw_table(c):
    c.box(1, 2, 14, 13, K, PAPER)
    for x in (5, 10):
        c.line(x, 2, x, 13, K)
    for y in (6, 9):
        c.line(1, y, 14, y, K)
    c.fill(2, 3, 13, 5, SKY)

DRAWING = [draw_select, draw_shape, draw_zoom, draw_edit_text, draw_rotate, draw_fill, draw_outline, None,
           draw_line, draw_rect, draw_ellipse, draw_freeform, draw_bezier, draw_polygon, draw_artistic,
           draw_text_frame, draw_table]

# ---- Node Edit toolbar ------------------------------------------------------------------------

def plus(c, x, y, col):
    c.fill(x - 2, y, x + 2, y, col); c.fill(x, y - 2, x, y + 2, col)
def node_insert(c):
    c.curve((1, 12), (4, 3), (10, 3), (14, 12), K); c.node(7, 5, K, K); plus(c, 12, 3, GREEN); plus(c, 12, 2, GREEN)
def node_delete(c):
    c.curve((1, 12), (4, 3), (10, 3), (14, 12), K); c.node(7, 5, K, W); c.fill(10, 2, 14, 3, RED)
def node_curve_to_line(c):
    c.line(1, 12, 14, 4, K); c.node(1, 12, K, K); c.node(14, 4, K, K)
def node_line_to_curve(c):
    c.curve((1, 12), (3, 0), (9, 14), (14, 3), K); c.node(1, 12, K, K); c.node(14, 3, K, K)
def node_cusp(c):
    c.curve((1, 13), (2, 8), (5, 4), (7, 3), K); c.curve((7, 3), (9, 6), (12, 9), (14, 13), K)
    c.line(4, 1, 7, 3, G); c.line(7, 3, 12, 1, G); c.node(7, 3, K, K)
def node_smooth(c):
    c.curve((1, 12), (3, 3), (12, 3), (14, 12), K); c.line(2, 4, 11, 4, G); c.node(7, 4, K, K)
def node_symmetrical(c):
    c.curve((1, 12), (3, 3), (12, 3), (14, 12), K); c.line(2, 4, 13, 4, G)
    c.node(7, 4, K, K); c.dot(2, 4, RED); c.dot(13, 4, RED)
def node_connect(c):
    c.curve((1, 13), (2, 4), (5, 5), (7, 6), K); c.curve((8, 6), (10, 5), (13, 4), (14, 13), K)
    c.node(7, 6, K, K); c.node(8, 6, K, K)
    c.arrow(3, 1, 6, 4, GREEN, 2); c.arrow(12, 1, 9, 4, GREEN, 2)
def node_break(c):
    c.curve((1, 13), (2, 4), (4, 5), (6, 6), K); c.curve((9, 6), (11, 5), (13, 4), (14, 13), K)
    c.node(6, 6, K, K); c.node(9, 6, K, K)
    c.line(7, 1, 7, 4, RED); c.line(8, 8, 8, 11, RED)

NODE_EDIT = [node_insert, node_delete, node_curve_to_line, node_line_to_curve, node_cusp, node_smooth,
             node_symmetrical, node_connect, node_break]

# ---- Formatting toolbar -----------------------------------------------------------------------

def fmt_color(c):
    c.text(4, 1, "A*", K); c.fill(1, 11, 14, 13, RED)
def fmt_bold(c): c.text(5, 3, "B*", K)
def fmt_italic(c):
    for j, dx in enumerate([3, 3, 2, 2, 1, 1, 0, 0, -1]):
        c.line(7 + dx, 3 + j, 8 + dx, 3 + j, K)
    c.line(7, 3, 11, 3, K); c.line(4, 11, 8, 11, K)
def fmt_underline(c):
    c.line(4, 2, 4, 9, K); c.line(10, 2, 10, 9, K); c.line(5, 10, 9, 10, K)
    c.line(3, 2, 5, 2, K); c.line(9, 2, 11, 2, K); c.line(2, 13, 12, 13, K)
def align_lines(c, kind):
    widths = [12, 8, 12, 8, 12] if kind != "all" else [12, 12, 12, 12, 12]
    for i, w in enumerate(widths):
        y = 2 + 2 * i + (i > 0) * 0
        if kind == "left" or (kind == "justify" and i == 4):
            x0 = 1; w = w if kind == "left" else 7
        elif kind == "center":
            x0 = 1 + (12 - w) // 2
        elif kind == "right":
            x0 = 13 - w
        else:
            x0 = 1; w = 12 if kind in ("all", "justify") else w
        c.line(x0, y + 1, x0 + w, y + 1, K)
def fmt_left(c): align_lines(c, "left")
def fmt_center(c): align_lines(c, "center")
def fmt_right(c): align_lines(c, "right")
def fmt_justify(c): align_lines(c, "justify")
def fmt_justify_all(c): align_lines(c, "all")
def vertical(c, pos):
    c.box(1, 1, 14, 13, K, PAPER)
    top = {"top": 3, "center": 5, "bottom": 7}[pos]
    text_lines(c, 3, 12, [top, top + 2, top + 4], NAVY)
def fmt_vtop(c): vertical(c, "top")
def fmt_vcenter(c): vertical(c, "center")
def fmt_vbottom(c): vertical(c, "bottom")
def fmt_numbered(c):
    c.text(1, 0, "1", NAVY); c.text(1, 5, "2", NAVY); c.text(1, 10, "3", NAVY)
    text_lines(c, 6, 14, [2, 7, 12], K)
def fmt_bulleted(c):
    for y in (2, 7, 12):
        c.fill(1, y - 1, 3, y + 1, NAVY)
    text_lines(c, 6, 14, [2, 7, 12], K)
def fmt_reduce(c):
    text_lines(c, 7, 14, [2, 5, 8, 11], K)
    c.triangle([(5, 4), (1, 6), (5, 9)], NAVY)
def fmt_enlarge(c):
    text_lines(c, 7, 14, [2, 5, 8, 11], K)
    c.triangle([(1, 4), (5, 6), (1, 9)], NAVY)
def fmt_paragraph(c):
    c.ellipse(5.5, 4.5, 3, 3, K, K)
    c.fill(5, 2, 11, 2, K); c.fill(8, 2, 8, 13, K); c.fill(11, 2, 11, 13, K)

FORMATTING = [None] * 6 + [fmt_color, None, fmt_bold, fmt_italic, fmt_underline, None, fmt_left, fmt_center,
                           fmt_right, fmt_justify, fmt_justify_all, None, fmt_vtop, fmt_vcenter, fmt_vbottom,
                           None, fmt_numbered, fmt_bulleted, fmt_reduce, fmt_enlarge, None, fmt_paragraph]

# ---- Autoshape toolbar ------------------------------------------------------------------------

def shape(points):
    return lambda c: c.poly(points, K, SKY)

def regular(n, cx=7.5, cy=7.5, r=6.5, start=-90):
    return [(cx + r * math.cos(math.radians(start + 360 * i / n)), cy + r * math.sin(math.radians(start + 360 * i / n)))
            for i in range(n)]

def star(points, inner):
    pts = []
    for i in range(2 * points):
        r = 7 if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / points)
        pts.append((7.5 + r * math.cos(a), 7.5 + r * math.sin(a)))
    return pts

def auto_rounded(c):
    pts = []
    for (cx, cy, a0) in ((11, 4, 0), (4, 4, 90), (4, 10, 180), (11, 10, 270)):
        for i in range(5):
            a = math.radians(a0 + 22.5 * i)
            pts.append((cx + 3 * math.cos(a), cy - 3 * math.sin(a)))
    c.poly(pts, K, SKY)
def auto_plaque(c):
    pts = []
    for (cx, cy, a0) in ((1, 2, 270), (14, 2, 180), (14, 13, 90), (1, 13, 0)):
        for i in range(5):
            a = math.radians(a0 + 22.5 * i)
            pts.append((cx + 3 * math.cos(a), cy - 3 * math.sin(a)))
    c.poly(pts, K, SKY)
def auto_cube(c):
    c.poly([(1, 5), (10, 5), (10, 14), (1, 14)], K, SKY)
    c.poly([(1, 5), (5, 1), (14, 1), (10, 5)], K, W)
    c.poly([(10, 5), (14, 1), (14, 10), (10, 14)], K, G)
def auto_balloon(c):
    c.poly([(1, 1), (14, 1), (14, 10), (7, 10), (3, 14), (4, 10), (1, 10)], K, SKY)
def auto_right_arrow(c): c.poly([(1, 5), (8, 5), (8, 1), (14, 7), (8, 13), (8, 9), (1, 9)], K, SKY)
def auto_left_arrow(c): c.poly([(14, 5), (7, 5), (7, 1), (1, 7), (7, 13), (7, 9), (14, 9)], K, SKY)
def auto_up_arrow(c): c.poly([(5, 14), (5, 7), (1, 7), (7, 1), (13, 7), (9, 7), (9, 14)], K, SKY)
def auto_down_arrow(c): c.poly([(5, 1), (5, 8), (1, 8), (7, 14), (13, 8), (9, 8), (9, 1)], K, SKY)

AUTOSHAPE = [
    shape([(1, 3), (14, 3), (14, 12), (1, 12)]),
    lambda c: c.ellipse(7.5, 7.5, 7, 5.5, K, SKY),
    shape([(4, 3), (14, 3), (11, 12), (1, 12)]),
    shape([(4, 3), (11, 3), (14, 12), (1, 12)]),
    shape([(7.5, 0), (14.5, 7), (7.5, 14), (0.5, 7)]),
    auto_rounded,
    shape(regular(8, start=-67.5)),
    shape([(5, 1), (10, 1), (10, 5), (14, 5), (14, 10), (10, 10), (10, 14), (5, 14), (5, 10), (1, 10), (1, 5), (5, 5)]),
    auto_plaque,
    shape([(4, 2), (14, 2), (14, 13), (1, 13), (1, 5)]),
    shape([(1, 5), (14, 2), (14, 13), (1, 13)]),
    auto_cube,
    auto_balloon,
    shape(regular(5)),
    shape(regular(6, start=0)),
    shape([(7.5, 1), (14, 13), (1, 13)]),
    shape([(1, 1), (14, 13), (1, 13)]),
    shape(star(5, 3)),
    shape(star(16, 4.5)),
    shape(star(32, 5)),
    auto_right_arrow, auto_left_arrow, auto_up_arrow, auto_down_arrow,
]

# ---- Align and Distribute toolbar -------------------------------------------------------------

def align_h(kind):
    def draw(c):
        x = {"left": 2, "center": 7, "right": 13}[kind]
        for (y0, w) in ((2, 10), (8, 6)):
            x0 = {"left": x, "center": x - w // 2, "right": x - w}[kind]
            c.box(x0, y0, x0 + w, y0 + 4, NAVY, SKY)
        c.line(x, 0, x, 14, K)
    return draw
def align_v(kind):
    def draw(c):
        y = {"top": 2, "middle": 7, "bottom": 12}[kind]
        for (x0, h) in ((2, 10), (9, 6)):
            y0 = {"top": y, "middle": y - h // 2, "bottom": y - h}[kind]
            c.box(x0, y0, x0 + 4, y0 + h, NAVY, SKY)
        c.line(0, y, 15, y, K)
    return draw
def distribute_v(kind):
    def draw(c):
        for x0, y0 in ((1, 1), (6, 5), (11, 10)):
            c.box(x0, y0, x0 + 3, y0 + 3, NAVY, SKY)
        for y0 in (1, 5, 10):
            y = {"top": y0, "center": y0 + 1, "bottom": y0 + 3}.get(kind)
            if y is not None:
                c.line(0, y, 15, y, RED)
        if kind == "space":
            c.line(7, 1, 7, 3, RED); c.line(12, 7, 12, 9, RED)
    return draw
def distribute_h(kind):
    def draw(c):
        for x0, y0 in ((1, 1), (6, 6), (11, 10)):
            c.box(x0, y0, x0 + 3, y0 + 3, NAVY, SKY)
        for x0 in (1, 6, 11):
            x = {"left": x0, "center": x0 + 1, "right": x0 + 3}.get(kind)
            if x is not None:
                c.line(x, 0, x, 14, RED)
        if kind == "space":
            c.line(4, 8, 5, 8, RED); c.line(9, 12, 10, 12, RED)
    return draw

ALIGN = [align_h("left"), align_h("center"), align_h("right"), align_v("top"), align_v("middle"),
         align_v("bottom"), distribute_v("top"), distribute_v("center"), distribute_v("bottom"),
         distribute_v("space"), distribute_h("left"), distribute_h("center"), distribute_h("right"),
         distribute_h("space")]

# ---- Text Frames toolbar ----------------------------------------------------------------------

def two_frames(c):
    c.box(0, 1, 6, 9, K, PAPER); c.box(9, 5, 15, 13, K, PAPER)
    text_lines(c, 2, 4, [3, 5, 7], NAVY); text_lines(c, 11, 13, [7, 9, 11], NAVY)
def frames_link(c):
    two_frames(c); c.arrow(4, 12, 9, 12, GREEN, 2); c.line(4, 9, 4, 12, GREEN)
def frames_break(c):
    two_frames(c); c.line(3, 10, 8, 14, RED); c.line(8, 10, 3, 14, RED)
def frames_previous(c):
    c.box(6, 1, 15, 13, K, PAPER); text_lines(c, 8, 13, [4, 6, 8, 10], NAVY)
    c.triangle([(5, 3), (0, 7), (5, 11)], GREEN)
def frames_next(c):
    c.box(0, 1, 9, 13, K, PAPER); text_lines(c, 2, 7, [4, 6, 8, 10], NAVY)
    c.triangle([(10, 3), (15, 7), (10, 11)], GREEN)

TEXT_FRAMES = [frames_link, frames_break, frames_previous, frames_next]

TOOLBARS = [("standard", STANDARD), ("drawing", DRAWING), ("nodeedit", NODE_EDIT),
            ("formatting", FORMATTING), ("autoshape", AUTOSHAPE), ("align", ALIGN),
            ("textframes", TEXT_FRAMES)]


def write_strip(name, buttons):
    cells = []
    for draw in buttons:
        if draw is None:
            continue
        c = Canvas(16, 15, FACE)
        draw(c)
        cells.append(c)
    rows = [sum((cell.px[y] for cell in cells), []) for y in range(15)]
    png(os.path.join(OUT, "toolbar_" + name + ".png"), 16 * len(cells), 15, rows, False)
    return len(cells)


# ---- Cursors: black figures with a white rim on a transparent ground ---------------------------

CLEAR = (0, 0, 0, 0)
INK = (0, 0, 0, 255)
RIM = (255, 255, 255, 255)


def cursor(name, draw):
    c = Canvas(32, 32, None)
    draw(c)
    rows = []
    for y in range(32):
        row = []
        for x in range(32):
            if c.px[y][x] is not None:
                row.append(INK)
            elif any(0 <= x + dx < 32 and 0 <= y + dy < 32 and c.px[y + dy][x + dx] is not None
                     for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                row.append(RIM)
            else:
                row.append(CLEAR)
        rows.append(row)
    png(os.path.join(OUT, "cursor_" + name + ".png"), 32, 32, rows, True)


def cur_arrow(c, x=0, y=0):
    c.poly([(x, y), (x, y + 14), (x + 4, y + 10), (x + 7, y + 16), (x + 9, y + 15), (x + 6, y + 9),
            (x + 11, y + 9)], K)
def cross(c, x, y, r=7):
    c.line(x - r, y, x + r, y, K); c.line(x, y - r, x, y + r, K)
def four_way(c, x, y, r=10):
    c.arrow(x, y, x + r, y, K, 4); c.arrow(x, y, x - r, y, K, 4)
    c.arrow(x, y, x, y + r, K, 4); c.arrow(x, y, x, y - r, K, 4)
def chain(c, x, y):
    c.ellipse(x, y, 3, 2, K); c.ellipse(x + 4, y, 3, 2, K)
def magnifier(c, sign):
    c.ellipse(10, 10, 7, 7, K); c.ellipse(10, 10, 6, 6, K)
    for d in (0, 1, 2):
        c.line(15 + d, 15, 22 + d, 22, K)
    if sign in "+-":
        c.line(7, 10, 13, 10, K)
    if sign == "+":
        c.line(10, 7, 10, 13, K)
def double_arrow(c, x0, y0, x1, y1):
    c.arrow(x0, y0, x1, y1, K, 4); c.arrow(x1, y1, x0, y0, K, 4)
def tick(c, x, y):
    c.lines([(x, y), (x + 3, y + 3), (x + 9, y - 3)], K)

CURSORS = [
    # name, hot spot, drawing
    ("bezier", (7, 7), lambda c: (cross(c, 7, 7), c.curve((12, 28), (14, 14), (26, 28), (29, 14), K))),
    ("rotate", (13, 13), lambda c: (c.arc(13, 13, 9, 20, 160, K), c.arc(13, 13, 9, 200, 340, K),
                                   c.triangle([(1, 11), (8, 11), (4, 16)], K),
                                   c.triangle([(18, 15), (25, 15), (22, 10)], K), c.dot(13, 13, K))),
    ("adjust", (8, 8), lambda c: (c.poly([(8, 3), (13, 8), (8, 13), (3, 8)], K),
                                  c.arrow(14, 14, 24, 24, K, 4), c.dot(8, 8, K))),
    ("skewh", (11, 6), lambda c: (c.arrow(4, 3, 18, 3, K, 3), c.arrow(18, 9, 4, 9, K, 3))),
    ("skewv", (7, 11), lambda c: (c.arrow(4, 18, 4, 4, K, 3), c.arrow(10, 4, 10, 18, K, 3))),
    ("link", (0, 0), lambda c: (cur_arrow(c), chain(c, 16, 22))),
    ("linkok", (0, 0), lambda c: (cur_arrow(c), chain(c, 16, 22), tick(c, 15, 28))),
    ("move", (15, 15), lambda c: four_way(c, 15, 15)),
    ("tablecolumn", (7, 14), lambda c: (c.line(7, 2, 7, 13, K), c.line(6, 2, 6, 13, K),
                                       c.triangle([(2, 9), (11, 9), (6.5, 14)], K))),
    ("tablecolumnborder", (15, 15), lambda c: (double_arrow(c, 6, 15, 24, 15), c.line(14, 6, 14, 24, K),
                                              c.line(16, 6, 16, 24, K))),
    ("tablerowborder", (15, 15), lambda c: (double_arrow(c, 15, 6, 15, 24), c.line(6, 14, 24, 14, K),
                                           c.line(6, 16, 24, 16, K))),
    ("tablerow", (14, 7), lambda c: (c.line(2, 7, 13, 7, K), c.line(2, 6, 13, 6, K),
                                    c.triangle([(9, 2), (9, 11), (14, 6.5)], K))),
    ("tablemove", (15, 15), lambda c: (four_way(c, 15, 15), c.box(11, 11, 19, 19, K))),
    ("pick", (0, 0), lambda c: (cur_arrow(c), c.curve((14, 28), (16, 18), (24, 30), (28, 20), K))),
    ("pickok", (0, 0), lambda c: (cur_arrow(c), c.curve((14, 28), (16, 18), (24, 30), (28, 20), K),
                                  tick(c, 18, 18))),
    ("guidev", (15, 15), lambda c: (double_arrow(c, 5, 15, 25, 15), c.line(14, 4, 14, 26, K),
                                   c.line(16, 4, 16, 26, K))),
    ("guideh", (15, 15), lambda c: (double_arrow(c, 15, 5, 15, 25), c.line(4, 14, 26, 14, K),
                                   c.line(4, 16, 26, 16, K))),
    ("picture", (0, 0), lambda c: (c.line(0, 0, 8, 0, K), c.line(0, 0, 0, 8, K), c.box(6, 6, 26, 22, K),
                                   c.poly([(8, 20), (14, 12), (18, 17), (21, 14), (24, 20)], K))),
    ("zoom", (10, 10), lambda c: magnifier(c, " ")),
    ("zoomin", (10, 10), lambda c: magnifier(c, "+")),
    ("zoomout", (10, 10), lambda c: magnifier(c, "-")),
]


def tip_icon():
    """A light bulb for the Tips of the Day window."""
    c = Canvas(32, 32, None)
    c.ellipse(15.5, 12, 9, 9, K, YELLOW)
    c.box(11, 20, 20, 27, K, G)
    for y in (22, 24):
        c.line(11, y, 20, y, K)
    c.fill(14, 28, 17, 29, K)
    c.arc(15.5, 12, 6, 100, 170, W)
    rows = [[(px + (255,)) if px is not None else CLEAR for px in row] for row in c.px]
    png(os.path.join(OUT, "icon_tip.png"), 32, 32, rows, True)


# The 8 x 8 fill patterns, keyed by resource id: eight rows, top first, bit 7 the leftmost pixel.
# A clear bit is drawn in the pattern's foreground colour (the fill's second colour), a set bit in
# its background colour (the fill colour).
PATTERNS = {
    234: [0xFF, 0xFF, 0x9F, 0xFF, 0xFF, 0xFF, 0xF9, 0xFF],  # 5%
    236: [0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD],  # 25%
    237: [0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55],  # 50%
    238: [0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22],  # 75%
    211: [0xFF, 0xFF, 0xEE, 0x77, 0xBB, 0xDD, 0xFF, 0xFF],  # Dashed downward diagonal
    213: [0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF],  # Dashed horizontal
    212: [0xFF, 0xFF, 0xDD, 0xBB, 0x77, 0xEE, 0xFF, 0xFF],  # Dashed upward diagonal
    214: [0xFD, 0xFD, 0xDF, 0xDF, 0xDF, 0xDF, 0xFD, 0xFD],  # Dashed vertical
    199: [0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33],  # Dark downward diagonal
    210: [0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00],  # Dark horizontal
    220: [0xBB, 0x7D, 0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xD7],  # Diagonal brick
    223: [0xFD, 0xFF, 0x77, 0xFF, 0xDF, 0xFF, 0x77, 0xFF],  # Dotted diamond
    217: [0xFF, 0xF7, 0xFF, 0xF7, 0xFF, 0x55, 0xFF, 0xF7],  # Dotted grid
    200: [0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC],  # Dark upward diagonal
    209: [0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99],  # Dark vertical
    221: [0xEF, 0xEF, 0x00, 0xFE, 0xFE, 0xFE, 0x00, 0xEF],  # Horizontal brick
    227: [0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0],  # Large checker board
    216: [0xFF, 0xF3, 0x72, 0x4E, 0xCF, 0xFF, 0xFF, 0xFF],  # Large confeti
    201: [0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE],  # Light downward diagonal
    225: [0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0x00],  # Large Grid
    206: [0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF],  # Light horizontal
    202: [0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77],  # Light upward diagonal
    205: [0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB],  # Light vertical
    208: [0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00],  # Narrow horizontal
    207: [0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA],  # Narrow vertical
    228: [0xFD, 0xFA, 0x77, 0xAF, 0xDF, 0xAF, 0x77, 0xFA],  # Outlined diamond
    226: [0xDD, 0xAA, 0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA],  # Small checker board
    215: [0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE],  # Small confeti
    224: [0xDD, 0xDD, 0x00, 0xDD, 0xDD, 0xDD, 0x00, 0xDD],  # small grid
    229: [0xC1, 0xE3, 0xF7, 0xFF, 0xF7, 0xE3, 0xC1, 0x80],  # Solid diamond
    219: [0xD3, 0xBC, 0x7F, 0xEF, 0xD3, 0xBC, 0x7F, 0xEF],  # Wave
    203: [0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E, 0x1F],  # Wide downward diagonal
    222: [0xDD, 0xAE, 0x77, 0xAB, 0xDD, 0xBA, 0x77, 0xEB],  # weave
    204: [0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C, 0xF8],  # Wide upward diagonal
    218: [0xBB, 0xD7, 0xEE, 0x7D, 0xBB, 0xD7, 0xEE, 0x7D],  # Zig Zag
}


def mono_png(path, rows):
    """An 8 x 8 one-bit greyscale PNG whose rows are the given bytes: a clear bit is black."""
    width, height = 8, len(rows)
    raw = bytearray()
    for bits in rows:
        raw.append(0)
        raw.append(bits)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def patterns():
    for resource, rows in sorted(PATTERNS.items()):
        mono_png(os.path.join(OUT, "pattern_%d.png" % resource), rows)


# The ruler's markers: each an image and its mask under consecutive resource ids. The image is
# black wherever the mask is white, so that drawing the mask with AND and the image with XOR
# leaves the ruler showing there; rows are given top first, '.' for a clear pixel.
MARKER_COLOURS = {"K": K, "G": G, "F": FACE, "W": W}
MARKERS = {
    144: ["WWWWWWWWK",   # the left indent's box, raised
          "WFFFFFFGK",
          "WFFFFFFGK",
          "WFFFFFFGK",
          "WGGGGGGGK",
          "KKKKKKKKK"],
    146: ["KKKKKKKKK",   # first-line indent: a pentagon pointing down
          "KWWWWWWGK",
          "KWFFFFFGK",
          "KWFFFFFGK",
          ".KWFFFGK.",
          "..KWFGK..",
          "...KGK...",
          "....K...."],
    148: ["KK....",      # left tab
          "KK....",
          "KK....",
          "KK....",
          "KKKKKK",
          "KKKKKK"],
    150: ["....K....",   # left and right indent: a pentagon pointing up
          "...KWK...",
          "..KWFGK..",
          ".KWFFFGK.",
          "KWFFFFFGK",
          "KWFFFFFGK",
          "KGGGGGGGK",
          "KKKKKKKKK"],
    153: ["....KK",      # right tab
          "....KK",
          "....KK",
          "....KK",
          "KKKKKK",
          "KKKKKK"],
    155: ["..KK..",      # centre tab
          "..KK..",
          "..KK..",
          "..KK..",
          "KKKKKK",
          "KKKKKK"],
    447: ["............",   # the origin symbol in the ruler's corner
          ".....K......",
          "............",
          ".....K......",
          "............",
          ".K.K.K.K.K..",
          "............",
          ".....K......",
          "............",
          ".....K......",
          "............",
          "............"],
}


def ruler_markers():
    for resource, rows in sorted(MARKERS.items()):
        image = [[MARKER_COLOURS[ch] if ch != "." else K for ch in row] for row in rows]
        mask = [[K if ch != "." else W for ch in row] for row in rows]
        width, height = len(rows[0]), len(rows)
        png(os.path.join(OUT, "ruler_%d.png" % resource), width, height, image, False)
        png(os.path.join(OUT, "ruler_%d.png" % (resource + 1)), width, height, mask, False)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, buttons in TOOLBARS:
        count = write_strip(name, buttons)
        print("toolbar_%s.png: %d images" % (name, count))
    for name, hot, draw in CURSORS:
        cursor(name, draw)
        print("cursor_%s.png: hot spot %d, %d" % (name, hot[0], hot[1]))
    tip_icon()
    print("icon_tip.png")
    patterns()
    print("pattern_*.png: %d patterns" % len(PATTERNS))
    ruler_markers()
    print("ruler_*.png: %d markers" % len(MARKERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
