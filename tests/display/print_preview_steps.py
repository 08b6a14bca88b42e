"""Steps of the display suite for Print Preview: a page of hairline and one-pixel rectangles, a
hairline parallelogram and a conical gradient, written by the program's own code and opened
through File > Open, is previewed; every outline must show unbroken, fitted and after each Zoom
In, and the gradient must turn around its centre, not run across it. Mixed into the suite's
class."""

import importlib
import math
import os
import subprocess
import sys
import time

import pictures

# The page as the sheet writer makes it (tests/app/PreviewSheet.h), in twips from the page's
# top-left corner, on the new document's page, 8.5 inches wide.
TWIPS = 1440
PAGE_WIDTH = 8.5 * TWIPS
RECTS = [(1440, 1440, 4320, 2880), (1440, 3600, 4320, 5040)]
PARALLELOGRAM = [(1440, 6480), (4320, 6480), (5040, 7920), (2160, 7920)]
CONICAL = (5760, 1440, 8640, 4320)


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _edges(corners):
    return [(corners[i], corners[(i + 1) % len(corners)]) for i in range(len(corners))]


def _rect_corners(rect):
    left, top, right, bottom = rect
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


class ShownPage:
    """The previewed page in a shot of the main window: its frame's corner and its scale."""

    def __init__(self, shot, dpi=None):
        found = pictures.find_page(shot)
        if found is None:
            raise _suite().StepFailure("Print Preview shows no framed page")
        x, y, length = found
        self.shot = shot
        # The frame lies one pixel outside the page on each side.
        self.left, self.top = x + 1, y + 1
        # A zoomed page may run past the window, so that its frame's top shows only in part.
        self.scale = (length - 2) / PAGE_WIDTH if dpi is None else dpi / TWIPS

    def at(self, x, y):
        return self.left + x * self.scale, self.top + y * self.scale

    def visible(self, x, y):
        px, py = self.at(x, y)
        return 2 <= px < self.shot.width - 2 and 2 <= py < self.shot.height - 2

    def dark_near(self, px, py):
        x, y = int(round(px)), int(round(py))
        block = self.shot.region(x - 1, y - 1, x + 2, y + 2)
        return bool((block.astype(int).sum(axis=2) < 3 * 160).any())

    def gap_along(self, a, b):
        """The first place on the segment (twips) that shows no dark pixel, or None; the ends,
        where corners join, are left out."""
        (x0, y0), (x1, y1) = self.at(*a), self.at(*b)
        steps = int(max(abs(x1 - x0), abs(y1 - y0)))
        if steps < 8:
            raise _suite().StepFailure(f"the outline from {a} to {b} is only {steps} pixels long on the preview")
        for i in range(2, steps - 1):
            px, py = x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps
            if not self.dark_near(px, py):
                return int(round(px)), int(round(py))
        return None

    def colour(self, x, y):
        px, py = self.at(x, y)
        return self.shot.rgb(int(px), int(py))


class PrintPreviewSteps:
    """Steps of the suite given: its app, x, args, open_file, ruler_visible and keep_shot are
    used as the suite's own."""

    def __init__(self, suite):
        self._suite = suite

    def __getattr__(self, name):
        return getattr(self._suite, name)

    def write_sheet(self):
        StepFailure = _suite().StepFailure
        writer = os.path.join(os.path.dirname(os.path.abspath(self.args.program)), "tests", "preview_sheet_writer")
        if not os.path.exists(writer):
            raise StepFailure(f"the sheet writer {writer} is not built")
        path = os.path.join(self.app.documents, "preview-sheet.qmk")
        done = subprocess.run([writer, path], env={**os.environ, "QT_QPA_PLATFORM": "offscreen"},
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0 or not os.path.exists(path):
            raise StepFailure(f"the sheet writer failed: {done.stderr.strip()}")
        return path

    def judge_outlines(self, page, zoom, edges):
        StepFailure = _suite().StepFailure
        judged = 0
        for name, (a, b) in edges:
            if not (page.visible(*a) and page.visible(*b)):
                continue
            gap = page.gap_along(a, b)
            if gap is not None:
                self.keep_shot(f"preview-{zoom.replace(' ', '-')}")
                raise StepFailure(f"Print Preview ({zoom}) breaks the {name} at {gap} of the main window")
            judged += 1
        if judged < 8:
            self.keep_shot(f"preview-{zoom.replace(' ', '-')}")
            raise StepFailure(f"Print Preview ({zoom}) shows only {judged} of the sheet's outlines whole")

    def judge_conical(self, page):
        """Along each ray from the centre the colour stays; around the centre it turns."""
        StepFailure = _suite().StepFailure
        left, top, right, bottom = CONICAL
        cx, cy, radius = (left + right) / 2, (top + bottom) / 2, (right - left) / 2
        around = []
        for degrees in range(5, 360, 30):
            a = math.radians(degrees)
            inner = page.colour(cx + 0.3 * radius * math.cos(a), cy + 0.3 * radius * math.sin(a))
            outer = page.colour(cx + 0.8 * radius * math.cos(a), cy + 0.8 * radius * math.sin(a))
            if max(abs(p - q) for p, q in zip(inner, outer)) > 40:
                self.keep_shot("preview-conical")
                raise StepFailure(f"the conical gradient changes along its ray at {degrees} degrees "
                                  f"({inner} near the centre, {outer} near the rim): it is drawn linear")
            around.append(inner)
        spread = max(max(abs(p - q) for p, q in zip(around[0], c)) for c in around)
        if spread < 120:
            self.keep_shot("preview-conical")
            raise StepFailure(f"the conical gradient hardly turns around its centre: {around}")

    def step_preview_thin_lines(self):
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        path = self.write_sheet()
        self.open_file(path)
        app.wait_main_title(lambda t: "preview-sheet" in t, 8, "the preview sheet did not open")
        app.choose("f", "v")
        wait_until(lambda: not self.ruler_visible(), 5, "Print Preview did not open over the view")
        edges = [(f"rectangle of width {w}'s edge {i}", edge)
                 for w, rect in zip((0, 15), RECTS) for i, edge in enumerate(_edges(_rect_corners(rect)))]
        edges += [(f"parallelogram's edge {i}", edge) for i, edge in enumerate(_edges(PARALLELOGRAM))]
        try:
            # Zoom In shows the page at the screen's size, then at twice that.
            for zoom, dpi in (("fitted", None), ("after one Zoom In", 96), ("after two Zoom Ins", 192)):
                shot = app.wait_painted(app.main_window())
                page = ShownPage(shot, dpi)
                self.judge_outlines(page, zoom, edges)
                if zoom == "fitted":
                    self.judge_conical(page)
                self.x.key("alt+i")
                time.sleep(0.5)
        finally:
            self.x.key("Escape")
            try:
                wait_until(lambda: self.ruler_visible(), 3, "Escape did not close Print Preview")
            except StepFailure:
                self.x.key("alt+c")
                wait_until(lambda: self.ruler_visible(), 3, "neither Escape nor Close ended Print Preview")
            app.choose("f", "c")
