"""Steps of the display suite for typing into table cells: a 4 x 4 table dragged out with the
table tool, the Edit Text tool (F5) and a click into its first cell, words typed there, Tab to
the next cell and words typed into that one. The two cells show ink, the cell after them stays
white. The suite registers the step through steps(suite)."""

import importlib
import sys
import time


def _suite():
    """The suite's module, for its StepFailure: the running script itself."""
    main = sys.modules.get("__main__")
    return main if hasattr(main, "StepFailure") else importlib.import_module("display_suite")


def _cell_ink(shot, table, col, row):
    """The dark pixels inside a cell of a 4 x 4 table, clear of its grid lines."""
    left, top, right, bottom = table
    cell_w, cell_h = (right - left) / 4, (bottom - top) / 4
    x0, y0 = left + col * cell_w, top + row * cell_h
    return shot.dark_count(x0 + 4, y0 + 4, x0 + cell_w - 4, y0 + cell_h - 4)


def type_two_cells(suite, main, table):
    """A 4 x 4 table dragged out over table (client pixels of main), the Edit Text tool and a
    click into its first cell, "Name" typed there and "Size" in the next cell, reached with Tab."""
    x = suite.x
    importlib.import_module("table_steps").drag_out_table(suite, main, table)
    time.sleep(0.4)
    x.key("F5")
    cell_w, cell_h = (table[2] - table[0]) / 4, (table[3] - table[1]) / 4
    x.click(main.x + table[0] + cell_w / 2, main.y + table[1] + cell_h / 3)
    time.sleep(0.4)
    x.type_text("Name")
    x.key("Tab")
    time.sleep(0.3)
    x.type_text("Size")
    time.sleep(0.4)


def step_table_cells_typed(suite):
    """Two cells of a new table typed into, the second reached with Tab."""
    StepFailure = _suite().StepFailure
    main, page, inch, at = suite.new_page()
    table = (*at(1.5, 2.0), *at(5.5, 4.5))
    type_two_cells(suite, main, table)
    shot = suite.leave_text(main, at(4.0, 7.5))
    suite.keep_shot("table-cells-typed")
    first, second, third = (_cell_ink(shot, table, col, 0) for col in range(3))
    if first == 0:
        raise StepFailure("the first cell shows none of the words typed into it")
    if second == 0:
        raise StepFailure("Tab did not take the typing into the next cell: it shows no ink")
    if third != 0:
        raise StepFailure(f"the third cell, never typed into, shows {third} dark pixels")


def steps(suite):
    """The steps of this file bound to the suite, named as the suite names its own."""
    return _suite().bound_steps(suite, step_table_cells_typed)
