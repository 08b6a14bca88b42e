"""Steps of the display suite for the view's text work: a frame typed into, selected, given its
rotate handles and turned by dragging a corner, whose text must turn with it on the screen; and
two frames linked with the Text Frames toolbar's button, typed into until the text flows on into
the second. The suite registers them through steps(suite)."""

import importlib
import sys
import time

import numpy as np


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _ink_extent(shot, region):
    """The height and width of the dark pixels' bounding box inside region (x0, y0, x1, y1)."""
    x0, y0 = int(region[0]), int(region[1])
    dark = (shot.region(*region) < 100).all(axis=2)
    rows = np.flatnonzero(dark.any(axis=1))
    cols = np.flatnonzero(dark.any(axis=0))
    if rows.size == 0:
        return 0, 0, (x0, y0)
    return int(rows[-1] - rows[0] + 1), int(cols[-1] - cols[0] + 1), (x0 + int(cols[0]), y0 + int(rows[0]))


def step_turned_text_frame(suite):
    """A one-line frame turned by dragging its top-right rotate handle down: the line's ink,
    a wide flat band before, becomes a slanted band much taller than a line."""
    StepFailure = _suite().StepFailure
    main, page, inch, at = suite.new_page()
    frame = at(1.5, 3.0) + at(5.5, 4.0)
    suite.draw_text_frame(main, frame[:2], frame[2:])
    suite.type_paragraphs("Turning words")
    # Wide enough to take in the frame however it turns about its centre, clear of the page's
    # edges and of the floating toolbars.
    cx, cy = (frame[0] + frame[2]) / 2, (frame[1] + frame[3]) / 2
    reach = 2.2 * inch
    region = (cx - reach, cy - reach, cx + reach, cy + reach)
    shot = suite.leave_text(main, at(4.0, 7.0))
    line_height, line_width, _ = _ink_extent(shot, region)
    if line_width < inch or line_height > inch / 2:
        suite.keep_shot("turned-before")
        raise StepFailure(f"the typed line is not a flat band before turning ({line_width} x {line_height} pixels)")
    # A click selects the frame; Free Rotate & Skew (F3) gives its rotate handles, of which the
    # top-right corner's then turns it.
    inside = (main.x + frame[0] + inch / 2, main.y + frame[1] + inch / 2)
    suite.x.click(*inside)
    time.sleep(0.4)
    suite.x.key("F3")
    time.sleep(0.6)
    suite.app.wait_painted(main)
    suite.keep_shot("turned-handles")
    suite.x.drag(main.x + frame[2], main.y + frame[1], main.x + frame[2] - 0.3 * inch, main.y + frame[1] + 1.6 * inch)
    time.sleep(0.6)
    shot = suite.leave_text(main, at(4.0, 7.0))
    turned_height, turned_width, _ = _ink_extent(shot, region)
    suite.keep_shot("turned-text")
    if turned_height < 3 * line_height or turned_height < inch / 2:
        raise StepFailure(f"the frame's text did not turn with the frame: its ink spans {turned_width} x "
                          f"{turned_height} pixels, the upright line {line_width} x {line_height}")
    layout = suite.layout()
    if layout is None or not layout.frames or layout.story() != "Turning words\r":
        raise StepFailure("the turned frame lost its text")


def _toolbar_button_centres(suite, bar, count):
    """The centres of a floating toolbar's buttons, left to right, in screen pixels: the buttons
    stand side by side, equally wide, over the columns of the bar's lower half whose pixels differ
    from the bar's own grey."""
    shot = suite.x.capture_window(bar)
    rows = shot.rgb_array[shot.height // 2:]
    differs = np.flatnonzero((rows != rows[-1, -1]).any(axis=2).any(axis=0))
    if differs.size == 0:
        return []
    left, right = int(differs[0]), int(differs[-1]) + 1
    width = (right - left) / count
    return [(bar.x + left + width * (i + 0.5), bar.y + shot.height * 3 / 4) for i in range(count)]


def step_text_frames_toolbar_link(suite):
    """A frame with text, a second frame, the first linked to the second by the Text Frames
    toolbar's Create Text Frame Link button and a click on the second; then typing into the
    first until its text flows on into the second."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app = suite.app
    main, page, inch, at = suite.new_page()
    first = at(1.0, 1.5) + at(3.5, 2.2)
    suite.draw_text_frame(main, first[:2], first[2:])
    suite.type_paragraphs("Flowing")
    suite.leave_text(main, at(4.0, 7.0))
    second = at(1.0, 4.0) + at(3.5, 5.5)
    suite.x.key("ctrl+shift+t")
    suite.x.drag(main.x + second[0], main.y + second[1], main.x + second[2], main.y + second[3])
    suite.wait_layout(lambda l: len(l.frames) == 2, "the frame tool's second drag made no second frame")
    suite.x.key("F2")
    suite.x.click(main.x + first[0] + 30, main.y + first[1] + 10)
    time.sleep(0.4)
    bar = wait_until(lambda: app.window_titled("Text Frames"), 5,
                     f"no Text Frames toolbar among {app.top_levels()}")
    buttons = _toolbar_button_centres(suite, bar, 4)
    if not buttons:
        suite.keep_shot("toolbar-buttons")
        raise StepFailure(f"the Text Frames toolbar {bar} shows no buttons")
    suite.x.click(*buttons[0])
    time.sleep(0.4)
    suite.x.click(main.x + second[0] + 40, main.y + second[1] + 40)

    def linked(layout):
        return len(layout.frames) == 2 and layout.story(0) == layout.story(1) == "Flowing\r"
    suite.wait_layout(linked, "the toolbar's link button and a click on the second frame did not link it")
    # Edit the first frame at its end and type on until the second frame shows text.
    suite.x.key("F5")
    suite.x.click(main.x + first[2] - 10, main.y + first[1] + 10)
    time.sleep(0.3)
    suite.x.key("ctrl+End")
    words = " ".join(f"word{i}" for i in range(40))
    suite.x.type_text(" " + words)
    expected = "Flowing " + words + "\r"

    def flowed(layout):
        return len(layout.frames) == 2 and layout.story(0) == expected and layout.text(1) != ""
    layout = suite.wait_layout(flowed, "the typed words did not flow on into the linked frame", timeout=10)
    suite.keep_shot("linked-frames")
    if layout.text(0) + layout.text(1) != expected[:len(layout.text(0) + layout.text(1))]:
        raise StepFailure(f"the two frames show {layout.text(0)!r} and {layout.text(1)!r}, not the story in turn")
    suite.leave_text(main, at(4.0, 7.0))


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_turned_text_frame, step_text_frames_toolbar_link)
