"""A step of the display suite for scrolling over a drawing: the wheel moves the pixels that stay
and paints only what comes into sight, and the view then shows what a repaint of all of it shows
at the same place. The suite registers it through steps(suite)."""

import importlib
import sys
import time

import numpy as np


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _differing(before, after, region):
    a, b = before.region(*region), after.region(*region)
    if a.shape != b.shape:
        return -1
    return int((a != b).any(axis=2).sum())


def step_scroll_shows_what_a_repaint_shows(suite):
    """Rectangles and ellipses over the page, some running down past the window's bottom; two
    notches of the wheel down and one with Shift across; then View > Page Margin turned off and
    on again repaints the whole view at the same place: the page looks the same."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main, page, inch, at = suite.new_page()
    suite.x.activate(main)
    shapes = [("ctrl+shift+r", (0.8, 1.0), (3.0, 2.6)), ("ctrl+shift+e", (4.2, 1.4), (7.4, 3.8)),
              ("ctrl+shift+r", (1.6, 3.2), (5.2, 8.6)), ("ctrl+shift+e", (2.4, 5.0), (7.8, 10.2)),
              ("ctrl+shift+r", (5.6, 4.4), (6.6, 9.8))]
    shot = app.wait_painted(main)
    for key, start, end in shapes:
        a, b = at(*start), at(*end)
        # Only what the window shows can be dragged out.
        b = (b[0], min(b[1], shot.height - 60))
        suite.x.key(key)
        suite.x.drag(main.x + a[0], main.y + a[1], main.x + b[0], main.y + b[1])
        time.sleep(0.3)
    # Nothing selected: the handles would be the same either way, but a click leaves no doubt.
    suite.x.key("F2")
    corner = at(0.3, 0.3)
    suite.x.click(main.x + corner[0], main.y + corner[1])
    time.sleep(0.3)
    px, py, length = (int(v) for v in page)
    # Down twice, then across with Shift held, in one chain of xdotool's commands each.
    shots = [app.wait_painted(main)]
    for notch in (["click", "5"], ["click", "5"], ["keydown", "shift", "click", "5", "keyup", "shift"]):
        suite.x.xdotool(*notch)
        time.sleep(0.4)
        shots.append(app.wait_painted(main))
    scrolled = shots[-1]
    suite.keep_shot("scrolled")
    # The view around the page, clear of the status bar and the scroll bar below it.
    region = (max(0, px - 20), max(0, py - 10), min(scrolled.width, px + length + 20), scrolled.height - 70)
    for before, after, way in ((shots[0], shots[1], "down"), (shots[2], shots[3], "across")):
        if _differing(before, after, region) == 0:
            raise StepFailure(f"a notch of the wheel {way} did not move the view")
    if np.count_nonzero(scrolled.dark(160)[region[1]:region[3], region[0]:region[2]]) == 0:
        raise StepFailure("after the scrolls the view shows none of the shapes drawn")
    # Page Margin off and on again: each repaints the whole view, and the margins come back.
    app.choose("v", "m")
    time.sleep(0.4)
    app.choose("v", "m")
    repainted = app.wait_painted(main)
    differing = _differing(scrolled, repainted, region)
    if differing != 0:
        suite.keep_shot("repainted")
        raise StepFailure(f"after scrolling, {differing} pixels of the view differ from a repaint of the whole "
                          f"view at the same place (region {region})")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_scroll_shows_what_a_repaint_shows)
