"""Steps of the display suite for File > Import: the picture waits for the click that places it,
the status bar says so, Escape drops it and the next click places nothing. Mixed into the suite's
class."""

import importlib
import os
import struct
import sys
import time
import zlib

import numpy as np


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


RED = (220, 30, 40)


def write_red_png(path, size=48):
    """A plain red square, written with zlib alone so the step needs no picture library."""
    row = b"\x00" + bytes(RED) * size
    raw = zlib.compress(row * size)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))


class ImportSteps:
    """Steps of the suite given: its app, x, new_page, type_any_text, accept_file_dialog,
    status_message and keep_shot are used as the suite's own."""

    def __init__(self, suite):
        self._suite = suite

    def __getattr__(self, name):
        return getattr(self._suite, name)

    def import_through_dialog(self, path):
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        app.x.activate(app.main_window())
        before = {w.id for w in app.dialogs()}
        app.choose("f", "i")
        chooser = wait_until(lambda: next((w for w in app.dialogs() if w.id not in before), None), 8,
                             "File > Import opened no file dialog")
        chooser = app._settled(chooser)
        app.x.activate(chooser)
        app.x.key("ctrl+a")
        self.type_any_text(path)
        self.accept_file_dialog(chooser, "the import's file dialog did not close on Return")
        if any(w.id not in before for w in app.dialogs()):
            raise StepFailure("the import showed a message instead of waiting for its click")

    def import_and_place(self, path, main, page, point):
        wait_until = _suite().wait_until
        self.import_through_dialog(path)
        wait_until(lambda: self.status_message(self.app.layout_log) == "Insert a picture", 6,
                   "the import did not say that it waits for its click")
        self.app.x.activate(main)
        self.x.click(*point)
        wait_until(lambda: self.red_on_page(page) > 100, 6, "the click after File > Import placed no picture")

    def red_on_page(self, page):
        px, py, length = page
        shot = self.app.wait_painted(self.app.main_window())
        return shot.colour_count(px, py, px + length, py + int(length * 11 / 8.5), RED)

    def step_import_waits_and_escape_drops_it(self):
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        path = os.path.join(app.documents, "red-square.png")
        write_red_png(path)
        main, page, inch, at = self.new_page()
        self.import_through_dialog(path)
        wait_until(lambda: self.status_message(app.layout_log) == "Insert a picture", 6,
                   f"after File > Import the status bar says {self.status_message(app.layout_log)!r}, "
                   f"not that the next click places the picture")
        self.keep_shot("import-waiting")
        app.x.activate(main)
        self.x.key("Escape")
        time.sleep(0.5)
        self.x.click(*at(2, 2))
        time.sleep(0.8)
        self.keep_shot("import-escaped")
        if self.red_on_page(page) > 0:
            raise StepFailure("the click after Escape still placed the imported picture")
        # A second import is placed by the click, so the Escape above was what dropped the first.
        self.import_and_place(path, main, page, at(3, 3))
        self.keep_shot("import-placed")

    def step_pages_panel_shows_the_page_at_once(self):
        """A double-click on a page in the Pages panel shows that page in the view straight away,
        not at the next paint some other window asks for."""
        StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
        app = self.app
        path = os.path.join(app.documents, "red-square.png")
        write_red_png(path)
        main, page, inch, at = self.new_page()
        self.import_and_place(path, main, page, at(3, 3))
        app.open_menu("v")
        self.x.key("p")
        self.x.key("a")
        wait_until(lambda: self.red_on_page(page) == 0, 6, "View > Page > Add Page did not show the new page")
        app.choose("w", "p")
        panel = app.wait_window("Pages", 8, (52, 190))
        shot = app.wait_painted(panel.window)
        x0, y0, x1, y1 = panel.local(0, 83, 50, 40)
        region = shot.region(x0, y0, x1, y1)
        ys, xs = np.nonzero((region < 100).all(axis=2))
        if len(xs) == 0:
            raise StepFailure("the Pages panel shows no page in its page list")
        # The first page's outline is the topmost dark shape of the list.
        top = ys.min()
        first = ys < top + 20
        cx = panel.window.x + x0 + int(xs[first].mean())
        cy = panel.window.y + y0 + int(ys[first].mean())
        self.x.click(cx, cy, repeat=2)
        self.keep_shot("pages-double-clicked")
        wait_until(lambda: self.red_on_page(page) > 100, 2,
                   "a double-click on page 1 in the Pages panel did not show page 1 in the view")
