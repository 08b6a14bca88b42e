"""Steps of the display suite for the text of auto-shapes: a rectangle auto-shape drawn with the
Autoshape toolbar, given text with Text > Add Text (F9) and typed into, whose words must show
inside the shape once the editing ends. The suite registers them through steps(suite)."""

import importlib
import sys
import time

import numpy as np

# The Autoshape toolbar's buttons, the rectangle first.
AUTOSHAPE_BUTTONS = 24


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _autoshape_button_centres(shot, main):
    """The screen centres of the Autoshape toolbar's buttons, docked along the window's bottom
    above the status bar: a row near the bottom whose dark pixels, in the left half, are the
    buttons' right borders, one a button and evenly spaced."""
    top = max(0, shot.height - 120)
    dark = shot.dark()[top:, : shot.width // 2]
    for y in range(dark.shape[0]):
        row = dark[y]
        starts = np.flatnonzero(row[1:] & ~row[:-1]) + 1
        if row[0]:
            starts = np.concatenate(([0], starts))
        if len(starts) != AUTOSHAPE_BUTTONS:
            continue
        steps = np.diff(starts)
        if steps.min() < 12 or steps.max() - steps.min() > 2:
            continue
        pitch = float(steps.mean())
        # The band of the buttons runs on below this row: their middle is half a button lower.
        return [(main.x + x - pitch / 2, main.y + top + y + pitch / 2) for x in starts]
    return []


def step_autoshape_add_text(suite):
    """A rectangle auto-shape drawn from the Autoshape toolbar, Text > Add Text (F9) and a few
    typed words: the shape's inside, blank before, shows the words' ink after the editing ends."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main, page, inch, at = suite.new_page()
    suite.x.activate(main)
    buttons = _autoshape_button_centres(app.wait_painted(main), main)
    if not buttons:
        suite.keep_shot("autoshape-bar")
        raise StepFailure("no Autoshape toolbar along the bottom of the main window")
    suite.x.click(*buttons[0])
    time.sleep(0.3)
    shape = at(2.0, 2.0) + at(5.5, 4.0)
    suite.x.drag(main.x + shape[0], main.y + shape[1], main.x + shape[2], main.y + shape[3])
    time.sleep(0.4)
    # Inside the outline: the text area of a rectangle is the whole shape, so the words start
    # right at its top-left corner.
    inside = (shape[0] + 3, shape[1] + 3, shape[2] - 3, shape[3] - 3)
    shot = suite.leave_text(main, at(4.0, 7.0))
    if shot.dark_count(*inside) != 0 or shot.dark_count(shape[0] - 3, shape[1] - 3, shape[2] + 3, shape[3] + 3) == 0:
        suite.keep_shot("autoshape-drawn")
        raise StepFailure("the Autoshape toolbar's rectangle did not draw an empty outlined shape")
    # Selected by a click on its outline; F9 gives it text being edited.
    suite.x.click(main.x + shape[0], main.y + (shape[1] + shape[3]) / 2)
    time.sleep(0.4)
    suite.x.key("F9")
    time.sleep(0.4)
    suite.x.type_text("Shape words")
    time.sleep(0.6)
    shot = suite.leave_text(main, at(4.0, 7.0))
    ink = shot.dark_count(*inside)
    suite.keep_shot("autoshape-text")
    if ink < 40:
        raise StepFailure(f"the words typed after Text > Add Text do not show inside the shape ({ink} dark pixels)")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_autoshape_add_text)
