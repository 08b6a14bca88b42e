"""Steps of the display suite for tables: the table tool (Ctrl+Shift+C) drags out a rectangle,
the Select rows and cols dialog asks for the counts (4 and 4 at first, taken with Return), and
the page shows the new table's grid: four columns and four rows of cells with lines between them
and round them, white inside. Undo takes the table away again. The suite registers the step
through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure and wait_until: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _line_ink(shot, table, vertical, fraction):
    """The dark pixels of a band two pixels either side of the grid line at fraction of the
    table's width (vertical) or height, over the middle half of the line's length."""
    left, top, right, bottom = table
    if vertical:
        x = left + (right - left) * fraction
        return shot.dark_count(x - 2, top + (bottom - top) / 4, x + 3, bottom - (bottom - top) / 4)
    y = top + (bottom - top) * fraction
    return shot.dark_count(left + (right - left) / 4, y - 2, right - (right - left) / 4, y + 3)


def _grid_lines(shot, table):
    """The grid lines of a 4 x 4 table that show along most of their middle half."""
    left, top, right, bottom = table
    shown = []
    for k in range(5):
        if _line_ink(shot, table, True, k / 4) >= 0.8 * (bottom - top) / 2:
            shown.append(("column", k))
        if _line_ink(shot, table, False, k / 4) >= 0.8 * (right - left) / 2:
            shown.append(("row", k))
    return shown


def drag_out_table(suite, main, table, on_dialog=None):
    """A 4 x 4 table dragged out with the table tool over table (client pixels of main), the
    counts dialog taken with Return; on_dialog runs while the dialog is shown."""
    app, x = suite.app, suite.x
    x.activate(main)
    x.key("ctrl+shift+c")
    x.drag(main.x + table[0], main.y + table[1], main.x + table[2], main.y + table[3])
    dialog = app.wait_window("Select rows and cols", 8)
    if on_dialog is not None:
        on_dialog()
    x.key("Return")
    app.wait_gone(dialog, 5, "Select rows and cols stayed open after Return")


def step_table_drawn(suite):
    """A table dragged out with the table tool shows its 4 x 4 grid; Undo removes it."""
    StepFailure, wait_until = _suite().StepFailure, _suite().wait_until
    app, x = suite.app, suite.x
    main, page, inch, at = suite.new_page()
    table = (*at(1.5, 2.0), *at(5.5, 4.5))
    drag_out_table(suite, main, table, lambda: suite.keep_shot("table-counts"))
    shot = suite.leave_text(main, at(4.0, 7.5))
    suite.keep_shot("table-drawn")
    lines = _grid_lines(shot, table)
    if len(lines) != 10:
        raise StepFailure(f"the new table shows {len(lines)} of its 10 grid lines: {lines}")
    # The cells' insides are white.
    cell_w, cell_h = (table[2] - table[0]) / 4, (table[3] - table[1]) / 4
    for col in range(4):
        for row in range(4):
            cx, cy = table[0] + (col + 0.5) * cell_w, table[1] + (row + 0.5) * cell_h
            if shot.dark_count(cx - cell_w / 4, cy - cell_h / 4, cx + cell_w / 4, cy + cell_h / 4):
                raise StepFailure(f"cell ({col}, {row}) of the new table is not empty")
    x.key("ctrl+z")
    time.sleep(0.4)

    def gone():
        undone = app.wait_painted(main)
        return undone if not _grid_lines(undone, table) else None
    try:
        wait_until(gone, 5, "")
    except StepFailure:
        suite.keep_shot("table-undone")
        raise StepFailure("Undo left the table's grid on the page")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_table_drawn)
