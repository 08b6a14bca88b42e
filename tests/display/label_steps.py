"""Steps of the display suite for label text blocks. The label tool stands on no menu, toolbar or
accelerator, so the label comes in a document written by the program's own code (the label_writer
fixture: "Turned label words" in 18-point Arial, turned half a radian anticlockwise about the
middle of (2, 3) to (5, 3.4) inches). The step opens it and sees its words rise along that angle,
enters it with Edit Text (F5) and a click, sees them level while it is edited, types more, and
sees the longer words turned back by the same angle once the editing ends."""

import importlib
import math
import sys
import time

import numpy as np

import pictures

# The angle the fixture turns the label by, radians anticlockwise on the page.
LABEL_TURN = 0.5


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _write_label_document(suite):
    return importlib.import_module("text_block_steps").write_fixture_document(suite, "label_writer", "label.qmk",
                                                                             "label writer")


def _ink_right_edge(shot, area):
    """The main-window column of the right-most dark pixel in the area, and the rows of the area's
    dark pixels (top, bottom); None without any."""
    x0, y0, x1, y1 = (int(v) for v in area)
    ys, xs = np.nonzero(shot.dark()[y0:y1, x0:x1])
    if len(xs) == 0:
        return None
    return x0 + int(xs.max()), y0 + int(ys.min()), y0 + int(ys.max())


def _ink_angle(shot, area):
    """The dark pixels in the area (main-window pixels): how many, and the angle (radians, y up)
    from the mean point of the left third of them to that of the right third."""
    x0, y0, x1, y1 = (int(v) for v in area)
    dark = shot.dark()[y0:y1, x0:x1]
    ys, xs = np.nonzero(dark)
    if len(xs) < 40:
        return len(xs), None
    left, right = xs.min(), xs.max()
    third = (right - left) / 3
    a, b = xs < left + third, xs > right - third
    if not a.any() or not b.any():
        return len(xs), None
    dx = xs[b].mean() - xs[a].mean()
    dy = ys[b].mean() - ys[a].mean()
    return len(xs), math.atan2(-dy, dx)


def step_label_turned_and_edited_flat(suite):
    """A turned label's words rise along its angle, lie level while it is edited, and rise along
    the same angle again, longer, when the editing ends."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    path = _write_label_document(suite)
    suite.open_file(path)
    app.wait_main_title(lambda t: "label" in t, 8, "the label document did not open")
    # A document opened and closed again over this one brings the keyboard back to its view.
    suite.new_document()
    app.choose("f", "c")
    app.wait_main_title(lambda t: "label" in t, 5, "closing the new document did not bring back the label's")
    main = app.main_window()
    shot = app.wait_painted(main)
    page = pictures.find_page(shot)
    if page is None:
        raise StepFailure("the label document shows no page")
    px, py, length = page
    inch = length / 8.5

    def at(ix, iy):
        return px + ix * inch, py + iy * inch

    # Room for the words turned, level and lengthened; nothing else is on the page.
    area = at(1.0, 1.8) + at(7.0, 4.6)
    count, angle = _ink_angle(shot, area)
    if angle is None or abs(angle - LABEL_TURN) > 0.12:
        suite.keep_shot("label-turned")
        raise StepFailure(f"the turned label's words do not rise along its angle: {count} dark pixels at "
                          f"{angle!r} radians, not {LABEL_TURN}")
    x.activate(main)
    x.key("F5")
    centre = at(3.5, 3.2)
    x.click(main.x + centre[0], main.y + centre[1])
    time.sleep(0.6)
    shot = app.wait_painted(main)
    flat_count, flat = _ink_angle(shot, area)
    if flat is None or abs(flat) > 0.15:
        suite.keep_shot("label-editing")
        raise StepFailure(f"the label edited is not laid flat: its words lie at {flat!r} radians")
    x.key("End")
    x.type_text(" and more")
    time.sleep(0.6)
    edge = _ink_right_edge(app.wait_painted(main), area)
    away = at(7.0, 9.0)
    shot = suite.leave_text(main, away)
    after_count, after = _ink_angle(shot, area)
    suite.keep_shot("label-edited")
    if after is None or abs(after - LABEL_TURN) > 0.12:
        raise StepFailure(f"the label is not turned back after its editing: its words lie at {after!r} radians")
    # The turned words cross the upright lines' rows near the label's middle: where the upright
    # edit frame's right end stood, half the label's length away, nothing is left.
    if edge is not None:
        left_behind = shot.dark_count(edge[0] - 4, edge[1], edge[0] + 4, edge[2] + 1)
        if left_behind:
            raise StepFailure(f"the label's edit frame is left behind at x {edge[0]}: {left_behind} dark pixels")
    if after_count < count * 1.2:
        raise StepFailure(f"the words typed into the label do not show: {after_count} dark pixels, "
                          f"{count} before")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_label_turned_and_edited_flat)
