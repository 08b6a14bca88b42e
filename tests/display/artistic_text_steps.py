"""Steps of the display suite for artistic text: the Artistic Text tool (Ctrl+Shift+A) puts a text
down at a click, ready for typing; the words typed show at once beside the click, their baseline
on it, and stay where they are, drawn as filled outlines, once the editing ends."""

import importlib
import sys
import time

import numpy as np

# The words typed, and the least width their letters take on the page (inches).
WORDS = "Quill"
LEAST_WIDTH = 0.25


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _ink_box(shot, area):
    """The bounding box (x0, y0, x1, y1, main-window pixels) of the dark pixels in the area and
    their number; None and 0 without any."""
    x0, y0, x1, y1 = (int(v) for v in area)
    ys, xs = np.nonzero(shot.dark()[y0:y1, x0:x1])
    if len(xs) == 0:
        return None, 0
    return (x0 + int(xs.min()), y0 + int(ys.min()), x0 + int(xs.max()), y0 + int(ys.max())), len(xs)


def step_artistic_text_typed(suite):
    """Artistic text typed at a click shows its letters there at once, beside and above the
    click, and keeps them in place when the editing ends."""
    StepFailure = _suite().StepFailure
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    click = at(1.5, 2.5)
    # Room above the click for the letters' height and to the right for the words.
    area = (click[0] - 0.3 * inch, click[1] - 1.1 * inch, click[0] + 4.0 * inch, click[1] + 0.5 * inch)
    box, count = _ink_box(app.wait_painted(main), area)
    if count:
        suite.keep_shot("artistic-before")
        raise StepFailure(f"the new page already shows {count} dark pixels where the text goes")
    x.activate(main)
    x.key("ctrl+shift+a")
    time.sleep(0.3)
    x.click(main.x + click[0], main.y + click[1])
    time.sleep(0.5)
    x.type_text(WORDS)
    time.sleep(0.8)
    typed = app.wait_painted(main)
    box, count = _ink_box(typed, area)
    if box is None or box[2] - box[0] < LEAST_WIDTH * inch:
        suite.keep_shot("artistic-typed")
        raise StepFailure(f"the typed artistic text does not show beside the click: ink {box} ({count} pixels), "
                          f"the click at {click}")
    if abs(box[0] - click[0]) > 0.25 * inch or box[1] >= click[1] - 0.05 * inch or box[3] > click[1] + 0.3 * inch:
        suite.keep_shot("artistic-typed")
        raise StepFailure(f"the typed letters are not on the click's line: ink {box}, the click at {click}")
    shot = suite.leave_text(main, at(4.0, 7.0))
    after, after_count = _ink_box(shot, area)
    suite.keep_shot("artistic-text")
    if after is None:
        raise StepFailure("the artistic text is gone once its editing ended")
    # The caret mark and the editing box go; the letters stay to a couple of pixels.
    if abs(after[0] - box[0]) > 3 or abs(after[1] - box[1]) > 3 or abs(after[3] - box[3]) > 3 or \
            after[2] - after[0] < LEAST_WIDTH * inch:
        raise StepFailure(f"the artistic text moved when its editing ended: ink {box} while typed, {after} after")
    if after_count < count * 0.5:
        raise StepFailure(f"the letters are not filled once the editing ended: {after_count} dark pixels, "
                          f"{count} while typed")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_artistic_text_typed)
