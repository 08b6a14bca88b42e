"""Steps of the display suite for keys typed into a panel and for the mouse wheel: Ctrl+A in the
Transformation panel's number box selects the box's text, not the drawing's objects; the wheel
over the view scrolls the page up, and across with Shift. The suite registers them through
steps(suite)."""

import importlib
import shutil
import subprocess
import sys
import time

import numpy as np

import pictures


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _clipboard_text(suite):
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=suite.x.env(), capture_output=True,
                          timeout=10)
    return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None


def _unchanged(before, after, region):
    return before.region_bytes(*region) == after.region_bytes(*region)


def step_select_all_in_panel_box(suite):
    """Two rectangles, the first selected; Arrange > Transformation; in the panel's first number
    box, Ctrl+A and a typed value: the box holds the value alone (copied from the box with Ctrl+A,
    Ctrl+C and read back with xclip), and the second rectangle gains no handles."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    if shutil.which("xclip") is None:
        raise StepFailure("xclip is not installed (tools/install-deps.sh installs it)")
    app = suite.app
    main, _, inch, at = suite.new_page()
    suite.x.activate(main)
    first = at(5.0, 2.0) + at(6.5, 3.0)
    second = at(5.0, 5.0) + at(6.5, 6.0)
    for rect in (first, second):
        suite.x.key("ctrl+shift+r")
        suite.x.drag(main.x + rect[0], main.y + rect[1], main.x + rect[2], main.y + rect[3])
        time.sleep(0.3)
    suite.x.key("F2")
    suite.x.click(main.x + first[0], main.y + (first[1] + first[3]) / 2)
    time.sleep(0.4)
    # Wide enough for the second rectangle's handles, which stand a little outside it.
    around_second = tuple(int(v) for v in (second[0] - 0.3 * inch, second[1] - 0.3 * inch,
                                           second[2] + 0.3 * inch, second[3] + 0.3 * inch))
    before = app.wait_painted(main)
    others = {w.id for w in app.dialogs()}
    app.choose("a", "r")
    panel = wait_until(lambda: next((w for w in app.dialogs() if w.id not in others), None), 8,
                       "Arrange > Transformation opened no panel")
    panel = app._settled(panel)
    # Its page list first, then its first number box, whose text Tab selects; End takes the
    # selection away again, so that only Ctrl+A can give it back.
    suite.x.activate(panel)
    suite.x.key("Tab")
    time.sleep(0.3)
    suite.x.key("End")
    suite.x.key("ctrl+a")
    suite.x.type_text("7")
    time.sleep(0.3)
    after = app.wait_painted(main)
    suite.keep_shot("panel-box-ctrl-a")
    if not _unchanged(before, after, around_second):
        raise StepFailure("Ctrl+A in the Transformation panel's box changed the view around the unselected "
                          "rectangle (the drawing's objects were selected)")
    suite.x.key("ctrl+a", "ctrl+c")
    text = wait_until(lambda: _clipboard_text(suite), 5, "Ctrl+C in the panel's box put no text on the clipboard")
    if text.strip() != "7":
        raise StepFailure(f"after Ctrl+A and 7 the panel's box holds {text!r}, not '7'")
    suite.x.key("Escape")
    app.wait_gone(panel, 5, "Escape did not close the Transformation panel")


def _page_far_edges(shot, page):
    """The page's bottom border row and right border column, looked for over the page's first
    place (page: its top-left corner and width): the last row and column there whose dark pixels
    run most of the page's width or a good part of its height."""
    x0, y0, length = (int(v) for v in page)
    x1, y1 = min(shot.width, x0 + length + 20), min(shot.height, y0 + int(length * 11 / 8.5) + 20)
    dark = shot.dark(70)[y0:y1, x0:x1]
    rows = np.flatnonzero(dark.sum(axis=1) >= 0.8 * length)
    cols = np.flatnonzero(dark.sum(axis=0) >= 150)
    if rows.size == 0 or cols.size == 0:
        return None
    return y0 + int(rows[-1]), x0 + int(cols[-1])


def step_wheel_scrolls_view(suite):
    """A notch of the wheel turned down over the view moves the page up, and turned back brings
    it back; with Shift the page moves left instead."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main, page, inch, at = suite.new_page()
    suite.x.activate(main)
    suite.x.key("F2")
    spot = at(4.0, 5.0)
    suite.x.click(main.x + spot[0], main.y + spot[1])
    time.sleep(0.3)

    def edges():
        return _page_far_edges(app.wait_painted(main), page)

    def wheel(button, keys=()):
        for key in keys:
            suite.x.xdotool("keydown", key)
        suite.x.xdotool("click", button)
        for key in reversed(keys):
            suite.x.xdotool("keyup", key)
        time.sleep(0.4)

    start = edges()
    if start is None:
        raise StepFailure("the new page's bottom and right borders are not on the screen")
    wheel("5")
    down = edges()
    suite.keep_shot("wheel-down")
    if down is None or not (down[0] < start[0] and down[1] == start[1]):
        raise StepFailure(f"a notch of the wheel moved the page's bottom-right corner from {start} to {down}, "
                          f"not up")
    wheel("4")
    back = edges()
    if back != start:
        suite.keep_shot("wheel-up")
        raise StepFailure(f"the wheel turned back left the page's bottom-right corner at {back}, not {start}")
    wheel("5", keys=("shift",))
    across = edges()
    suite.keep_shot("wheel-shift")
    if across is None or not (across[1] < start[1] and across[0] == start[0]):
        raise StepFailure(f"Shift with the wheel moved the page's bottom-right corner from {start} to {across}, "
                          f"not left")
    wheel("4", keys=("shift",))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_select_all_in_panel_box, step_wheel_scrolls_view)
