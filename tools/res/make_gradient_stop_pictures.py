#!/usr/bin/env python3
"""Draws the gradient stop bar's markers into app/res/pictures/: the normal and the selected
marker (11x15), each an image and its mask. The mask is black where the marker is and white
where the bar shows through; the image is black where the mask is white, so that the mask drawn
with AND and the image with XOR leave the bar showing there. The bar paints the stop's colour
into the 5x5 window at (3, 7). Run it by hand after a change and commit the pictures."""
import os
import sys

from make_pictures import OUT, png, K, W, G, FACE

COLOURS = {"K": K, "G": G, "F": FACE, "W": W}

# A pentagon pointing up at the gradient, with a framed window for the stop's colour.
NORMAL = [".....K.....",
          "....KWK....",
          "...KWFGK...",
          "..KWFFFGK..",
          ".KWFFFFFGK.",
          "KWFFFFFFFGK",
          "KWKKKKKKKGK",
          "KWKFFFFFKGK",
          "KWKFFFFFKGK",
          "KWKFFFFFKGK",
          "KWKFFFFFKGK",
          "KWKFFFFFKGK",
          "KWKKKKKKKGK",
          "KGGGGGGGGGK",
          "KKKKKKKKKKK"]

# The selected marker: its point filled black.
SELECTED = [".....K.....",
            "....KKK....",
            "...KKKKK...",
            "..KKKKKKK..",
            ".KKKKKKKKK.",
            "KKKKKKKKKKK"] + NORMAL[6:]

MARKERS = {432: NORMAL, 434: SELECTED}


def main():
    for resource, rows in sorted(MARKERS.items()):
        image = [[COLOURS[ch] if ch != "." else K for ch in row] for row in rows]
        mask = [[K if ch != "." else W for ch in row] for row in rows]
        width, height = len(rows[0]), len(rows)
        assert (width, height) == (11, 15)
        png(os.path.join(OUT, "stop_%d.png" % resource), width, height, image, False)
        png(os.path.join(OUT, "stop_%d.png" % (resource + 1)), width, height, mask, False)
        print("stop_%d.png, stop_%d.png" % (resource, resource + 1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
