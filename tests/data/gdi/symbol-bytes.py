#!/usr/bin/python3
# Writes symbol-bytes.ttf: a TrueType symbol font (its only character map the Windows symbol
# one, 3/0) whose glyph for byte b sits at U+F000 + b for b = 0x20..0xFF and is 4 * b units wide
# on a 1000-unit em (b pixels at an em of 250), a bar half as wide; .notdef is 500 units wide.
# Needs fontTools (Debian's python3-fonttools): /usr/bin/python3 symbol-bytes.py
import os
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

here = os.path.dirname(os.path.abspath(__file__))
names = [".notdef"] + ["b%02X" % b for b in range(0x20, 0x100)]
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(names)
fb.setupCharacterMap({0xF000 + b: "b%02X" % b for b in range(0x20, 0x100)}, allowFallback=True)
glyphs, metrics = {}, {}
for name in names:
    width = 500 if name == ".notdef" else 4 * int(name[1:], 16)
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0)); pen.lineTo((0, 700)); pen.lineTo((width // 2, 700)); pen.lineTo((width // 2, 0))
    pen.closePath()
    glyphs[name] = pen.glyph()
    metrics[name] = (width, 0)
fb.setupGlyf(glyphs)
fb.setupHorizontalMetrics(metrics)
fb.setupHorizontalHeader(ascent=800, descent=-200)
fb.setupNameTable({"familyName": "Symbol Bytes Test", "styleName": "Regular"})
fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200, usFirstCharIndex=0xF020,
            usLastCharIndex=0xF0FF, ulCodePageRange1=1 << 31)
fb.setupPost()
# Only the symbol map: the Unicode maps fontTools adds are dropped and 3/1 renumbered 3/0.
cmap = fb.font["cmap"]
cmap.tables = [t for t in cmap.tables if t.platformID == 3]
for t in cmap.tables:
    t.platEncID = 0
fb.save(os.path.join(here, "symbol-bytes.ttf"))
