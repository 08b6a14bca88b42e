"""Steps of the display suite for a turned text block: the block of the text block document is
typed into, selected, given its rotate handles (Free Rotate & Skew, F3) and turned by dragging a
corner; entered again with Edit Text it stands upright while it is edited, and left it turns back
to the same place. The block's frame is what the screen shows of its turn: the bounding box of
the ink around the block. The suite registers the steps through steps(suite)."""

import importlib
import sys
import time

import numpy as np

import text_block_steps


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _ink_box(shot, region):
    """The bounding box (x0, y0, x1, y1) of the dark pixels inside region, in the shot's pixels."""
    x0, y0 = int(region[0]), int(region[1])
    dark = (shot.region(*(int(v) for v in region)) < 100).all(axis=2)
    rows = np.flatnonzero(dark.any(axis=1))
    cols = np.flatnonzero(dark.any(axis=0))
    if rows.size == 0:
        return None
    return (x0 + int(cols[0]), y0 + int(rows[0]), x0 + int(cols[-1]) + 1, y0 + int(rows[-1]) + 1)


def step_text_block_turned_and_edited_upright(suite):
    """A typed block turned by its top-right rotate handle: its ink's box grows much taller than
    the upright block; Edit Text and a click inside stand it upright again while it is edited, and
    the select tool turns it back to the box it had, its text unchanged."""
    StepFailure = _suite().StepFailure
    x = suite.x
    path, main, layout, page, offset = text_block_steps.open_block_document(suite)
    inch = page[2] / 8.5
    left, top, right, bottom = (v + o for v, o in zip(layout.blocks[0]["rect"], offset * 2))
    cx, cy = (left + right) / 2, (top + bottom) / 2
    away = (page[0] + inch, page[1] + 8 * inch)
    # Wide enough to take in the block however it turns about its centre, inside the page's
    # border lines.
    reach = 2.4 * inch
    inside = (page[0] + 4, page[1] + 4, page[0] + page[2] - 4, page[1] + page[2] * 11 / 8.5 - 4)
    region = (max(cx - reach, inside[0]), max(cy - reach, inside[1]), min(cx + reach, inside[2]),
              min(cy + reach, inside[3]))

    x.key("F5")
    x.click(main.x + cx, main.y + cy)
    time.sleep(0.4)
    x.type_text("Turning words")
    text_block_steps._wait_block_text(suite, "Turning words\r", "typing into the block did not go in")
    upright = _ink_box(suite.leave_text(main, away), region)
    if upright is None:
        raise StepFailure("the typed block shows no ink")
    upright_height = upright[3] - upright[1]

    x.click(main.x + cx, main.y + cy)
    time.sleep(0.4)
    x.key("F3")
    time.sleep(0.6)
    suite.app.wait_painted(main)
    x.drag(main.x + right, main.y + top, main.x + right - 0.3 * inch, main.y + top + 1.6 * inch)
    time.sleep(0.6)
    turned = _ink_box(suite.leave_text(main, away), region)
    suite.keep_shot("turned-block")
    if turned is None or turned[3] - turned[1] < upright_height + inch / 4:
        raise StepFailure(f"the block did not turn: its ink's box went from {upright} to {turned}")

    x.key("F5")
    x.click(main.x + cx, main.y + cy)
    time.sleep(0.6)
    editing = _ink_box(suite.app.wait_painted(main), region)
    suite.keep_shot("turned-block-edited")
    # The edit frame stands a few pixels outside the block's own.
    if editing is None or max(abs(a - b) for a, b in zip(editing, upright)) > 8:
        raise StepFailure(f"the turned block is not upright while edited: its ink's box is {editing}, "
                          f"upright {upright}")

    back = _ink_box(suite.leave_text(main, away), region)
    if back is None or max(abs(a - b) for a, b in zip(back, turned)) > 2:
        raise StepFailure(f"the block did not turn back to where it was: {back}, before editing {turned}")
    shown = text_block_steps._block_layout(suite)
    if shown is None or shown.text() != "Turning words\r":
        raise StepFailure(f"the turned block lost its text: {shown.text() if shown else None!r}")
    # Saved and closed, so that no question waits at the end.
    x.key("ctrl+s")
    time.sleep(0.5)
    for _ in range(2):
        if next((w for w in suite.app.dialogs() if "Save Options" in w.name), None) is None:
            break
        x.key("Return")
        time.sleep(0.5)
    suite.app.choose("f", "c")
    suite.app.wait_main_title(lambda t: "text-block" not in t, 5, "File > Close did not close the block's document")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_text_block_turned_and_edited_upright)
