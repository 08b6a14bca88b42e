"""Steps of the display suite for the symbol library: Edit > Insert Graphic Symbol shows the
library the build made, and Insert adds a symbol to the page as a black shape. The suite
registers them through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def step_insert_graphic_symbol(suite):
    """The library dialog lists the shipped categories in its tree and shows the first group's
    symbols as black shapes; Insert adds the one clicked to the page, two inches tall, and
    after Close, Edit > Undo takes it away again."""
    StepFailure = _suite().StepFailure
    app = suite.app
    main, page, inch, at = suite.new_page()
    before = app.wait_painted(main)
    whole = (0, 0, main.width, main.height)
    ink_before = before.dark_count(*whole)
    app.choose("e", "g")
    library = app.wait_window("Symbol", 6, (376, 336))
    shot = app.wait_painted(library.window)
    if shot.dark_count(*library.local(2, 10, 112, 304)) < 40:
        suite.keep_shot("symbol-library")
        raise StepFailure("the symbol library's tree lists no category")
    if shot.dark_count(*library.local(119, 10, 250, 304)) < 400:
        suite.keep_shot("symbol-library")
        raise StepFailure("the symbol library's grid shows no symbols")
    # The first symbol, picked in its cell (the grid has four columns of about square cells).
    suite.x.click(*library.centre_of(119, 10, 60, 76))
    time.sleep(0.3)
    suite.x.click(*library.centre_of(6, 318, 34, 14))
    time.sleep(0.5)
    suite.x.click(*library.centre_of(47, 318, 34, 14))
    app.wait_gone(library.window, 4, "Close did not close the symbol library")
    time.sleep(0.3)
    inserted = app.wait_painted(main)
    added = inserted.dark_count(*whole) - ink_before
    # A dingbat two inches tall covers a good part of a square inch.
    if added < 0.3 * inch * inch:
        suite.keep_shot("symbol-inserted")
        raise StepFailure(f"Insert added no symbol to the page ({added} more dark pixels)")
    app.choose("e", "u")
    time.sleep(0.3)
    undone = app.wait_painted(main).dark_count(*whole) - ink_before
    if undone > 0.05 * inch * inch:
        suite.keep_shot("symbol-undone")
        raise StepFailure(f"Edit > Undo left the inserted symbol on the page ({undone} more dark pixels)")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_insert_graphic_symbol)
