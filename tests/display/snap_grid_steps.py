"""Steps of the display suite for View > Snap To Grid: the command chosen from the View menu,
then a rectangle dragged out between points off the grid; its corners, as the program records
the selection's bounds in twips, must lie on the grid (360 twips, the setting's default). The
command is chosen once more at the end, so that later steps draw where the mouse goes. The suite
registers the steps through steps(suite)."""

import importlib
import sys
import time

GRID = 360


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _selection(log):
    """The selection's bounds the program's last paint recorded, or None."""
    try:
        with open(log) as f:
            lines = [line.split() for line in f.read().splitlines() if line.startswith("selection ")]
    except OSError:
        return None
    return tuple(int(v) for v in lines[-1][1:5]) if lines and len(lines[-1]) == 5 else None


def _choose_snap_to_grid(suite):
    """View > Snap To Grid. Its mnemonic N is Normal View's too: the first press moves the
    highlight from Normal View, the first item, to Snap To Grid, and Return chooses it."""
    suite.app.open_menu("v")
    suite.x.key("n")
    time.sleep(0.3)
    if suite.app.popups():
        suite.x.key("Return")
    _suite().wait_until(lambda: not suite.app.popups(), 3, "the View menu stayed open after Snap To Grid")


def step_snap_to_grid_rectangle(suite):
    """With Snap To Grid turned on from the View menu, a rectangle dragged between points off the
    grid has its four sides on grid lines."""
    module = _suite()
    main, _, inch, at = suite.new_page()
    app, x = suite.app, suite.x
    _choose_snap_to_grid(suite)
    try:
        x.activate(main)
        x.key("ctrl+shift+r")
        # A fifth and two fifths of the grid away from grid lines a quarter inch apart.
        start = at(1.3 + 0.05, 1.6 + 0.1)
        end = at(3.1 + 0.1, 2.7 + 0.05)
        x.drag(main.x + start[0], main.y + start[1], main.x + end[0], main.y + end[1])
        app.wait_painted(main)
        bounds = module.wait_until(lambda: _selection(app.layout_log), 5,
                                   "the program recorded no selection after the rectangle was drawn")
        suite.keep_shot("snap-to-grid-rectangle")
        off = [v for v in bounds if v % GRID != 0]
        if off:
            raise module.StepFailure(f"with Snap To Grid on the rectangle's bounds are {bounds} twips; "
                                     f"{off} lie off the {GRID}-twip grid")
        width, height = bounds[2] - bounds[0], bounds[3] - bounds[1]
        if width < 4 * GRID or height < 2 * GRID:
            raise module.StepFailure(f"the snapped rectangle is {width} x {height} twips, smaller than dragged")
    finally:
        _choose_snap_to_grid(suite)


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_snap_to_grid_rectangle)
